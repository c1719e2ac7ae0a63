#pragma once

#include <algorithm>
#include <cmath>
#include <limits>

/// Truncates towards zero and stops at the limits of an int. What is not a number gives 0.
inline int saturatingCast(double value) {
    using Limits = std::numeric_limits<int>;
    return std::isnan(value) ? 0 : static_cast<int>(std::clamp<double>(value, Limits::min(), Limits::max()));
}

/// A sum that stops at the limits of an int.
inline int saturatingAdd(int a, int b) { return saturatingCast(static_cast<double>(a) + b); }

#pragma once

#include <array>
#include <cstdlib>

#include "engine/core/Geometry.h"

/// A place on the board, or the step between two. Column 0 is the left edge, row 0 the bottom.
struct Cell {
    int x = 0;
    int y = 0;

    constexpr Cell operator+(Cell step) const { return {x + step.x, y + step.y}; }
    constexpr Cell operator-(Cell other) const { return {x - other.x, y - other.y}; }
    bool operator==(const Cell&) const = default;

    /// Columns plus rows.
    int stepsTo(Cell other) const { return std::abs(other.x - x) + std::abs(other.y - y); }
    bool isInLineWith(Cell other) const { return x == other.x || y == other.y; }
    engine::Vec2 toVec2() const { return {static_cast<float>(x), static_cast<float>(y)}; }
};

/// The steps to a cell's neighbours.
namespace step {

inline constexpr Cell kLeft{-1, 0};
inline constexpr Cell kRight{1, 0};
inline constexpr Cell kUp{0, 1};
inline constexpr Cell kDown{0, -1};
inline constexpr std::array kAll{kLeft, kRight, kUp, kDown};

} // namespace step

#pragma once

#include <string>

#include "engine/core/Geometry.h"

namespace engine {

/// The phone that the window stands for. It is settled before the application launches and never changes.
struct Device {
    Size viewSize;
    int dotsPerInch = 0;
    std::string language = "en";

    static Device& current();
};

/// The size of the view. A unit is one of its pixels.
inline Size visibleSize() { return Device::current().viewSize; }
inline float dotsPerInch() { return static_cast<float>(Device::current().dotsPerInch); }
/// Two lower-case letters.
inline const std::string& languageCode() { return Device::current().language; }

} // namespace engine

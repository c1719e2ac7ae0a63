#pragma once

#include <string>

#include "engine/core/Color.h"

/// Turns the theme's keys and the game's texts into what a screen shows.
class ThemeHelper {
public:
    ThemeHelper() = delete;

    /// White for a key that the theme lacks.
    static engine::Color ThemeColor(const std::string& key);
    /// Only the letters a to z change, so UTF-8 stays whole.
    static std::string UppercaseString(const std::string& text);
};

#pragma once

#include <vector>

#include "engine/core/Color.h"

/// The colour ramp that tints stocks by their value.
class ColorScale {
public:
    ColorScale() = delete;

    /// Reads the ramp from its picture.
    static void init();
    /// The ramp repeats, and the sign does not count. White while there is no ramp.
    static engine::Color getColorForTemperature(int value);

private:
    /// The picture's first column, from the top.
    static inline std::vector<engine::Color> coldColors;
    /// Its other columns.
    static inline std::vector<engine::Color> hotColors;
};

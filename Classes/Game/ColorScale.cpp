/*
 * Loads the ramps from a picture and looks colours up in its first column.
 */
#include "Game/ColorScale.h"

#include <cstdlib>

#include "engine/draw/Image.h"

using namespace engine;

void ColorScale::init() {
    coldColors.clear();
    hotColors.clear();
    const auto picture = Image::load("assets/sprites/colorScale.png");
    if (!picture) return;

    for (int x = 0; x < picture->width; ++x) {
        auto& colors = x == 0 ? coldColors : hotColors;
        for (int y = 0; y < picture->height; ++y) colors.push_back(picture->colorAt(x, y));
    }
}

Color ColorScale::getColorForTemperature(int value) {
    if (coldColors.empty()) return kWhite;
    // The remainder comes before the absolute value: with 10 colours, -13 gives -3 and then index
    // 3.
    return coldColors[std::abs(value % static_cast<int>(coldColors.size()))];
}

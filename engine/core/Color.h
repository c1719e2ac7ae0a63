/*
 * Holds colors as bytes or as fractions and converts between them, with the alpha given separately
 * on the way in and lost on the way back.
 */
#pragma once

#include <cstdint>

namespace engine {

struct Color {
    std::uint8_t r = 0;
    std::uint8_t g = 0;
    std::uint8_t b = 0;

    bool operator==(const Color&) const = default;
};

/// Components from 0 to 1, not premultiplied.
struct ColorF {
    float r = 0;
    float g = 0;
    float b = 0;
    float a = 0;

    static constexpr ColorF from(Color color, float alpha = 1) {
        return {color.r / 255.0f, color.g / 255.0f, color.b / 255.0f, alpha};
    }
    /// Truncates each component and drops the alpha.
    constexpr Color rgb() const { return {toByte(r), toByte(g), toByte(b)}; }

    bool operator==(const ColorF&) const = default;

private:
    // Expects 0 to 1: 0.5 gives 127.5, cut to 127, while 1.1 would give 280 and wrap round to 24.
    static constexpr std::uint8_t toByte(float unit) { return static_cast<std::uint8_t>(static_cast<int>(unit * 255)); }
};

inline constexpr Color kWhite{255, 255, 255};
inline constexpr Color kBlack{0, 0, 0};
inline constexpr int kOpaque = 255;

} // namespace engine

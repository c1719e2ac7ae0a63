#pragma once

#include <optional>
#include <string_view>
#include <vector>

#include "engine/draw/Typeface.h"

namespace engine {

enum class Align { Left, Centre };

/// How a text is broken into lines, and how they are set.
struct TextFormat {
    /// 0 breaks only at line breaks.
    float wrapWidth = 0;
    /// Whether the text is as wide as `wrapWidth`, rather than as its longest line.
    bool fillsWidth = false;
    Align alignment = Align::Left;
    std::optional<float> lineHeight;
    float lineSpacing = 0;
};

struct TextExtent {
    Size size;
    /// The x at which the last line ends, after any spaces.
    float end = 0;
};

/// Replaces `glyphs` with those of the UTF-8 `text`, placed from its lower left corner.
TextExtent layOutText(std::string_view text, Typeface& typeface, float size, const TextFormat& format,
                      std::vector<PlacedGlyph>& glyphs);

} // namespace engine

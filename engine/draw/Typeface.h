#pragma once

#include <span>
#include <string_view>
#include <vector>

#include "engine/core/Geometry.h"

namespace engine {

class Renderer;
struct Paint;

/// A glyph in a row of text.
struct ShapedGlyph {
    unsigned id = 0;
    float advance = 0;
    Vec2 offset{0, 0};
    /// A line may break here.
    bool isSpace = false;
};

/// A glyph with the place where it starts on its baseline.
struct PlacedGlyph {
    unsigned id = 0;
    Vec2 origin{0, 0};
};

/// What has happened to a text on the screen since the frame before.
enum class TextMotion { Resting, Moving, Scaling };

/// A text that is ready to be drawn.
struct GlyphRun {
    std::span<const PlacedGlyph> glyphs;
    float size = 0;
    Transform toWorld;
    TextMotion motion = TextMotion::Resting;
};

/// The glyphs of a font file, at any size. Typefaces are cached and never destroyed.
class Typeface {
public:
    virtual ~Typeface() = default;

    // At size 1.
    virtual float lineHeight() const = 0;
    virtual float ascender() const = 0;

    virtual bool has(char32_t character) const = 0;
    /// Appends the glyphs of a text without line breaks.
    virtual void shape(std::u32string_view text, float size, std::vector<ShapedGlyph>& glyphs) = 0;
    /// The texture of `paint` is left to the typeface.
    virtual void draw(Renderer& renderer, const GlyphRun& run, Paint paint) = 0;
};

} // namespace engine

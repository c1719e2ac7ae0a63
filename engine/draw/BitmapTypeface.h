#pragma once

#include <memory>
#include <string>
#include <unordered_map>

#include "engine/draw/Texture.h"
#include "engine/draw/Typeface.h"

namespace engine {

/// A typeface whose glyphs are parts of a picture. At size 1 they are as large as there. Starts without glyphs.
class BitmapTypeface : public Typeface {
public:
    /// Null when `description`, the text of the font file `asset`, is damaged.
    static std::unique_ptr<BitmapTypeface> parse(const std::string& description, const std::string& asset);

    float lineHeight() const override { return _lineHeight; }
    float ascender() const override { return _base; }
    bool has(char32_t character) const override { return _glyphs.contains(character); }
    void shape(std::u32string_view text, float size, std::vector<ShapedGlyph>& glyphs) override;
    void draw(Renderer& renderer, const GlyphRun& run, Paint paint) override;

private:
    struct Glyph {
        Rect source;
        /// From the top left of the glyph's place in the line, downwards.
        Vec2 offset{0, 0};
        float advance = 0;
    };

    Ref<Texture> _texture;
    std::unordered_map<char32_t, Glyph> _glyphs;
    float _lineHeight = 1;
    float _base = 1;
};

} // namespace engine

#pragma once

#include <memory>
#include <string>

#include "engine/draw/GlyphAtlas.h"
#include "engine/draw/Typeface.h"

struct FT_FaceRec_;
struct hb_font_t;

namespace engine {

/// A TrueType or OpenType typeface, whose size is its em. Glyphs are rasterised as large as they reach the screen. Its
/// line holds the accents above capitals and the descenders, also where the font's own ascender or descender does not.
class OutlineTypeface : public Typeface {
public:
    /// Null when `bytes` are no scalable font. `index` chooses among the faces of a collection.
    static std::unique_ptr<OutlineTypeface> parse(std::string bytes, int index = 0);

    OutlineTypeface(std::string bytes, int index);
    OutlineTypeface(const OutlineTypeface&) = delete;
    OutlineTypeface& operator=(const OutlineTypeface&) = delete;
    ~OutlineTypeface() override;

    float lineHeight() const override;
    float ascender() const override;
    bool has(char32_t character) const override;
    void shape(std::u32string_view text, float size, std::vector<ShapedGlyph>& glyphs) override;
    void draw(Renderer& renderer, const GlyphRun& run, Paint paint) override;

private:
    float toEms(int fontUnits) const;
    /// Widens the font's own line where the ink of the tallest and deepest letters stands out of it.
    void fitLineToInk();
    /// Puts each texel of the glyphs on one pixel of the screen.
    void drawSnapped(Renderer& renderer, const GlyphRun& run, Paint paint, float emPixels);
    /// Draws glyphs that were rasterised at `emPixels` wherever they fall.
    void drawFiltered(Renderer& renderer, const GlyphRun& run, Paint paint, float emPixels);
    const GlyphAtlas::Entry& pictureOf(unsigned glyph, float emPixels, float shift);
    /// Valid until the next call.
    GlyphAtlas::Coverage rasterise(const GlyphAtlas::Key& key);

    /// Both libraries read from these for as long as the typeface lives.
    std::string _bytes;
    FT_FaceRec_* _face = nullptr;
    hb_font_t* _shaper = nullptr;
    /// In font units, from the baseline up.
    int _ascender = 0;
    int _descender = 0;
};

} // namespace engine

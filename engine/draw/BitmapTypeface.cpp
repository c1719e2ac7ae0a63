/*
 * Parses a font description line by line into a glyph table and a texture, then shapes and draws
 * text from them. Metrics stay in the picture's pixels and are multiplied by the text size on use.
 * Shaping uses the character itself as the glyph id and drops those without a glyph. Drawing looks
 * each id up again and throws on an unknown one, so a run must hold only ids of this typeface.
 */
#include "engine/draw/BitmapTypeface.h"

#include <charconv>
#include <filesystem>
#include <sstream>

#include "engine/draw/Renderer.h"

namespace engine {

namespace {

/// Reads the `name=value` pairs of a line, and remembers whether any was absent or no number.
class Fields {
public:
    explicit Fields(std::string_view line) : _line(line) {}

    int integer(const std::string& name) {
        // The leading space keeps a name from matching the end of a longer one.
        const std::string_view value = after(' ' + name + '=');
        int number = 0;
        // An absent field gives an empty view, which fails here as well. Once cleared, the flag
        // stays so for the line.
        if (std::from_chars(value.data(), value.data() + value.size(), number).ec != std::errc{}) _complete = false;
        return number;
    }
    float pixels(const std::string& name) { return static_cast<float>(integer(name)); }
    std::string quoted(const std::string& name) {
        const std::string_view value = after(' ' + name + "=\"");
        return std::string(value.substr(0, value.find('"')));
    }

    bool isComplete() const { return _complete; }

private:
    std::string_view after(const std::string& prefix) const {
        const std::size_t start = _line.find(prefix);
        // For an absent name this starts at the end of the line, which gives an empty view where a
        // start past it would throw.
        return _line.substr(start == std::string_view::npos ? _line.size() : start + prefix.size());
    }

    std::string_view _line;
    bool _complete = true;
};

} // namespace

std::unique_ptr<BitmapTypeface> BitmapTypeface::parse(const std::string& description, const std::string& asset) {
    auto typeface = std::make_unique<BitmapTypeface>();
    // Replaces the default of 1, so that a description without a "common" line fails the check at
    // the end.
    typeface->_lineHeight = 0;
    std::string picture;

    std::istringstream lines(description);
    for (std::string line; std::getline(lines, line);) {
        Fields fields(line);
        if (line.starts_with("common ")) {
            typeface->_lineHeight = fields.pixels("lineHeight");
            typeface->_base = fields.pixels("base");
        } else if (line.starts_with("page ")) {
            picture = fields.quoted("file");
        } else if (line.starts_with("char ")) {
            typeface->_glyphs[fields.integer("id")] = {
                {fields.pixels("x"), fields.pixels("y"), fields.pixels("width"), fields.pixels("height")},
                {fields.pixels("xoffset"), fields.pixels("yoffset")},
                fields.pixels("xadvance")};
        }
        // Lines of other kinds read no fields and pass. A missing quoted name is not noticed here,
        // but leaves the picture empty for the check below.
        if (!fields.isComplete()) return nullptr;
    }
    if (typeface->_lineHeight <= 0 || picture.empty() || typeface->_glyphs.empty()) return nullptr;

    // The picture is looked for beside the font file: "fonts/a.fnt" naming "a.png" loads
    // "fonts/a.png".
    typeface->_texture = Texture::load(std::filesystem::path(asset).replace_filename(picture));
    return typeface;
}

void BitmapTypeface::shape(std::u32string_view text, float size, std::vector<ShapedGlyph>& glyphs) {
    for (const char32_t character : text) {
        const auto glyph = _glyphs.find(character);
        if (glyph != _glyphs.end())
            glyphs.push_back({character, glyph->second.advance * size, {0, 0}, character == U' '});
    }
}

void BitmapTypeface::draw(Renderer& renderer, const GlyphRun& run, Paint paint) {
    paint.texture = _texture;
    for (const PlacedGlyph& placed : run.glyphs) {
        const Glyph& glyph = _glyphs.at(placed.id);
        // Offsets run down from the top of the line while y runs up, and the corner wanted is the
        // lower one. With a base of 20, an offset of 4 and a height of 10, it lies 6 above the
        // origin at size 1, and 12 at size 2.
        const Vec2 corner =
            placed.origin + Vec2{glyph.offset.x, _base - glyph.offset.y - glyph.source.height} * run.size;
        const Rect place{corner.x, corner.y, glyph.source.width * run.size, glyph.source.height * run.size};
        renderer.submit(paint, run.toWorld, place, glyph.source);
    }
}

} // namespace engine

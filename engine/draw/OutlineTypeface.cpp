#include "engine/draw/OutlineTypeface.h"

#include <algorithm>
#include <cmath>
#include <optional>
#include <string_view>

#include <ft2build.h>
#include FT_FREETYPE_H
#include FT_BBOX_H
#include FT_OUTLINE_H
#include <hb.h>

#include "engine/draw/Renderer.h"

namespace engine {

namespace {

/// FreeType counts in 64ths of a pixel.
constexpr float kSubpixels = 64;
// Text outside these ems, in pixels, is scaled from them.
constexpr float kSmallestEm = 4;
constexpr float kLargestEm = 384;
/// Below this em, whole pixels are too coarse for even spacing.
constexpr float kSmallText = 40;
constexpr float kSmallTextPlacesPerPixel = 3;
constexpr float kAnimatedSizesPerOctave = 3;
/// Accented capitals and descenders: the letters that reach furthest above and below a line.
constexpr std::u32string_view kTallestAndDeepest = U"ÂÉÖgjpqy";
/// Its foot shows how far the designer lets round letters overshoot a line.
constexpr char32_t kRoundLetter = U'o';

FT_Library library() {
    static FT_Library instance = [] {
        FT_Library created = nullptr;
        FT_Init_FreeType(&created);
        return created;
    }();
    return instance;
}

/// Too close to `emPixels` for anyone to see the difference.
float exactEm(float emPixels) { return std::round(emPixels * 4) / 4; }

/// The next of a few sizes, so that a text that grows and shrinks finds its glyphs in the atlas.
float coarseEm(float emPixels) {
    const float rung = std::ceil(std::log2(emPixels) * kAnimatedSizesPerOctave) / kAnimatedSizesPerOctave;
    return std::clamp(exactEm(std::exp2(rung)), kSmallestEm, kLargestEm);
}

/// The exact extent of a character's outline in font units, if the face has it.
std::optional<FT_BBox> inkOf(FT_Face face, char32_t character) {
    const FT_UInt glyph = FT_Get_Char_Index(face, character);
    if (glyph == 0 || FT_Load_Glyph(face, glyph, FT_LOAD_NO_SCALE) != 0) return std::nullopt;
    FT_BBox ink{};
    FT_Outline_Get_BBox(&face->glyph->outline, &ink);
    return ink;
}

/// Whether an em with these axes is neither turned, mirrored nor noticeably stretched.
bool isUpright(Vec2 across, Vec2 up) {
    constexpr float kUnnoticed = 0.01f;
    const float skew = std::abs(across.y) + std::abs(up.x);
    return across.x > 0 && skew < kUnnoticed && std::abs(across.x - up.y) < kUnnoticed * across.x;
}

} // namespace

std::unique_ptr<OutlineTypeface> OutlineTypeface::parse(std::string bytes, int index) {
    auto typeface = std::make_unique<OutlineTypeface>(std::move(bytes), index);
    const FT_FaceRec_* face = typeface->_face;
    const bool usable = face && FT_IS_SFNT(face) && FT_IS_SCALABLE(face) && face->charmap && face->units_per_EM > 0 &&
                        face->ascender > face->descender;
    if (!usable) return nullptr;
    typeface->fitLineToInk();
    return typeface;
}

OutlineTypeface::OutlineTypeface(std::string bytes, int index) : _bytes(std::move(bytes)) {
    FT_New_Memory_Face(library(), reinterpret_cast<const FT_Byte*>(_bytes.data()), std::ssize(_bytes), index, &_face);

    hb_blob_t* blob = hb_blob_create(_bytes.data(), _bytes.size(), HB_MEMORY_MODE_READONLY, nullptr, nullptr);
    hb_face_t* face = hb_face_create(blob, index);
    _shaper = hb_font_create(face);
    hb_face_destroy(face);
    hb_blob_destroy(blob);
}

OutlineTypeface::~OutlineTypeface() {
    hb_font_destroy(_shaper);
    if (_face) FT_Done_Face(_face);
}

float OutlineTypeface::toEms(int fontUnits) const {
    return static_cast<float>(fontUnits) / static_cast<float>(_face->units_per_EM);
}

void OutlineTypeface::fitLineToInk() {
    // Some fonts, often those converted from older formats, put their ascender at the height of the capitals, so that
    // accents stand above the line. Ink that stands out no further than a round letter's overshoot is as designed.
    _ascender = _face->ascender;
    _descender = _face->descender;
    const std::optional<FT_BBox> round = inkOf(_face, kRoundLetter);
    const FT_Pos overshoot = round ? std::max<FT_Pos>(0, -round->yMin) : 0;
    for (const char32_t letter : kTallestAndDeepest) {
        const std::optional<FT_BBox> ink = inkOf(_face, letter);
        if (!ink) continue;
        if (ink->yMax > _face->ascender + overshoot) _ascender = std::max(_ascender, static_cast<int>(ink->yMax));
        if (ink->yMin < _face->descender - overshoot) _descender = std::min(_descender, static_cast<int>(ink->yMin));
    }
}

float OutlineTypeface::lineHeight() const { return toEms(_ascender - _descender); }

float OutlineTypeface::ascender() const { return toEms(_ascender); }

bool OutlineTypeface::has(char32_t character) const { return FT_Get_Char_Index(_face, character) != 0; }

void OutlineTypeface::shape(std::u32string_view text, float size, std::vector<ShapedGlyph>& glyphs) {
    const std::unique_ptr<hb_buffer_t, decltype(&hb_buffer_destroy)> buffer(hb_buffer_create(), hb_buffer_destroy);
    const int length = static_cast<int>(text.size());
    hb_buffer_add_utf32(buffer.get(), reinterpret_cast<const std::uint32_t*>(text.data()), length, 0, length);
    hb_buffer_set_direction(buffer.get(), HB_DIRECTION_LTR);
    hb_buffer_guess_segment_properties(buffer.get());
    hb_shape(_shaper, buffer.get(), nullptr, 0);

    unsigned count = 0;
    const hb_glyph_info_t* infos = hb_buffer_get_glyph_infos(buffer.get(), &count);
    const hb_glyph_position_t* positions = hb_buffer_get_glyph_positions(buffer.get(), nullptr);
    for (unsigned i = 0; i < count; ++i) {
        const Vec2 offset{toEms(positions[i].x_offset), toEms(positions[i].y_offset)};
        glyphs.push_back(
            {infos[i].codepoint, toEms(positions[i].x_advance) * size, offset * size, text[infos[i].cluster] == U' '});
    }
}

void OutlineTypeface::draw(Renderer& renderer, const GlyphRun& run, Paint paint) {
    const Vec2 across = run.toWorld.columns[0] * renderer.pixelsPerUnit() * run.size;
    const Vec2 up = run.toWorld.columns[1] * renderer.pixelsPerUnit() * run.size;
    const float emPixels = std::max(length(across), length(up));
    if (!std::isnormal(emPixels)) return;

    const bool exact =
        run.motion != TextMotion::Scaling && isUpright(across, up) && emPixels >= kSmallestEm && emPixels <= kLargestEm;
    // Moving text is not snapped, or it would advance in jerks.
    if (exact && run.motion == TextMotion::Resting) {
        drawSnapped(renderer, run, paint, exactEm(emPixels));
    } else {
        drawFiltered(renderer, run, paint, exact ? exactEm(emPixels) : coarseEm(emPixels));
    }
}

void OutlineTypeface::drawSnapped(Renderer& renderer, const GlyphRun& run, Paint paint, float emPixels) {
    const Vec2 pixel = 1.0f / renderer.pixelsPerUnit();
    const float placesPerPixel = emPixels < kSmallText ? kSmallTextPlacesPerPixel : 1;
    for (const PlacedGlyph& glyph : run.glyphs) {
        const Vec2 origin = run.toWorld.apply(glyph.origin) * renderer.pixelsPerUnit();
        const float x = std::round(origin.x * placesPerPixel) / placesPerPixel;
        if (!std::isfinite(x)) continue;
        const Vec2 snapped{std::floor(x), std::round(origin.y)};

        const GlyphAtlas::Entry& picture = pictureOf(glyph.id, emPixels, x - snapped.x);
        paint.texture = GlyphAtlas::shared().texture();
        renderer.submit(paint, {{Vec2{pixel.x, 0}, Vec2{0, pixel.y}, snapped * pixel}}, picture.place, picture.source);
    }
}

void OutlineTypeface::drawFiltered(Renderer& renderer, const GlyphRun& run, Paint paint, float emPixels) {
    const Vec2 across = run.toWorld.columns[0] * run.size / emPixels;
    const Vec2 up = run.toWorld.columns[1] * run.size / emPixels;
    for (const PlacedGlyph& glyph : run.glyphs) {
        const GlyphAtlas::Entry& picture = pictureOf(glyph.id, emPixels, 0);
        paint.texture = GlyphAtlas::shared().texture();
        renderer.submit(paint, {{across, up, run.toWorld.apply(glyph.origin)}}, picture.place, picture.source);
    }
}

const GlyphAtlas::Entry& OutlineTypeface::pictureOf(unsigned glyph, float emPixels, float shift) {
    const GlyphAtlas::Key key{this, glyph, static_cast<int>(emPixels * kSubpixels),
                              static_cast<int>(shift * kSubpixels)};
    GlyphAtlas& atlas = GlyphAtlas::shared();
    const GlyphAtlas::Entry* known = atlas.find(key);
    return known ? *known : atlas.add(key, rasterise(key));
}

GlyphAtlas::Coverage OutlineTypeface::rasterise(const GlyphAtlas::Key& key) {
    // Without hinting a glyph has the same shape at every size, so that text does not twitch when it comes to rest.
    if (FT_Set_Char_Size(_face, 0, key.size, 0, 0) != 0) return {};
    if (FT_Load_Glyph(_face, key.glyph, FT_LOAD_NO_HINTING | FT_LOAD_NO_BITMAP) != 0) return {};
    FT_GlyphSlot slot = _face->glyph;
    FT_Outline_Translate(&slot->outline, key.shift, 0);
    if (FT_Render_Glyph(slot, FT_RENDER_MODE_NORMAL) != 0) return {};

    const FT_Bitmap& bitmap = slot->bitmap;
    return {slot->bitmap_left, slot->bitmap_top, static_cast<int>(bitmap.width), static_cast<int>(bitmap.rows),
            bitmap.pitch,      bitmap.buffer};
}

} // namespace engine

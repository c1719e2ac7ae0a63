/*
 * Packs glyph pictures into rows on one square texture and remembers where each one landed. A
 * caller tries find first and on a miss hands the coverage to add, which picks a shelf, uploads
 * the framed pixels and stores the entry. When no shelf has room, all entries go and a new texture
 * begins, so the texture has to be asked for again after an add.
 */
#include "engine/draw/GlyphAtlas.h"

#include <algorithm>
#include <functional>

#include "engine/draw/Renderer.h"

namespace engine {

namespace {

constexpr int kFirstSide = 1024;
constexpr int kLargestSide = 2048;
/// An atlas that fills up within this many frames is too small for what is on the screen.
constexpr long kShortLife = 30;
// Heights are rounded up to this step, border included: 17 to 24 all go on shelves of 24.
constexpr int kShelfStep = 8;

/// White, premultiplied, inside a clear border of one pixel.
std::vector<std::uint8_t> framedPixels(const GlyphAtlas::Coverage& coverage) {
    const int width = coverage.width + 2;
    std::vector<std::uint8_t> pixels(4UL * width * (coverage.height + 2));
    for (int y = 0; y < coverage.height; ++y) {
        for (int x = 0; x < coverage.width; ++x) {
            // White premultiplied by its coverage has that coverage in all four channels. The
            // extra row and column leave the border at the vector's zeros.
            std::fill_n(&pixels[4UL * ((y + 1) * width + x + 1)], 4, coverage.rows[y * coverage.stride + x]);
        }
    }
    return pixels;
}

/// Half of the border: enough for smooth edges, and filtering never reaches a neighbour.
Rect withHalfBorder(int x, int y, const GlyphAtlas::Coverage& coverage) {
    // A glyph of 10 by 12 at 5, 7 becomes 11 by 13 at 4.5, 6.5.
    return {static_cast<float>(x) - 0.5f, static_cast<float>(y) - 0.5f, static_cast<float>(coverage.width + 1),
            static_cast<float>(coverage.height + 1)};
}

} // namespace

std::size_t GlyphAtlas::Hash::operator()(const Key& key) const {
    const std::size_t variant = static_cast<std::size_t>(key.size) * 64 + key.shift;
    return std::hash<const void*>{}(key.typeface) ^ (variant << 16 | key.glyph);
}

GlyphAtlas& GlyphAtlas::shared() {
    static auto* instance = new GlyphAtlas;
    return *instance;
}

GlyphAtlas::GlyphAtlas() { startAfresh(kFirstSide); }

const GlyphAtlas::Entry* GlyphAtlas::find(const Key& key) const {
    const auto entry = _entries.find(key);
    return entry == _entries.end() ? nullptr : &entry->second;
}

const GlyphAtlas::Entry& GlyphAtlas::add(const Key& key, const Coverage& coverage) {
    const int width = coverage.width + 2;
    const int height = coverage.height + 2;
    // An empty glyph, such as a space, or one that is too large gets a default entry, so that find
    // succeeds next time and it is not rasterised again. Measuring against the first side ensures
    // that whatever passes fits on an empty atlas of either size.
    if (coverage.width == 0 || coverage.height == 0 || std::max(width, height) > kFirstSide) return _entries[key];

    Shelf* shelf = shelfFor(width, height);
    if (!shelf) {
        // An atlas that filled up after 20 frames is followed by one of 2048; after 500 frames the
        // side stays as it was.
        startAfresh(Renderer::shared().frame() - _firstFrame < kShortLife ? kLargestSide : _side);
        shelf = shelfFor(width, height);
    }
    const int x = std::exchange(shelf->used, shelf->used + width);
    _texture->write(x, shelf->y, width, height, framedPixels(coverage));
    // The place is given by its bottom edge: a top of 9 and a height of 12 put it at -3, below the
    // baseline.
    return _entries[key] = {withHalfBorder(coverage.left, coverage.top - coverage.height, coverage),
                            withHalfBorder(x + 1, shelf->y + 1, coverage)};
}

void GlyphAtlas::startAfresh(int side) {
    _side = side;
    _texture = make<Texture>(side, side);
    _firstFrame = Renderer::shared().frame();
    _shelves.clear();
    _entries.clear();
}

GlyphAtlas::Shelf* GlyphAtlas::shelfFor(int width, int height) {
    const int shelfHeight = (height + kShelfStep - 1) / kShelfStep * kShelfStep;
    for (Shelf& shelf : _shelves) {
        if (shelf.height == shelfHeight && shelf.used + width <= _side) return &shelf;
    }
    const int y = _shelves.empty() ? 0 : _shelves.back().y + _shelves.back().height;
    // The pointer is good only until the next shelf is added, which may move the vector's
    // contents.
    return y + shelfHeight <= _side ? &_shelves.emplace_back(Shelf{y, shelfHeight}) : nullptr;
}

} // namespace engine

#pragma once

#include <cstdint>
#include <unordered_map>
#include <vector>

#include "engine/draw/Texture.h"

namespace engine {

/// One texture for the glyphs of every typeface and size, so that all text can share a draw call. When it is full it
/// starts afresh on a new texture; what is already submitted holds on to the old one.
class GlyphAtlas {
public:
    struct Key {
        const void* typeface = nullptr;
        unsigned glyph = 0;
        /// The em, in 64ths of a pixel.
        int size = 0;
        /// How far the glyph is moved to the right, in 64ths of a pixel.
        int shift = 0;

        bool operator==(const Key&) const = default;
    };

    /// How much of each pixel a glyph covers, top row first.
    struct Coverage {
        /// From the glyph's origin to the top left pixel, upwards.
        int left = 0;
        int top = 0;
        int width = 0;
        int height = 0;
        int stride = 0;
        const std::uint8_t* rows = nullptr;
    };

    struct Entry {
        /// In pixels from the glyph's origin.
        Rect place;
        Rect source;
    };

    static GlyphAtlas& shared();

    const Entry* find(const Key& key) const;
    /// May drop all other entries and change the texture.
    const Entry& add(const Key& key, const Coverage& coverage);
    Texture* texture() const { return _texture; }

private:
    struct Hash {
        std::size_t operator()(const Key& key) const;
    };

    /// A row of glyphs of about one height.
    struct Shelf {
        int y = 0;
        int height = 0;
        int used = 0;
    };

    GlyphAtlas();

    void startAfresh(int side);
    Shelf* shelfFor(int width, int height);

    Ref<Texture> _texture;
    int _side = 0;
    long _firstFrame = 0;
    std::vector<Shelf> _shelves;
    std::unordered_map<Key, Entry, Hash> _entries;
};

} // namespace engine

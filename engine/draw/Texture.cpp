/*
 * Uploads pictures to OpenGL ES with mipmaps computed on the CPU, and caches those of assets by
 * name. A cached picture normally starts with its half-size copy as level 0; `bind` has
 * `showWhole` read the asset again once it samples without mipmaps. A filter is only recorded
 * until the next `bind`, whereas wrapping reaches GL at once. The upload helpers act on the
 * texture that is bound, so they need a bind first.
 */
#include "engine/draw/Texture.h"

#include <algorithm>
#include <cstring>
#include <optional>
#include <unordered_map>
#include <utility>
#include <vector>

#include <GLES2/gl2.h>

#include "engine/draw/Image.h"
#include "engine/draw/Surface.h"

namespace engine {

namespace {

// Allocated once and never freed, so no static destructor deletes textures after the graphics
// context has gone.
std::unordered_map<std::string, Ref<Texture>>& cache() {
    static auto* textures = new std::unordered_map<std::string, Ref<Texture>>;
    return *textures;
}

Image transparentPixel() { return {1, 1, {0, 0, 0, 0}}; }

/// Returns whether every pixel is opaque.
bool premultiply(std::span<std::uint8_t> pixels) {
    bool opaque = true;
    for (std::size_t i = 0; i < pixels.size(); i += 4) {
        const unsigned alpha = pixels[i + 3];
        if (alpha == kOpaque) continue;
        opaque = false;
        for (std::uint8_t& channel : pixels.subspan(i, 3)) {
            channel = static_cast<std::uint8_t>((channel * alpha + kOpaque / 2) / kOpaque);
        }
    }
    return opaque;
}

/// The two rows or columns between which one of a smaller picture lies.
struct Between {
    std::size_t first = 0;
    std::size_t second = 0;
    /// Of the second, in 256ths.
    std::uint32_t weight = 0;
};

// Centres are in 256ths of a source pixel, shifted so that a whole number means a pixel's middle.
// Length 4 gives 128 and 640, an even mix of pixels 0 and 1, then of 2 and 3. Length 5 gives 192
// and 832: pixels 0 and 1 with weight 192, then 3 and 4 with weight 64. Length 1 takes pixel 0
// twice.
std::vector<Between> halvedAxis(std::size_t length) {
    std::vector<Between> places(std::max<std::size_t>(length / 2, 1));
    for (std::size_t i = 0; i < places.size(); ++i) {
        const std::size_t centre = (2 * i + 1) * length * 128 / places.size() - 128;
        places[i] = {centre / 256, std::min(centre / 256 + 1, length - 1), static_cast<std::uint32_t>(centre % 256)};
    }
    return places;
}

/// Mixes two pixels, two channels at a time.
constexpr std::uint32_t mix(std::uint32_t first, std::uint32_t second, std::uint32_t weight) {
    constexpr std::uint32_t kEveryOther = 0x00FF00FF;
    constexpr std::uint32_t kRounding = 0x00800080;
    const auto mixPair = [weight](std::uint32_t a, std::uint32_t b) {
        // The two weights add up to 256, so a channel reaches at most 255 * 256 + 128 = 65408,
        // which fits its 16 bits and cannot carry into its neighbour.
        return ((a & kEveryOther) * (256 - weight) + (b & kEveryOther) * weight + kRounding) >> 8 & kEveryOther;
    };
    return mixPair(first, second) | mixPair(first >> 8, second >> 8) << 8;
}

/// Turns a picture into its next mipmap, in place: no pixel is overwritten before its last use.
void halve(Image& image) {
    const std::vector<Between> columns = halvedAxis(image.width);
    const std::vector<Between> rows = halvedAxis(image.height);
    const auto pixelAt = [from = image.pixels.data(), width = image.width](std::size_t x, std::size_t y) {
        std::uint32_t pixel = 0;
        std::memcpy(&pixel, from + 4 * (y * width + x), 4);
        return pixel;
    };

    std::uint8_t* to = image.pixels.data();
    for (const Between row : rows) {
        for (const auto [left, right, weight] : columns) {
            const std::uint32_t pixel =
                mix(mix(pixelAt(left, row.first), pixelAt(right, row.first), weight),
                    mix(pixelAt(left, row.second), pixelAt(right, row.second), weight), row.weight);
            std::memcpy(to, &pixel, 4);
            to += 4;
        }
    }
    image.width = static_cast<int>(columns.size());
    image.height = static_cast<int>(rows.size());
    image.pixels.resize(4 * columns.size() * rows.size());
}

void defineLevel(int level, int width, int height, const std::uint8_t* pixels) {
    glTexImage2D(GL_TEXTURE_2D, level, GL_RGBA, width, height, 0, GL_RGBA, GL_UNSIGNED_BYTE, pixels);
}

int wrapMode(Wrap wrap) { return wrap == Wrap::Repeat ? GL_REPEAT : GL_CLAMP_TO_EDGE; }

} // namespace

std::uint64_t freshStamp() {
    static std::uint64_t last = 0;
    return ++last;
}

Texture* Texture::load(const std::string& asset) {
    // An absent name gets an empty entry here, filled below. A failed load is cached too, so later
    // calls return the same transparent pixel without reading the asset, until the entry is
    // dropped.
    Ref<Texture>& texture = cache()[asset];
    if (texture) return texture;
    if (auto image = Image::load(asset)) {
        texture = make<Texture>(*std::move(image), asset);
    } else {
        texture = make<Texture>(transparentPixel());
    }
    return texture;
}

void Texture::unload(const std::string& asset) { cache().erase(asset); }

void Texture::unloadUnused() {
    std::erase_if(cache(), [](const auto& entry) { return !entry.second->isShared(); });
}

Texture* Texture::blank() {
    static auto* texture = new Ref<Texture>(make<Texture>(transparentPixel()));
    return *texture;
}

// `_hasMipmaps` must be set before `create`, whose first bind chooses the filter by it.
Texture::Texture(Image image) : _hasMipmaps(true), _opaque(premultiply(image.pixels)) {
    create(image.width, image.height);
    defineLevels(std::move(image));
}

Texture::Texture(Image image, std::string asset) : _hasMipmaps(true), _opaque(premultiply(image.pixels)) {
    create(image.width, image.height);
    if (image.width > 1 && image.height > 1) {
        // `_size` already holds the full size, while the texels start at half: a 512x256 picture
        // is stored from 256x128 down, in about a quarter of the memory. One that is a single
        // pixel wide or high is stored whole.
        halve(image);
        _reducedAsset = std::move(asset);
    }
    defineLevels(std::move(image));
}

void Texture::defineLevels(Image image) {
    // Not glGenerateMipmap, for which a software renderer first compiles shaders for several frames' time.
    for (int level = 0;; ++level) {
        defineLevel(level, image.width, image.height, image.pixels.data());
        // Under a mipmap filter GL needs every level down to 1x1, each side halved and rounded
        // down but at least 1, as in 5x3, 2x1, 1x1.
        if (image.width == 1 && image.height == 1) break;
        halve(image);
    }
}

void Texture::showWhole() {
    if (_reducedAsset.empty()) return;
    // The name is cleared before loading, so a failed read is not tried again and the smaller
    // copies stay in use.
    std::optional<Image> image = Image::load(std::exchange(_reducedAsset, {}));
    if (!image) return;
    premultiply(image->pixels);
    // The shrunk copies stay as they were, so what has been drawn of them looks no different: no new stamp.
    glBindTexture(GL_TEXTURE_2D, _handle);
    defineLevels(*std::move(image));
}

Texture::Texture(int width, int height) {
    create(width, height);
    defineLevel(0, width, height, nullptr);
}

Texture::~Texture() {
    if (hasGraphicsContext()) glDeleteTextures(1, &_handle);
}

void Texture::create(int width, int height) {
    _size = {static_cast<float>(width), static_cast<float>(height)};
    glGenTextures(1, &_handle);
    // The filter tells the driver whether to make room for mipmaps.
    bind(_hasMipmaps);
    setWrap(Wrap::Clamp, Wrap::Clamp);
}

void Texture::setFilter(Filter filter) {
    _filter = filter;
    noteNewPixels();
}

void Texture::setWrap(Wrap horizontal, Wrap vertical) {
    noteNewPixels();
    glBindTexture(GL_TEXTURE_2D, _handle);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, wrapMode(horizontal));
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, wrapMode(vertical));
}

void Texture::write(int x, int y, int width, int height, std::span<const std::uint8_t> pixels) {
    noteNewPixels();
    bind(false);
    // The rectangle must lie within level 0, and `pixels` must hold 4 * width * height bytes.
    glTexSubImage2D(GL_TEXTURE_2D, 0, x, y, width, height, GL_RGBA, GL_UNSIGNED_BYTE, pixels.data());
}

void Texture::bind(bool shrunk) {
    const int withinLevel = _filter == Filter::Smooth ? GL_LINEAR : GL_NEAREST;
    const bool mipmapped = shrunk && _filter == Filter::Smooth && _hasMipmaps;
    if (!mipmapped) showWhole();
    glBindTexture(GL_TEXTURE_2D, _handle);

    // One level is sharper than a blend of two, and half the work for a software renderer.
    const int sampling = mipmapped ? GL_LINEAR_MIPMAP_NEAREST : withinLevel;
    // The minifying filter settles the magnifying one, so comparing it alone is enough.
    // `_sampling` starts at 0, which is no filter, so the first bind sets both.
    if (sampling == _sampling) return;
    _sampling = sampling;
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, sampling);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, withinLevel);
}

} // namespace engine

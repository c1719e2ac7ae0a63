#include "engine/draw/Texture.h"

#include <unordered_map>

#include <GLES2/gl2.h>

#include "engine/draw/Image.h"
#include "engine/draw/Surface.h"

namespace engine {

namespace {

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

int wrapMode(Wrap wrap) { return wrap == Wrap::Repeat ? GL_REPEAT : GL_CLAMP_TO_EDGE; }

} // namespace

Texture* Texture::load(const std::string& asset) {
    Ref<Texture>& texture = cache()[asset];
    if (!texture) texture = make<Texture>(Image::load(asset).value_or(transparentPixel()));
    return texture;
}

void Texture::unload(const std::string& asset) { cache().erase(asset); }

Texture* Texture::blank() {
    static auto* texture = new Ref<Texture>(make<Texture>(transparentPixel()));
    return *texture;
}

Texture::Texture(Image image) : _mipmaps(Mipmaps::NotYet), _opaque(premultiply(image.pixels)) {
    upload(image.width, image.height, image.pixels.data());
}

Texture::Texture(int width, int height) { upload(width, height, nullptr); }

Texture::~Texture() {
    if (hasGraphicsContext()) glDeleteTextures(1, &_handle);
}

void Texture::upload(int width, int height, const std::uint8_t* pixels) {
    _size = {static_cast<float>(width), static_cast<float>(height)};
    glGenTextures(1, &_handle);
    bind(false);
    setWrap(Wrap::Clamp, Wrap::Clamp);
    glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA, width, height, 0, GL_RGBA, GL_UNSIGNED_BYTE, pixels);
}

void Texture::setWrap(Wrap horizontal, Wrap vertical) {
    glBindTexture(GL_TEXTURE_2D, _handle);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, wrapMode(horizontal));
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, wrapMode(vertical));
}

void Texture::write(int x, int y, int width, int height, std::span<const std::uint8_t> pixels) {
    bind(false);
    glTexSubImage2D(GL_TEXTURE_2D, 0, x, y, width, height, GL_RGBA, GL_UNSIGNED_BYTE, pixels.data());
}

void Texture::bind(bool shrunk) {
    glBindTexture(GL_TEXTURE_2D, _handle);

    const int withinLevel = _filter == Filter::Smooth ? GL_LINEAR : GL_NEAREST;
    const bool mipmapped = shrunk && _filter == Filter::Smooth && _mipmaps != Mipmaps::Never;
    if (mipmapped && _mipmaps == Mipmaps::NotYet) {
        glGenerateMipmap(GL_TEXTURE_2D);
        _mipmaps = Mipmaps::Built;
    }

    // One level is sharper than a blend of two, and half the work for a software renderer.
    const int sampling = mipmapped ? GL_LINEAR_MIPMAP_NEAREST : withinLevel;
    if (sampling == _sampling) return;
    _sampling = sampling;
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, sampling);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, withinLevel);
}

} // namespace engine

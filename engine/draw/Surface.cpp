/*
 * Binds, clears and reads back framebuffers, converting between GL's conventions and those of
 * `Image`. The framebuffer holds premultiplied colour, so `clear` multiplies by alpha and `read`
 * divides it out again. Both leave this surface bound.
 */
#include "engine/draw/Surface.h"

#include <algorithm>

#include <GLES2/gl2.h>

#include "engine/scene/Director.h"

namespace engine {

namespace {

void turnUpsideDown(Image& image) {
    const std::ptrdiff_t stride = 4L * image.width;
    for (int row = 0; row < image.height / 2; ++row) {
        const auto upper = image.pixels.begin() + row * stride;
        std::swap_ranges(upper, upper + stride, image.pixels.end() - (row + 1) * stride);
    }
}

void unpremultiply(Image& image) {
    for (std::size_t i = 0; i < image.pixels.size(); i += 4) {
        const int alpha = image.pixels[i + 3];
        // Alpha 0 would divide by zero, and opaque pixels are already straight.
        if (alpha == 0 || alpha == kOpaque) continue;
        for (std::size_t channel = i; channel < i + 3; ++channel) {
            // Half of alpha is added to round to the nearest. With `kOpaque` at 255, a channel of
            // 50 under alpha 100 gives 12800 / 100 = 128. A channel above its alpha would pass
            // `kOpaque`, hence the clamp below.
            const int straight = (image.pixels[channel] * kOpaque + alpha / 2) / alpha;
            image.pixels[channel] = static_cast<std::uint8_t>(std::min(straight, kOpaque));
        }
    }
}

} // namespace

void Surface::bind() const {
    glBindFramebuffer(GL_FRAMEBUFFER, framebuffer);
    glViewport(static_cast<int>(viewport.x), static_cast<int>(viewport.y), static_cast<int>(viewport.width),
               static_cast<int>(viewport.height));
}

void Surface::clear(ColorF color) const {
    bind();
    glClearColor(color.r * color.a, color.g * color.a, color.b * color.a, color.a);
    glClear(GL_COLOR_BUFFER_BIT);
}

Image Surface::read() const {
    Image image{static_cast<int>(viewport.width), static_cast<int>(viewport.height), {}};
    image.pixels.resize(4UL * image.width * image.height);
    bind();
    glReadPixels(static_cast<int>(viewport.x), static_cast<int>(viewport.y), image.width, image.height, GL_RGBA,
                 GL_UNSIGNED_BYTE, image.pixels.data());
    // `glReadPixels` delivers the bottom row first.
    turnUpsideDown(image);
    unpremultiply(image);
    return image;
}

bool hasGraphicsContext() { return Director::shared().window() != nullptr; }

} // namespace engine

/*
 * Converts pictures between PNG and plain RGBA memory with libspng. Loading reads the whole asset,
 * checks the header and then decodes into a buffer of matching size. Saving encodes in memory
 * first, so a failed encoding leaves the file at the path untouched. Errors from the codec are
 * logged and come back as an empty optional or false.
 */
#include "engine/draw/Image.h"

#include <cstdlib>
#include <memory>

#include <spng.h>

#include "engine/core/Files.h"
#include "engine/core/Log.h"

namespace engine {

namespace {

/// Keeps a damaged header from claiming gigabytes.
constexpr std::uint32_t kLongestSide = 8192;
/// Within a few per cent of the best size, at a fraction of the time.
constexpr int kCompressionLevel = 3;

using Codec = std::unique_ptr<spng_ctx, decltype(&spng_ctx_free)>;

/// Returns the decoder's error, which is 0 for none.
int decode(const std::string& bytes, Image& image) {
    const Codec codec(spng_ctx_new(0), spng_ctx_free);
    // Has to come before the header is read, because that is when the limits are checked.
    spng_set_image_limits(codec.get(), kLongestSide, kLongestSide);
    // The decoder reads from these bytes in place, so they must outlive the codec.
    spng_set_png_buffer(codec.get(), bytes.data(), bytes.size());

    spng_ihdr header{};
    if (const int error = spng_get_ihdr(codec.get(), &header)) return error;
    image.width = static_cast<int>(header.width);
    image.height = static_cast<int>(header.height);
    // At the limit of 8192 by 8192 this comes to 268,435,456 bytes.
    image.pixels.resize(4UL * header.width * header.height);
    // Whatever the file's colour type, four bytes per pixel come out. The flag turns a
    // transparency chunk into alpha, which would otherwise be ignored.
    return spng_decode_image(codec.get(), image.pixels.data(), image.pixels.size(), SPNG_FMT_RGBA8, SPNG_DECODE_TRNS);
}

// In a picture 100 wide, x 3 and y 2 give 4 * (200 + 3) = 812.
std::size_t offsetOf(const Image& image, int x, int y) { return 4 * (static_cast<std::size_t>(y) * image.width + x); }

} // namespace

std::optional<Image> Image::load(const std::string& asset) {
    const auto bytes = files::read(files::assetPath(asset));
    if (!bytes) {
        logLine("Missing picture " + asset);
        return std::nullopt;
    }
    Image image;
    if (const int error = decode(*bytes, image)) {
        logLine("Damaged picture " + asset + ": " + spng_strerror(error));
        return std::nullopt;
    }
    return image;
}

bool Image::savePng(const std::string& path) const {
    const Codec codec(spng_ctx_new(SPNG_CTX_ENCODER), spng_ctx_free);
    spng_set_option(codec.get(), SPNG_ENCODE_TO_BUFFER, 1);
    spng_set_option(codec.get(), SPNG_IMG_COMPRESSION_LEVEL, kCompressionLevel);

    spng_ihdr header{};
    header.width = width;
    header.height = height;
    header.bit_depth = 8;
    header.color_type = SPNG_COLOR_TYPE_TRUECOLOR_ALPHA;
    int error = spng_set_ihdr(codec.get(), &header);
    // The pixels are taken in the layout the header describes, so there must be 4 * width * height
    // bytes of them.
    if (!error)
        error = spng_encode_image(codec.get(), pixels.data(), pixels.size(), SPNG_FMT_PNG, SPNG_ENCODE_FINALIZE);
    if (error) {
        logLine("Cannot encode " + path + ": " + spng_strerror(error));
        return false;
    }

    std::size_t size = 0;
    // The finished buffer passes to the caller and is not freed with the codec.
    const std::unique_ptr<void, decltype(&std::free)> png(spng_get_png_buffer(codec.get(), &size, &error), std::free);
    return png && files::landed(files::replace(path, {static_cast<const char*>(png.get()), size}));
}

Color Image::colorAt(int x, int y) const {
    // x has to stay below the width: beyond it the offset falls into the next row, and at() throws
    // only outside the whole buffer.
    const std::size_t offset = offsetOf(*this, x, y);
    return {pixels.at(offset), pixels.at(offset + 1), pixels.at(offset + 2)};
}

} // namespace engine

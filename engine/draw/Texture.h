#pragma once

#include <cstdint>
#include <span>
#include <string>

#include "engine/core/Geometry.h"
#include "engine/core/Ref.h"

namespace engine {

struct Image;

enum class Filter { Smooth, Nearest };
enum class Wrap { Clamp, Repeat };

/// A number never handed out before. Whatever changes how a texture or a shader state draws takes a new one, so that
/// the renderer can tell a frame that would show something new from the last one it drew.
std::uint64_t freshStamp();

/// A picture on the graphics card, premultiplied. Starts smooth and clamped.
class Texture : public Counted {
public:
    /// The cached texture of a picture. One that is missing or damaged is logged once and is a transparent pixel.
    static Texture* load(const std::string& asset);
    /// Drops a picture from the cache; its texture lives on for as long as something holds it.
    static void unload(const std::string& asset);
    /// Drops the pictures that nothing but the cache holds.
    static void unloadUnused();

    /// One transparent pixel, which stands in for what is missing.
    static Texture* blank();

    explicit Texture(Image image);
    /// The picture of an asset. Until it is drawn at a size at which its own texels show, it keeps only its smaller
    /// copies, from half its size down, which is all that a shrunk picture shows; then it reads the asset again.
    Texture(Image image, std::string asset);
    /// A canvas, whose pixels are undefined until they are written or drawn into. It has no mipmaps.
    Texture(int width, int height);
    ~Texture() override;

    Size size() const { return _size; }
    Rect wholeRect() const { return {0, 0, _size.width, _size.height}; }
    void setFilter(Filter filter);
    void setWrap(Wrap horizontal, Wrap vertical);

    // --- For the renderer

    /// Replaces a rectangle of a canvas with premultiplied RGBA.
    void write(int x, int y, int width, int height, std::span<const std::uint8_t> pixels);
    /// Its pixels have changed on the graphics card, as when it was drawn into.
    void noteNewPixels() { _stamp = freshStamp(); }
    /// It has been drawn into anew, and is now opaque all over or not.
    void noteDrawnPixels(bool opaque) {
        noteNewPixels();
        _opaque = opaque;
    }
    /// Changes with its pixels and with how it is sampled, and differs from that of any other texture.
    std::uint64_t stamp() const { return _stamp; }
    /// Binds it to the active unit. Its mipmaps, which cost time to sample, are used only when it is to be drawn
    /// `shrunk`.
    void bind(bool shrunk);
    /// It is to be drawn at a size at which its own texels show, be it among shrunk copies of it.
    void showWhole();
    bool isOpaque() const { return _opaque; }
    unsigned handle() const { return _handle; }

private:
    void create(int width, int height);
    /// Defines the levels from `image` down to one pixel.
    static void defineLevels(Image image);

    unsigned _handle = 0;
    std::uint64_t _stamp = freshStamp();
    Size _size;
    Filter _filter = Filter::Smooth;
    /// The minifying filter that GL has now.
    int _sampling = 0;
    bool _hasMipmaps = false;
    bool _opaque = false;
    /// The asset of a picture that holds only its smaller copies, until it is shown whole.
    std::string _reducedAsset;
};

} // namespace engine

#pragma once

#include <functional>
#include <string>

#include "engine/draw/Image.h"
#include "engine/draw/Renderer.h"
#include "engine/draw/Sprite.h"
#include "engine/draw/Surface.h"

namespace engine {

/// A texture to draw into, and a node that shows it.
class RenderTarget : public Node {
public:
    enum class Mapping {
        /// The whole view shrinks to fit the target.
        WholeView,
        PixelForPixel,
    };

    /// Starts transparent. Clipping works inside it.
    RenderTarget(int width, int height, Mapping mapping);
    ~RenderTarget() override;

    void clear(ColorF color);
    /// Draws `node` and all below it over what is there, at once, also when it is in no scene.
    void render(Node& node);
    /// Replaces the picture with what `renderer` has gathered since `from`, which leaves the frame. The target must
    /// map the whole view.
    void take(Renderer& renderer, Renderer::Mark from);

    /// Upside down.
    Texture* texture() const { return _texture; }
    /// The child that shows the texture upright, from this node's lower left corner.
    Sprite* sprite() const { return _sprite; }
    Image readPixels() const;

    /// Writes the picture as it is now after this frame, then calls `done` with whether that worked.
    void savePng(const std::string& path, std::function<void(bool saved)> done);

private:
    Ref<Texture> _texture;
    Sprite* _sprite = nullptr;
    Surface _surface;
};

} // namespace engine

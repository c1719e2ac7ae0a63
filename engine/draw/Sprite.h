#pragma once

#include <string>

#include "engine/draw/Shader.h"
#include "engine/draw/Texture.h"
#include "engine/scene/Node.h"

namespace engine {

/// A node that shows a picture or a part of one. Its size is that of the part, its anchor the centre.
class Sprite : public Node {
public:
    /// `name` is an asset path ("assets/sprites/tap.png") or, without a slash, the name of a sheet's frame. One that
    /// is missing is logged and shows nothing.
    static Sprite* create(const std::string& name);
    static Sprite* create(Texture* texture);

    Sprite();

    void setPicture(const std::string& name);
    /// Shows the whole texture.
    void setTexture(Texture* texture);
    /// In pixels from the texture's top left. A rectangle larger than a repeating texture tiles it.
    void setTextureRect(Rect rect);

    /// The name last given to `create` or `setPicture`; empty for a bare texture.
    const std::string& name() const { return _name; }
    Texture* texture() const { return _texture; }
    Rect textureRect() const { return _rect; }

    void setFlippedX(bool flipped) { _flippedX = flipped; }
    void setFlippedY(bool flipped) { _flippedY = flipped; }
    void setBlend(Blend blend) { _blend = blend; }
    void setShader(ShaderState* state) { _shader = state; }
    /// For an outline: a picture that is transparent but for `edge` texels along each side and `corner` texels square
    /// in each corner. Then only that frame is drawn, with room for smoothing, and the middle costs no fill. 0 draws
    /// all.
    void setOutline(float edge, float corner) { _outline = {edge, corner}; }

protected:
    void draw(Renderer& renderer, const DrawState& state) override;

private:
    std::string _name;
    Ref<Texture> _texture;
    Rect _rect;
    Ref<ShaderState> _shader;
    Blend _blend = Blend::Normal;
    /// In texels: how deep the drawn frame is along the sides, and how large in the corners.
    Vec2 _outline{0, 0};
    bool _flippedX = false;
    bool _flippedY = false;
};

} // namespace engine

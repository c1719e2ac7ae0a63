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

    void setPicture(const std::string& name);
    /// Shows the whole texture.
    void setTexture(Texture* texture);
    /// In pixels from the texture's top left. A rectangle larger than a repeating texture tiles it.
    void setTextureRect(Rect rect);

    /// The name last given to `create` or `setPicture`; empty for a bare texture.
    const std::string& name() const;
    Texture* texture() const;
    Rect textureRect() const;

    void setFlippedX(bool flipped);
    void setFlippedY(bool flipped);
    void setBlend(Blend blend);
    void setShader(ShaderState* state);
};

} // namespace engine

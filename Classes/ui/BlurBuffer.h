#pragma once

#include "engine/draw/RenderTarget.h"

/// A small, blurred and tinted copy of the screen, for overlays to stand on.
class BlurBuffer : public engine::RenderTarget {
public:
    static BlurBuffer& getInstance();

    BlurBuffer();

    /// In pixels of the view.
    void setBlurRadius(float radius);
    using RenderTarget::setColor;
    /// The tint that the blur mixes in, and how strongly.
    void setColor(engine::Color color, float alpha);

    /// Draws a blurred picture of `node` and all below it over the last one.
    void renderInNode(Node* node);
    /// Upside down.
    engine::Texture* getTexture() const { return texture(); }

    /// Without its shader the buffer holds a plain copy, neither blurred nor tinted.
    bool shaderUnavailable = false;

private:
    /// A picture, and the shader values with which it is drawn into the next one.
    struct Pass {
        Pass(engine::Shader* shader, engine::Vec2 direction);

        engine::Ref<engine::RenderTarget> target;
        engine::Ref<engine::ShaderState> state;
    };

    engine::Ref<engine::Shader> program;
    Pass verticalPass;
    Pass horizontalPass;
};

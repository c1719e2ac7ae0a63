#pragma once

#include "engine/draw/RenderTarget.h"
#include "engine/draw/Sprite.h"

/// A stock chart on a dot-matrix display, which creeps to the left for ever.
///
/// Its quotes move on a few times a second, so it keeps a picture of itself over its ground and shows that, one layer
/// in place of a shader over the whole view, until the next quote or a change of its opacity.
class StockDiagram : public engine::Node {
public:
    explicit StockDiagram(int columns);

    /// The dots stay round, so the shape decides the number of rows.
    void setContentSize(engine::Size size) override;
    /// Drawn under the dots and at full strength whatever the chart's opacity. It must cover the chart and keep still.
    void setGround(engine::Node* ground);

protected:
    void drawTree(engine::Renderer& renderer, const engine::DrawState& state) override;

private:
    /// All that the chart's pixels depend on.
    struct Look {
        int quote = -1;
        int opacity = 0;
        engine::Size pixels;

        bool operator==(const Look&) const = default;
    };

    void update(float seconds);
    /// The first quote at the right edge of the graph's texture.
    int quote() const;
    /// Draws the picture anew, unless the chart is fading or has not been on screen since the last time.
    void keepPicture();

    /// Columns and rows of dots.
    engine::Size resolution;
    engine::Sprite* dotSprite = nullptr;
    engine::Size dotSize;
    engine::Ref<engine::ShaderState> programState;
    engine::Ref<engine::Texture> graphTexture;
    engine::Ref<engine::Texture> backgroundTexture;
    /// In widths of the graph's texture.
    float offset = 0;

    Node* ground = nullptr;
    engine::Ref<engine::RenderTarget> picture;
    Look pictureLook;
    /// The pixels of the window, once the chart has been drawn there since the picture was last drawn.
    engine::Size seenPixels;
    bool composing = false;
};

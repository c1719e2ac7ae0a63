#pragma once

#include "engine/draw/CachedLayer.h"
#include "engine/draw/Sprite.h"

/// A stock chart on a dot-matrix display, which creeps to the left for ever.
///
/// Its quotes move on a few times a second, and in between it keeps a picture of itself over its ground, one layer in
/// place of a shader over the whole view.
class StockDiagram : public engine::CachedLayer {
public:
    explicit StockDiagram(int columns);

    /// The dots stay round, so the shape decides the number of rows.
    void setContentSize(engine::Size size) override;
    /// Drawn under the dots and at full strength whatever the chart's opacity. It must cover the chart.
    void setGround(engine::Node* ground);

protected:
    void drawContent(engine::Renderer& renderer, const engine::DrawState& state) override;

private:
    void update(float seconds);
    /// The first quote at the right edge of the graph's texture.
    int quote() const;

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
};

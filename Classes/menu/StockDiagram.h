#pragma once

#include "engine/draw/Sprite.h"

/// A stock chart on a dot-matrix display, which creeps to the left for ever.
class StockDiagram : public engine::Node {
public:
    explicit StockDiagram(int columns);

    /// The dots stay round, so the shape decides the number of rows.
    void setContentSize(engine::Size size) override;

private:
    void update(float seconds);

    /// Columns and rows of dots.
    engine::Size resolution;
    engine::Sprite* dotSprite = nullptr;
    engine::Size dotSize;
    engine::Ref<engine::ShaderState> programState;
    engine::Ref<engine::Texture> graphTexture;
    engine::Ref<engine::Texture> backgroundTexture;
    /// In widths of the graph's texture.
    float offset = 0;
};

#pragma once

#include "engine/draw/RenderTarget.h"
#include "engine/draw/Sprite.h"

/// What a page lays over the chart: the chart draws it where it lies on the screen, and so into its picture while the
/// page rests. The page itself does not draw it.
class ChartCover : public engine::Node {
protected:
    void drawTree(engine::Renderer& /*renderer*/, const engine::DrawState& /*state*/) override {}

private:
    friend class StockDiagram;
};

/// A stock chart on a dot-matrix display, which creeps to the left for ever.
///
/// Its quotes move on a few times a second, so it keeps a picture of itself over its ground, and under a page's cover,
/// and shows that, one layer in place of a shader over the whole view, until the next quote, a change of its opacity
/// or a move of the cover.
class StockDiagram : public engine::Node {
public:
    explicit StockDiagram(int columns);

    /// The dots stay round, so the shape decides the number of rows.
    void setContentSize(engine::Size size) override;
    /// Drawn under the dots and at full strength whatever the chart's opacity. It must cover the chart and keep still.
    void setGround(engine::Node* ground);
    /// Drawn over the dots while it and all that holds it are visible. It stays its page's child.
    void setCover(ChartCover* cover);

protected:
    void drawTree(engine::Renderer& renderer, const engine::DrawState& state) override;

private:
    /// All that the chart's pixels depend on.
    struct Look {
        int quote = -1;
        int opacity = 0;
        engine::Size pixels;
        /// Where the cover lies on the screen; zero where it is hidden.
        glm::mat3x2 cover{0};

        bool operator==(const Look&) const = default;
    };

    void update(float seconds);
    /// The first quote at the right edge of the graph's texture.
    int quote() const;
    glm::mat3x2 coverPlace() const;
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
    ChartCover* cover = nullptr;
    engine::Ref<engine::RenderTarget> picture;
    Look pictureLook;
    /// The pixels of the window, once the chart has been drawn there since the picture was last drawn.
    engine::Size seenPixels;
    /// Where the cover lay in the last two frames drawn, so that a picture is not drawn for a cover on the move.
    glm::mat3x2 seenCover{0};
    glm::mat3x2 coverBefore{0};
    bool composing = false;
};

/*
 * Draws a graph as a grid of dots with one shader on a single sprite. A timer moves the offset on,
 * and the shader hears of it only when the graph has advanced by a whole texel. The size supplies
 * the rows and the scale, so it has to be set before the chart is drawn.
 */
#include "menu/StockDiagram.h"

#include <cmath>

#include "ui/ThemeHelper.h"

using namespace engine;

namespace {

// On a texture 256 wide this makes 3.84 texels a second.
constexpr float kOffsetPerSecond = 0.015f;

} // namespace

StockDiagram::StockDiagram(int columns) : resolution{static_cast<float>(columns), static_cast<float>(columns)} {
    setCascadeOpacity(true);

    dotSprite = add(Sprite::create("assets/menuUI/diagramDot.png"));
    // The texture rectangle set later spans many dots, and only this wrap repeats the image across
    // it.
    dotSprite->texture()->setWrap(Wrap::Repeat, Wrap::Repeat);
    dotSprite->setAnchor({0, 0});
    dotSize = dotSprite->contentSize();

    graphTexture = Texture::load("assets/menuUI/diagramgraph.png");
    // Nearest sampling keeps neighbouring quotes from blending.
    graphTexture->setFilter(Filter::Nearest);
    graphTexture->setWrap(Wrap::Repeat, Wrap::Clamp);
    backgroundTexture = Texture::load("assets/menuUI/diagramBg.png");

    const ColorF color = ColorF::from(ThemeHelper::ThemeColor("diagramDot"));
    programState = make<ShaderState>(Shader::load("assets/shader/diagram.fsh"));
    programState->set("graphMap", graphTexture);
    programState->set("background", backgroundTexture);
    programState->set("inverseSize", Vec2{1, 1});
    programState->set("offset", offset);
    programState->set("color", glm::vec3{color.r, color.g, color.b});
    dotSprite->setShader(programState);

    schedule(0.05f, [this](float seconds) { update(seconds); });
}

void StockDiagram::setContentSize(Size size) {
    Node::setContentSize(size);
    const float columns = resolution.width;
    // With 50 columns, a view of 200 by 400 gets 100 rows, so each dot fills a square of 4 by 4.
    resolution.height = columns / size.aspect();

    dotSprite->setTextureRect({0, 0, dotSize.width * columns, dotSize.height * resolution.height});
    dotSprite->stretchTo(size);

    const Vec2 dots = resolution.at(1, 1);
    // Rounded down to whole steps of one column: height 400, texture width 256 and 50 columns give
    // 78.125, hence 78 / 50 * 0.45 = 0.702.
    programState->set("widthScale", std::floor(size.height / graphTexture->size().width * columns) / columns * 0.45f);
    programState->set("inverseSize", 1.0f / dots);
    programState->set("resolution", dots);
}

void StockDiagram::setGround(Node* newGround) {
    if (ground) ground->removeFromParent();
    ground = add(newGround, -1);
}

void StockDiagram::update(float seconds) {
    const int shown = quote();
    offset += kOffsetPerSecond * seconds;
    // The dots stand still between two quotes, and so does everything that draws them.
    if (quote() != shown) programState->set("offset", offset);
}

int StockDiagram::quote() const {
    // Only the fraction counts: offsets of 0.25 and 1.25 both give 64 on a texture 256 wide.
    return static_cast<int>(std::floor((offset - std::floor(offset)) * graphTexture->size().width));
}

void StockDiagram::drawContent(Renderer& renderer, const DrawState& state) {
    if (ground) ground->visit(renderer, {state.toWorld, 1});
    dotSprite->visit(renderer, state);
}

#include "menu/StockDiagram.h"

#include <cmath>
#include <utility>

#include "engine/draw/Renderer.h"
#include "engine/platform/Window.h"
#include "engine/scene/Director.h"
#include "ui/ThemeHelper.h"

using namespace engine;

namespace {

constexpr float kOffsetPerSecond = 0.015f;

Size windowPixels() {
    const Window* window = Director::shared().window();
    return window ? window->viewport().size() : Size{};
}

} // namespace

StockDiagram::StockDiagram(int columns) : resolution{static_cast<float>(columns), static_cast<float>(columns)} {
    setCascadeOpacity(true);

    dotSprite = add(Sprite::create("assets/menuUI/diagramDot.png"));
    dotSprite->texture()->setWrap(Wrap::Repeat, Wrap::Repeat);
    dotSprite->setAnchor({0, 0});
    dotSize = dotSprite->contentSize();

    graphTexture = Texture::load("assets/menuUI/diagramgraph.png");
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
    schedule(kEveryFrame, [this](float) { keepPicture(); });
}

void StockDiagram::setContentSize(Size size) {
    Node::setContentSize(size);
    const float columns = resolution.width;
    resolution.height = columns / size.aspect();

    dotSprite->setTextureRect({0, 0, dotSize.width * columns, dotSize.height * resolution.height});
    dotSprite->stretchTo(size);

    const Vec2 dots = resolution.at(1, 1);
    programState->set("widthScale", std::floor(size.height / graphTexture->size().width * columns) / columns * 0.45f);
    programState->set("inverseSize", 1.0f / dots);
    programState->set("resolution", dots);
    pictureLook = {};
}

void StockDiagram::setGround(Node* newGround) {
    if (ground) ground->removeFromParent();
    ground = add(newGround, -1);
    pictureLook = {};
}

void StockDiagram::setCover(ChartCover* newCover) {
    cover = newCover;
    pictureLook = {};
}

void StockDiagram::update(float seconds) {
    const int shown = quote();
    offset += kOffsetPerSecond * seconds;
    // The dots stand still between two quotes, and so does everything that draws them.
    if (quote() != shown) programState->set("offset", offset);
}

int StockDiagram::quote() const {
    return static_cast<int>(std::floor((offset - std::floor(offset)) * graphTexture->size().width));
}

glm::mat3x2 StockDiagram::coverPlace() const {
    for (const Node* node = cover; node; node = node->parent()) {
        if (!node->isVisible()) return glm::mat3x2{0};
    }
    return cover ? cover->worldTransform().columns : glm::mat3x2{0};
}

void StockDiagram::drawTree(Renderer& renderer, const DrawState& state) {
    const Vec2 pixels = Vec2{contentSize().width, contentSize().height} * renderer.pixelsPerUnit();
    const Look look{quote(),
                    static_cast<int>(std::lround(state.opacity * kOpaque)),
                    {std::round(pixels.x), std::round(pixels.y)},
                    coverPlace()};
    if (!composing && look.pixels == windowPixels()) {
        seenPixels = look.pixels;
        coverBefore = std::exchange(seenCover, look.cover);
    }

    if (picture && !composing && look == pictureLook) {
        picture->visit(renderer, {state.toWorld, 1});
        return;
    }
    if (ground) ground->visit(renderer, {state.toWorld, 1});
    dotSprite->visit(renderer, state);
    if (look.cover != glm::mat3x2{0}) cover->Node::drawTree(renderer, {{look.cover}, cover->opacity() / 255.0f});
}

void StockDiagram::keepPicture() {
    const Look wanted{quote(), opacity(), seenPixels, coverPlace()};
    if (seenPixels.width < 1 || hasActions() || wanted == pictureLook) return;
    if (wanted.cover != seenCover || seenCover != coverBefore) return;

    const auto width = static_cast<int>(wanted.pixels.width);
    const auto height = static_cast<int>(wanted.pixels.height);
    if (!picture || picture->texture()->size() != wanted.pixels) {
        picture = make<RenderTarget>(width, height, RenderTarget::Mapping::WholeView);
        picture->setScale(contentSize().width / wanted.pixels.width, contentSize().height / wanted.pixels.height);
    }
    picture->clear({});
    composing = true;
    picture->render(*this);
    composing = false;
    pictureLook = wanted;
    seenPixels = {};
}

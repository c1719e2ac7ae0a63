#include "engine/draw/Sprite.h"

#include <array>
#include <cmath>
#include <set>

#include "engine/core/Log.h"
#include "engine/draw/Renderer.h"
#include "engine/draw/SpriteSheets.h"

namespace engine {

namespace {

/// How far from what it shows a picture may be sampled, in pixels of the screen: smoothing reads neighbouring texels,
/// and of a shrunk picture those of its smaller copies.
constexpr float kSmoothingReach = 3;

/// Where a quad is cut, in the quad's own units. On 256ths of a unit every cut is exact in floating point, so that
/// the parts meet without a gap or an overlap.
float cutAt(float share, float length) { return std::round(share * length * 256) / 256; }

/// The cuts of a frame across one side of a quad: its edge, the end of the corner, and the same from the far end.
std::array<float, 6> cutsAcross(float edge, float corner, float length) {
    return {0, cutAt(edge, length), cutAt(corner, length), cutAt(1 - corner, length), cutAt(1 - edge, length), length};
}

void reportMissingFrame(const std::string& name) {
    static auto* reported = new std::set<std::string>;
    if (reported->insert(name).second) logLine("Missing sprite frame " + name);
}

} // namespace

Sprite* Sprite::create(const std::string& name) {
    auto* sprite = make<Sprite>();
    sprite->setPicture(name);
    return sprite;
}

Sprite* Sprite::create(Texture* texture) {
    auto* sprite = make<Sprite>();
    sprite->setTexture(texture);
    return sprite;
}

Sprite::Sprite() { setAnchor({0.5f, 0.5f}); }

void Sprite::setPicture(const std::string& name) {
    // `name` may be our own, which `setTexture` clears.
    std::string picture = name;
    if (picture.find('/') != std::string::npos) {
        setTexture(Texture::load(picture));
    } else if (const SpriteFrame* frame = SpriteSheets::find(picture)) {
        _texture = Texture::load(frame->picture);
        setTextureRect(frame->rect);
    } else {
        reportMissingFrame(picture);
        setTexture(Texture::blank());
    }
    _name = std::move(picture);
}

void Sprite::setTexture(Texture* texture) {
    _name.clear();
    _texture = texture;
    setTextureRect(texture ? texture->wholeRect() : Rect{});
}

void Sprite::setTextureRect(Rect rect) {
    _rect = rect;
    Node::setContentSize(rect.size());
}

void Sprite::draw(Renderer& renderer, const DrawState& state) {
    Rect source = _rect;
    if (_flippedX) source = {source.x + source.width, source.y, -source.width, source.height};
    if (_flippedY) source = {source.x, source.y + source.height, source.width, -source.height};

    const Paint paint{_texture, _shader, ColorF::from(color(), state.opacity), _blend, globalZ()};
    const Rect place{0, 0, contentSize().width, contentSize().height};
    if (_outline.x <= 0) {
        renderer.submit(paint, state.toWorld, place, source);
        return;
    }

    // As shares of the picture's width and height: the depth of the frame along the sides, and its corners.
    const Vec2 texels{std::abs(source.width), std::abs(source.height)};
    const Vec2 pixels = Vec2{length(state.toWorld.columns[0]), length(state.toWorld.columns[1])} *
                        Vec2{place.width, place.height} * renderer.pixelsPerUnit();
    const Vec2 reach = kSmoothingReach * texels / pixels + 1.0f;
    const Vec2 corner = glm::min((std::max(_outline.x, _outline.y) + reach) / texels, 0.5f);
    const Vec2 edge = glm::min((_outline.x + reach) / texels, corner);
    const auto xs = cutsAcross(edge.x, corner.x, place.width);
    const auto ys = cutsAcross(edge.y, corner.y, place.height);

    // Between the cuts with these numbers; the texture follows the quad as it would whole.
    const auto submitPart = [&](int left, int bottom, int right, int top) {
        const Rect part{xs[left], ys[bottom], xs[right] - xs[left], ys[top] - ys[bottom]};
        const Vec2 from{part.x / place.width, part.y / place.height};
        const Vec2 to{part.right() / place.width, part.top() / place.height};
        const Rect sourcePart{source.x + from.x * source.width, source.y + (1 - to.y) * source.height,
                              (to.x - from.x) * source.width, (to.y - from.y) * source.height};
        renderer.submit(paint, state.toWorld, part, sourcePart);
    };
    submitPart(0, 0, 2, 2);
    submitPart(3, 0, 5, 2);
    submitPart(0, 3, 2, 5);
    submitPart(3, 3, 5, 5);
    submitPart(2, 0, 3, 1);
    submitPart(2, 4, 3, 5);
    submitPart(0, 2, 1, 3);
    submitPart(4, 2, 5, 3);
}

} // namespace engine

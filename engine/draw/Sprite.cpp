#include "engine/draw/Sprite.h"

#include <set>

#include "engine/core/Log.h"
#include "engine/draw/Renderer.h"
#include "engine/draw/SpriteSheets.h"

namespace engine {

namespace {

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
    renderer.submit(paint, state.toWorld, {0, 0, contentSize().width, contentSize().height}, source);
}

} // namespace engine

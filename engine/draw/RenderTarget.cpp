/*
 * Wraps a framebuffer that draws into a texture, and shows that texture through a child sprite.
 * The constructor ties the three together. Clearing, rendering and taking gathered quads go
 * through the one surface, and each then tells the texture that its pixels have changed.
 */
#include "engine/draw/RenderTarget.h"

#include <algorithm>

#include <GLES2/gl2.h>

#include "engine/draw/Renderer.h"
#include "engine/scene/Director.h"

namespace engine {

RenderTarget::RenderTarget(int width, int height, Mapping mapping)
    : _texture(make<Texture>(std::max(width, 1), std::max(height, 1))) {
    _surface.viewport = _texture->wholeRect();
    _surface.area = mapping == Mapping::WholeView ? visibleSize() : _texture->size();
    glGenFramebuffers(1, &_surface.framebuffer);
    _surface.bind();
    glFramebufferTexture2D(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_TEXTURE_2D, _texture->handle(), 0);
    clear({});

    Node::setContentSize(_texture->size());
    _sprite = Sprite::create(_texture);
    _sprite->setAnchor({0, 0});
    // GL stores the lowest row of the picture first, while texture rectangles count from the top,
    // so the sprite turns it over.
    _sprite->setFlippedY(true);
    Node::addChild(_sprite, 0);
}

RenderTarget::~RenderTarget() {
    if (hasGraphicsContext()) glDeleteFramebuffers(1, &_surface.framebuffer);
}

void RenderTarget::clear(ColorF color) {
    _surface.clear(color);
    _texture->noteNewPixels();
}

void RenderTarget::render(Node& node) {
    Renderer::shared().render(node, _surface);
    _texture->noteNewPixels();
}

void RenderTarget::take(Renderer& renderer, Renderer::Mark from) {
    _surface.clear({});
    _texture->noteDrawnPixels(renderer.drawInto(from, _surface));
}

Image RenderTarget::readPixels() const { return _surface.read(); }

void RenderTarget::savePng(const std::string& path, std::function<void(bool saved)> done) {
    // The pixels are read here, during the call; only the writing waits for the posted task.
    Director::shared().post([image = readPixels(), path, done = std::move(done)] {
        const bool saved = image.savePng(path);
        if (done) done(saved);
    });
}

} // namespace engine

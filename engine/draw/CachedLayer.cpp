#include "engine/draw/CachedLayer.h"

#include <algorithm>

namespace engine {

namespace {

/// The opacity that `node` passes on to its children.
float opacityPassedOn(const Node* node) {
    if (!node || !node->cascadesOpacity()) return 1;
    return opacityPassedOn(node->parent()) * static_cast<float>(node->opacity()) / kOpaque;
}

} // namespace

CachedPart::~CachedPart() {
    if (_layer) _layer->exclude(this);
}

void CachedPart::drawTree(Renderer& renderer, const DrawState& state) {
    if (!_layer) Node::drawTree(renderer, state);
}

void CachedPart::drawForLayer(Renderer& renderer) {
    if (!isOnStage()) return;
    for (const Node* node = this; node; node = node->parent()) {
        if (!node->isVisible()) return;
    }
    const float opacity = opacityPassedOn(parent()) * static_cast<float>(this->opacity()) / kOpaque;
    Node::drawTree(renderer, {worldTransform(), opacity});
}

CachedLayer::~CachedLayer() {
    for (CachedPart* part : _parts) part->_layer = nullptr;
}

void CachedLayer::include(CachedPart* part) {
    if (part->_layer == this) return;
    if (part->_layer) part->_layer->exclude(part);
    part->_layer = this;
    _parts.push_back(part);
}

void CachedLayer::exclude(CachedPart* part) {
    if (part->_layer != this) return;
    part->_layer = nullptr;
    std::erase(_parts, part);
}

void CachedLayer::drawTree(Renderer& renderer, const DrawState& state) {
    const Renderer::Mark from = renderer.mark();
    drawContent(renderer, state);
    for (CachedPart* part : _parts) part->drawForLayer(renderer);
    renderer.keepTogether(from, globalZ());
    if (!renderer.drawsWindow()) return;

    const Size pixels = renderer.windowPixels();
    const bool fits = _picture && _picture->texture()->size() == pixels;
    if (fits && renderer.shows(from, _pictureLook)) {
        renderer.drop(from);
        showPicture(renderer);
        _shownPicture = true;
        return;
    }
    // A change after a still frame is drawn into the picture at once, as it may well be the only one for a while. A
    // change on the next frame as well is drawn directly until a frame shows what the last one did.
    if (_shownPicture || renderer.shows(from, _lastLook)) {
        if (!fits) {
            _picture = make<RenderTarget>(static_cast<int>(pixels.width), static_cast<int>(pixels.height),
                                          RenderTarget::Mapping::WholeView);
            // It is shown pixel for pixel, which is cheaper to sample without a filter, and looks the same.
            _picture->texture()->setFilter(Filter::Nearest);
        }
        renderer.record(from, _pictureLook);
        _lastLook.clear();
        _picture->take(renderer, from);
        showPicture(renderer);
    } else {
        renderer.record(from, _lastLook);
    }
    _shownPicture = false;
}

void CachedLayer::showPicture(Renderer& renderer) const {
    Texture* texture = _picture->texture();
    const Size view = visibleSize();
    // The target holds its picture upside down.
    const Rect upright{0, texture->size().height, texture->size().width, -texture->size().height};
    renderer.submit({.texture = texture, .color = ColorF::from(kWhite), .globalZ = globalZ()}, {},
                    {0, 0, view.width, view.height}, upright);
}

} // namespace engine

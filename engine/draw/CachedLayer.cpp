#include "engine/draw/CachedLayer.h"

#include <algorithm>
#include <utility>

#include "engine/core/Log.h"

namespace engine {

CachedPart::~CachedPart() {
    if (_layer) _layer->exclude(this);
}

void CachedPart::drawTree(Renderer& renderer, const DrawState& state) {
    if (_drawnByLayer || !isHeldIn(renderer)) Node::drawTree(renderer, state);
}

bool CachedPart::isHeldIn(const Renderer& renderer) {
    if (!_layer || !renderer.drawsWindow() || !renderer.reaches(*_layer) || !renderer.reaches(*this)) return false;
    // What a layer on the way or in the part draws, it keeps in its own picture, where this one would not be.
    bool inALayer = false;
    for (const Node* node = parent(); node; node = node->parent())
        inALayer |= dynamic_cast<const CachedLayer*>(node) != nullptr;
    for (const Node* node = _layer; node; node = node->parent()) inALayer |= node == this;
    if (inALayer && !std::exchange(_refused, true)) logLine("A cached part in a cached layer is drawn by its parent");
    return !inALayer;
}

void CachedPart::drawForLayer(Renderer& renderer) {
    _drawnByLayer = true;
    visitInPlace(renderer);
    _drawnByLayer = false;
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
    for (CachedPart* part : _parts) {
        if (part->isHeldIn(renderer)) part->drawForLayer(renderer);
    }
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

#include "engine/draw/CachedLayer.h"

#include <algorithm>
#include <utility>

#include "engine/core/Log.h"

namespace engine {

CachedPart::~CachedPart() {
    if (_layer) _layer->exclude(this);
}

void CachedPart::drawTree(Renderer& renderer, const DrawState& state) {
    const Renderer::Mark from = renderer.mark();
    // Where the layer may hold it, its place in the frame is noted whoever draws it, for the layer to judge by.
    const bool placed = !_drawnByLayer && mayBeHeldIn(renderer);
    if (placed) _held = isHeldIn(renderer);
    if (_drawnByLayer || !placed || !_held) {
        Node::drawTree(renderer, state);
        if (_drawnByLayer || placed) _box = renderer.boxSince(from);
    }
    renderer.keepTogether(from, globalZ(), placed ? &_place : nullptr);
}

bool CachedPart::mayBeHeldIn(const Renderer& renderer) {
    if (!_layer || !renderer.drawsWindow() || !renderer.reaches(*_layer) || !renderer.reaches(*this)) return false;
    // What a layer on the way or in the part draws, it keeps in its own picture, where this one would not be; and where
    // its layer lies in another, the frame cannot tell where the layer's picture is shown. Inside a part, held or not,
    // the part and its layer would stand among what that part draws, which is drawn elsewhere or into a picture when it
    // is held: there, the part goes with what is around it.
    const auto inACache = [](const Node* from) {
        for (const Node* node = from; node; node = node->parent()) {
            if (dynamic_cast<const CachedLayer*>(node) || dynamic_cast<const CachedPart*>(node)) return true;
        }
        return false;
    };
    const bool inside = inACache(parent()) || inACache(_layer->parent());
    if (inside && !std::exchange(_refused, true))
        logLine("A cached part in a cached layer or part is drawn by its parent");
    return !inside;
}

bool CachedPart::judgePlace(const Renderer& renderer) {
    if (!renderer.isNoted(_place) || !renderer.isNoted(_layer->_place)) return false;
    _covered = wouldMoveOverAnything(renderer);
    if (_covered && !std::exchange(_toldCovered, true))
        logLine("A cached part that something drawn between it and its layer overlaps is drawn by its parent");
    return _covered && _held;
}

bool CachedPart::wouldMoveOverAnything(const Renderer& renderer) const {
    // Held, it is drawn right after the layer's children: after all that the frame draws between, and after those
    // children too where its own place comes first.
    const Renderer::Place& layer = _layer->_place;
    const bool comesFirst = _place.sequence < layer.sequence;
    if (comesFirst ? Renderer::overlap(_box, _layer->_contentBox) || renderer.overlapsAny(_place.end, layer.first, _box)
                   : renderer.overlapsAny(layer.end, _place.first, _box))
        return true;
    // The layer holds its parts in the order in which they were included. Where two that overlap have their places the
    // other way round, the later one is drawn there if it comes after the layer, and the earlier one if not. So just
    // one of them goes, and it stays there as long as the other is held.
    bool includedBefore = true;
    for (const CachedPart* other : _layer->_parts) {
        includedBefore &= other != this;
        if (other == this || !other->_held || !renderer.isNoted(other->_place) || !Renderer::overlap(other->_box, _box))
            continue;
        const bool placedBefore = other->_place.sequence < _place.sequence;
        const bool otherComesFirst = other->_place.sequence < layer.sequence;
        if (placedBefore != includedBefore && (placedBefore ? !comesFirst : otherComesFirst)) return true;
    }
    return false;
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
    // The parts come after the children whatever their global Z, as they do where the parts' parents draw them.
    renderer.keepTogether(from, globalZ());
    const Rect content = renderer.boxSince(from);
    const Renderer::Mark held = renderer.mark();
    bool placed = false;
    for (CachedPart* part : _parts) {
        placed |= part->mayBeHeldIn(renderer);
        if (part->isHeldIn(renderer)) part->drawForLayer(renderer);
    }
    renderer.keepTogether(held, globalZ());
    if (!renderer.drawsWindow()) return;

    showOrDraw(renderer, from);
    if (!placed) return;
    _contentBox = content;
    renderer.keepTogether(from, globalZ(), &_place);
    renderer.checkWhenGathered(*this);
}

bool CachedLayer::gatherAgain(const Renderer& renderer) {
    bool again = false;
    for (CachedPart* part : _parts) again |= part->judgePlace(renderer);
    return again;
}

void CachedLayer::showOrDraw(Renderer& renderer, Renderer::Mark from) {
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

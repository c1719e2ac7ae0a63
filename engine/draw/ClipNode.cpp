#include "engine/draw/ClipNode.h"

#include "engine/draw/Renderer.h"

namespace engine {

void ClipNode::drawTree(Renderer& renderer, const DrawState& state) {
    renderer.beginClip(state.toWorld, _stencil);
    Node::drawTree(renderer, state);
    renderer.endClip(globalZ());
}

} // namespace engine

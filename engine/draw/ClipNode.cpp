/*
 * Opens a clip on the stencil, placed by toWorld, around the subtree and closes it at the node's
 * global Z.
 */
#include "engine/draw/ClipNode.h"

#include "engine/draw/Renderer.h"

namespace engine {

void ClipNode::beginTree(Renderer& renderer, const DrawState& state) { renderer.beginClip(state.toWorld, _stencil); }

void ClipNode::endTree(Renderer& renderer) { renderer.endClip(globalZ()); }

} // namespace engine

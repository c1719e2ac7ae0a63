#pragma once

#include <vector>

#include "engine/draw/RenderTarget.h"
#include "engine/draw/Renderer.h"

namespace engine {

class CachedLayer;

/// What a `CachedLayer` draws from elsewhere in the tree: it keeps its place there, so that it moves, fades, hides and
/// is clipped with its parent, but in a frame of the window that draws its layer as well, the layer draws it and its
/// parent does not. Render targets, and frames without its layer, have it drawn by its parent.
///
/// The layer draws it exactly as its parent would, but right after the layer's own children and at the layer's global
/// Z: so nothing drawn between the two may overlap it. A part inside a layer, or around its own, cannot be held so: its
/// parent draws it, and the layer says so once in the log.
class CachedPart : public Node {
public:
    ~CachedPart() override;

protected:
    void drawTree(Renderer& renderer, const DrawState& state) override;

private:
    friend class CachedLayer;

    /// Whether the layer draws it in what `renderer` renders. The same all through one rendering.
    bool isHeldIn(const Renderer& renderer);
    void drawForLayer(Renderer& renderer);

    CachedLayer* _layer = nullptr;
    bool _drawnByLayer = false;
    bool _refused = false;
};

/// Keeps a picture of its children and then its parts, as large as the window, and shows that one layer in their
/// place for as long as they would draw just what they drew into it: the same quads, textures and uniforms.
///
/// A change is drawn into the picture at once, but while they change from frame to frame they are drawn directly, and
/// into a picture again once they have kept still for a frame: it suits what lies under everything that moves, and
/// changes only now and then. Like a clip, it keeps what it draws together at its global Z. Render targets draw its
/// children directly.
class CachedLayer : public Node {
public:
    ~CachedLayer() override;

    /// Takes `part` from the layer that held it.
    void include(CachedPart* part);
    void exclude(CachedPart* part);

protected:
    void drawTree(Renderer& renderer, const DrawState& state) override;
    /// Submits what the picture shows but for the parts: by default the layer itself among its children.
    virtual void drawContent(Renderer& renderer, const DrawState& state) { Node::drawTree(renderer, state); }

private:
    void showPicture(Renderer& renderer) const;

    std::vector<CachedPart*> _parts;
    Ref<RenderTarget> _picture;
    Renderer::Look _pictureLook;
    /// What was drawn directly in the last frame that did.
    Renderer::Look _lastLook;
    /// The last frame showed the picture as it was.
    bool _shownPicture = false;
};

} // namespace engine

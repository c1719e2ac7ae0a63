#pragma once

#include <vector>

#include "engine/draw/RenderTarget.h"
#include "engine/draw/Renderer.h"

namespace engine {

class CachedLayer;

/// What a `CachedLayer` draws from elsewhere in the tree: it keeps its place there, so that it moves, fades, hides and
/// is clipped with its parent, but in a frame of the window that draws its layer as well, the layer draws it and its
/// parent does not. Render targets, and frames without its layer, have it drawn by its parent. Like a clip, it keeps
/// what it draws together at its global Z.
///
/// The layer draws it as its parent would, but right after the layer's own children and at the layer's global Z, and
/// holds it only where that shows just what its parent would. A part inside a layer or another part, around its own
/// layer, or of a layer inside another layer or a part, is never held. Nor is a part in a frame in which something
/// drawn between the layer and the part's own place overlaps it (the layer's children too, where that place comes
/// first), nor one of two overlapping parts that the layer would hold in the other order than their places have: that
/// frame is gathered again with the part drawn by its parent, and so are the frames after it until one shows that the
/// layer could hold it. Where that would go on, as parts that would cover each other in turn can, the frame's last
/// gathering has every part drawn by its parent. Each part says once in the log why its parent draws it.
class CachedPart : public Node {
public:
    ~CachedPart() override;

protected:
    void drawTree(Renderer& renderer, const DrawState& state) override;

private:
    friend class CachedLayer;

    /// Whether the layer may draw it in what `renderer` renders, wherever its place is. The same all through one
    /// rendering.
    bool mayBeHeldIn(const Renderer& renderer);
    /// Whether the layer draws it in what `renderer` renders. The same all through one gathering of a frame.
    bool isHeldIn(const Renderer& renderer) { return mayBeHeldIn(renderer) && !_covered && renderer.mayGatherAgain(); }
    void drawForLayer(Renderer& renderer);
    /// Judges, in a frame as it is gathered, whether the layer could hold the part just as its parent draws it there,
    /// and whether the frame is to be gathered again for that.
    bool judgePlace(const Renderer& renderer);
    bool wouldMoveOverAnything(const Renderer& renderer) const;

    CachedLayer* _layer = nullptr;
    /// Its own place in the frame, where its parent draws it or would.
    Renderer::Place _place;
    /// Around what it draws in the frame.
    Rect _box;
    bool _drawnByLayer = false;
    /// The layer holds it in the frame that is being gathered.
    bool _held = false;
    /// The last frame judged showed that holding it would not look as its parent draws it.
    bool _covered = false;
    bool _refused = false;
    bool _toldCovered = false;
};

/// Keeps a picture of its children and then its parts, as large as the window, and shows that one layer in their
/// place for as long as they would draw just what they drew into it: the same quads, textures and uniforms.
///
/// A change is drawn into the picture at once, but while they change from frame to frame they are drawn directly, and
/// into a picture again once they have kept still for a frame: it suits what lies under everything that moves, and
/// changes only now and then. Like a clip, it keeps what it draws together at its global Z. Render targets draw its
/// children directly.
class CachedLayer : public Node, private Renderer::Check {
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
    friend class CachedPart;

    /// Shows its picture in the frame, or what it draws, and keeps the picture up to date.
    void showOrDraw(Renderer& renderer, Renderer::Mark from);
    void showPicture(Renderer& renderer) const;
    bool gatherAgain(const Renderer& renderer) override;

    std::vector<CachedPart*> _parts;
    Renderer::Place _place;
    /// Around what its own children draw in the frame.
    Rect _contentBox;
    Ref<RenderTarget> _picture;
    Renderer::Look _pictureLook;
    /// What was drawn directly in the last frame that did.
    Renderer::Look _lastLook;
    /// The last frame showed the picture as it was.
    bool _shownPicture = false;
};

} // namespace engine

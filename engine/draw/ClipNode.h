#pragma once

#include "engine/scene/Node.h"

namespace engine {

/// Shows its children only inside a rectangle, and sorts them by global Z among themselves.
class ClipNode : public Node {
public:
    /// In the node's own space. Until it is set, nothing shows.
    void setStencil(Rect rect) { _stencil = rect; }
    Rect stencil() const { return _stencil; }

protected:
    void beginTree(Renderer& renderer, const DrawState& state) override;
    void endTree(Renderer& renderer) override;

private:
    Rect _stencil;
};

} // namespace engine

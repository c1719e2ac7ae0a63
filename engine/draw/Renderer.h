#pragma once

#include "engine/draw/Image.h"
#include "engine/scene/Node.h"

namespace engine {

/// Turns trees of nodes into as few draw calls as their order allows. Needs the window's context.
class Renderer {
public:
    static Renderer& shared();

    /// Starts a black frame in the window, with the view mapped to the pixels of `viewport`.
    void beginFrame(Rect viewport);
    /// Draws `root` and all below it, sorted by global Z, over what is there.
    void render(Node& root);
    /// Lays a colour over the whole view.
    void fill(ColorF color);

    /// The viewport's pixels, as drawn so far.
    Image readFrame();
    /// Since `beginFrame`, not counting what went into render targets.
    int drawCalls() const;
};

} // namespace engine

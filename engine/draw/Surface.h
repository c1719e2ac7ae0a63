#pragma once

#include "engine/core/Geometry.h"
#include "engine/draw/Image.h"

namespace engine {

/// Pixels that can be drawn into: the window's or a render target's.
struct Surface {
    /// 0 is the window.
    unsigned framebuffer = 0;
    Rect viewport;
    /// The part of the world, from its origin, that fills the viewport.
    Size area;

    void bind() const;
    /// Also outside the viewport.
    void clear(ColorF color) const;
    Image read() const;
};

/// Whether GL may still be called. Objects can outlive the window, which takes their GL side with it.
bool hasGraphicsContext();

} // namespace engine

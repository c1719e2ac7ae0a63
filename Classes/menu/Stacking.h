#pragma once

#include <algorithm>

#include "engine/scene/Node.h"

/// Where a stack that grows downwards goes on: below each child of `stack` by that child's own height, and never
/// above `top` + 1.
inline float nextFreeY(const engine::Node& stack, float top) {
    float y = top + 1;
    for (const auto& child : stack.children()) {
        const engine::Rect box = child->boundingBox();
        y = std::min(y, box.y - box.height);
    }
    return y;
}

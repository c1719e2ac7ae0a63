#pragma once

#include "engine/core/Geometry.h"

namespace engine {
class Node;
}

/// Moves nodes by hand, frame by frame, and tests points against them.
class SSprite {
public:
    SSprite() = delete;

    // Each of these takes one step towards `target`, and returns whether that is reached. The length of a move is the
    // sum of its two components.
    static bool move(engine::Node* node, engine::Vec2 target, float step);
    static bool movePoint(engine::Vec2* point, engine::Vec2 target, float step);
    static bool scale(engine::Node* node, float target, float step);
    static bool scaleX(engine::Node* node, float target, float step);
    static bool scaleY(engine::Node* node, float target, float step);
    static bool rotate(engine::Node* node, float target, float step);
    static bool opaqe(engine::Node* node, float target, float step);

    /// Raises the opacity. True only for the step that would overshoot full opacity.
    static bool easeIn(engine::Node* node, float step);

    // These take the node as centred on its position; its edges count as outside.
    static bool pointInSprite(const engine::Node* node, engine::Vec2 point);
    static bool pointInSpriteScaled(const engine::Node* node, engine::Vec2 point, float factor);
};

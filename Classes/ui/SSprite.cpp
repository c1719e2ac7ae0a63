/*
 * Steps a node's position, scale, rotation or opacity towards a target, one call at a time, and
 * tests points against a node's box. No progress is kept between calls: each reads the present
 * value, works out the next and writes it back, so a caller repeats the call until it returns
 * true. Scales, rotation and opaqe share advance, while the two moves divide the step between x
 * and y themselves.
 */
#include "ui/SSprite.h"

#include <cmath>

#include "engine/scene/Node.h"
#include "services/Saturate.h"
#include "ui/SGeo.h"

using namespace engine;

namespace {

/// A node this close to its target lands on it, whatever the step.
constexpr float kSnapDistance = 1.5f;

// With 30 to go in x and 40 in y this gives 70, so a step of 7 moves by (3, 4).
float blockLength(Vec2 way) { return std::abs(way.x) + std::abs(way.y); }

/// Hands `store` the value one step further on, and returns whether that is the target.
template <class Store>
bool advance(float value, float target, float step, Store store) {
    // Only the local copy changes here; the node gets the value through store.
    const bool reached = SGeo::setFloat(&value, target, step);
    store(value);
    return reached;
}

} // namespace

bool SSprite::move(Node* node, Vec2 target, float step) {
    const Vec2 way = target - node->position();
    const float remaining = blockLength(way);
    // The snap also keeps a remaining length of zero out of the division below.
    const bool arrives = step > remaining || remaining < kSnapDistance;
    node->setPosition(arrives ? target : node->position() + step * way / remaining);
    return arrives;
}

bool SSprite::movePoint(Vec2* point, Vec2 target, float step) {
    const Vec2 way = target - *point;
    const float remaining = blockLength(way);
    // Unlike move, this has no snap distance, so zero needs its own test before the division.
    const bool arrives = step >= remaining || remaining == 0;
    *point = arrives ? target : *point + step * way / remaining;
    return arrives;
}

bool SSprite::scale(Node* node, float target, float step) {
    // Progress is measured on the x scale alone, and the result is written to both axes.
    return advance(node->scaleX(), target, step, [node](float value) { node->setScale(value); });
}

bool SSprite::scaleX(Node* node, float target, float step) {
    return advance(node->scaleX(), target, step, [node](float value) { node->setScaleX(value); });
}

bool SSprite::scaleY(Node* node, float target, float step) {
    return advance(node->scaleY(), target, step, [node](float value) { node->setScaleY(value); });
}

bool SSprite::rotate(Node* node, float target, float step) {
    const float now = node->rotation();
    // Past a full turn the fraction goes and whole turns are taken off: 725.5 becomes 5. Negative
    // angles and 360 itself stay as they are.
    const float start = now > 360 ? std::fmod(std::trunc(now), 360.0f) : now;
    return advance(start, target, step, [node](float value) { node->setRotation(value); });
}

bool SSprite::opaqe(Node* node, float target, float step) {
    return advance(static_cast<float>(node->opacity()), target, step,
                   [node](float value) { node->setOpacity(saturatingCast(value)); });
}

bool SSprite::easeIn(Node* node, float step) {
    if (node->opacity() >= kOpaque) return false;
    const float raised = static_cast<float>(node->opacity()) + step;
    // A step that lands exactly on kOpaque returns false, and so does each call after it.
    const bool overshoots = raised > kOpaque;
    node->setOpacity(overshoots ? kOpaque : saturatingCast(raised));
    return overshoots;
}

bool SSprite::pointInSprite(const Node* node, Vec2 point) { return pointInSpriteScaled(node, point, 1); }

bool SSprite::pointInSpriteScaled(const Node* node, Vec2 point, float factor) {
    // Half the box on each axis, times the factor: a 100 by 60 box at 1.5 reaches 75 and 45 from
    // the centre.
    const Vec2 reach = factor * node->boundingBox().size().centre();
    const Vec2 offset = point - node->position();
    return std::abs(offset.x) < reach.x && std::abs(offset.y) < reach.y;
}

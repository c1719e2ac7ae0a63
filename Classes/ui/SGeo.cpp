/*
 * Stateless helpers for distances, angles and stepwise approach; the angle functions drop
 * fractions of a degree, except setRotation, which steps through setFloat.
 */
#include "ui/SGeo.h"

#include <algorithm>
#include <cmath>
#include <numbers>

using namespace engine;

namespace {

constexpr float kFullTurn = 360;
constexpr float kHalfTurn = 180;

/// Whole degrees within one turn, keeping the sign.
float wholeDegrees(float angle) { return std::fmod(std::trunc(angle), kFullTurn); }

} // namespace

float SGeo::getDistanceBetweenPointAndLine(Vec2 point, Vec2 start, Vec2 end) {
    const Vec2 along = end - start;
    const float lengthSquared = glm::dot(along, along);
    // A segment of no length is a point, and would divide by zero below.
    if (lengthSquared == 0) return distance(point, end);
    // Clamping keeps the nearest point between the two ends.
    const float t = std::clamp(glm::dot(point - start, along) / lengthSquared, 0.0f, 1.0f);
    return distance(point, start + t * along);
}

float SGeo::getDif(float a, float b) { return std::abs(a - b); }

float SGeo::angleFromVec_radian(int x, int y) { return std::atan2(static_cast<float>(y), static_cast<float>(x)); }

float SGeo::angleFromVec_degree(int x, int y) {
    return angleFromVec_radian(x, y) / std::numbers::pi_v<float> * kHalfTurn;
}

float SGeo::interRotate(float from, float to, float t) {
    const float start = wholeDegrees(from);
    float arc = wholeDegrees(wholeDegrees(to) - start + kHalfTurn) - kHalfTurn;
    // The remainder keeps its sign, which would send 350 to 10 the long way round.
    if (arc < -kHalfTurn) arc += kFullTurn;
    return start + arc * std::min(t, 1.0f);
}

float SGeo::getAngleDif(float a, float b) {
    // For 350 and 10 this is 340, and the other way round gives 20.
    const float apart = wholeDegrees(getDif(a, b));
    return std::min(apart, kFullTurn - apart);
}

bool SGeo::setFloat(float* value, float target, float step) {
    // A last step that would overshoot lands exactly on the target.
    const bool arrives = getDif(*value, target) <= step || *value == target;
    const float direction = target > *value ? 1 : -1;
    *value = arrives ? target : *value + direction * step;
    return arrives;
}

bool SGeo::setRotation(float* angle, float target, float step) {
    // With no step it reports false, even when the angle is already there.
    if (step == 0) return false;
    if (target - *angle > kHalfTurn) *angle += kFullTurn;
    // At 350 with a target of 10, the angle becomes -10 and then climbs through 0. It shifts by
    // one turn at most.
    if (target - *angle < -kHalfTurn) *angle -= kFullTurn;
    return setFloat(angle, target, step);
}

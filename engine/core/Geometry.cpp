/*
 * Carries rectangles through affine maps, and inverts and chains such maps.
 */
#include "engine/core/Geometry.h"

#include <cmath>

#include <glm/common.hpp>

namespace engine {

Rect Transform::apply(const Rect& rect) const {
    const Vec2 centre = apply(rect.centre());
    // The two sides' reaches add up on each axis. A 4 by 2 rectangle under a quarter turn gives
    // (0, 4) + (2, 0), so 2 by 4.
    const Vec2 extent = glm::abs(columns[0] * rect.width) + glm::abs(columns[1] * rect.height);
    return {centre.x - extent.x / 2, centre.y - extent.y / 2, extent.x, extent.y};
}

Transform Transform::inverse() const {
    constexpr float kFarAway = 1e9f;
    const Vec2 x = columns[0];
    const Vec2 y = columns[1];
    const float determinant = x.x * y.y - x.y * y.x;
    if (!std::isnormal(determinant)) return {{Vec2(0), Vec2(0), Vec2(kFarAway)}};

    Transform result{{Vec2(y.y, -x.y) / determinant, Vec2(-y.x, x.x) / determinant, Vec2(0)}};
    // The result has no shift yet, so applying it to the old shift gives just what must be undone.
    result.columns[2] = -result.apply(columns[2]);
    return result;
}

Transform Transform::operator*(const Transform& inner) const {
    const auto turn = [this](Vec2 axis) { return columns[0] * axis.x + columns[1] * axis.y; };
    return {{turn(inner.columns[0]), turn(inner.columns[1]), apply(inner.columns[2])}};
}

} // namespace engine

#pragma once

#include <glm/geometric.hpp>
#include <glm/mat3x2.hpp>
#include <glm/vec2.hpp>

namespace engine {

using Vec2 = glm::vec2;
using glm::distance;
using glm::length;

struct Size {
    float width = 0;
    float height = 0;

    /// The point at these fractions of the width and the height.
    Vec2 at(float x, float y) const { return {x * width, y * height}; }
    Vec2 centre() const { return at(0.5f, 0.5f); }
    float aspect() const { return width / height; }

    bool operator==(const Size&) const = default;
};

struct Rect {
    float x = 0;
    float y = 0;
    float width = 0;
    float height = 0;

    float right() const { return x + width; }
    float top() const { return y + height; }
    Size size() const { return {width, height}; }
    Vec2 centre() const { return {x + width / 2, y + height / 2}; }

    /// The edges count as inside.
    bool contains(Vec2 point) const { return point.x >= x && point.x <= right() && point.y >= y && point.y <= top(); }
    bool overlaps(const Rect& other) const {
        return x < other.right() && other.x < right() && y < other.top() && other.y < top();
    }

    bool operator==(const Rect&) const = default;
};

/// An affine map of the plane.
struct Transform {
    /// The images of the two axes, then that of the origin.
    glm::mat3x2 columns{1};

    Vec2 apply(Vec2 point) const { return columns[0] * point.x + columns[1] * point.y + columns[2]; }
    /// The smallest upright rectangle around the image of `rect`.
    Rect apply(const Rect& rect) const;
    /// Of a map that flattens the plane, one that sends every point far away.
    Transform inverse() const;
    /// First `inner`, then this.
    Transform operator*(const Transform& inner) const;
};

} // namespace engine

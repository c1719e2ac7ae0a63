#pragma once

#include "engine/core/Geometry.h"

/// Arithmetic of distances and angles. Angles are in degrees unless a name says otherwise.
class SGeo {
public:
    SGeo() = delete;

    /// To the nearest point of the segment from `start` to `end`.
    static float getDistanceBetweenPointAndLine(engine::Vec2 point, engine::Vec2 start, engine::Vec2 end);
    static float getDif(float a, float b);

    static float angleFromVec_radian(int x, int y);
    static float angleFromVec_degree(int x, int y);
    /// The angle a fraction `t` of the way along the shorter arc, between whole degrees.
    static float interRotate(float from, float to, float t);
    /// In whole degrees, from 0 to 180.
    static float getAngleDif(float a, float b);

    // Each of these takes one step towards `target`, and returns whether that is reached.
    static bool setFloat(float* value, float target, float step);
    /// Goes the shorter way round.
    static bool setRotation(float* angle, float target, float step);
};

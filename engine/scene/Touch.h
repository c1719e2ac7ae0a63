#pragma once

#include "engine/core/Device.h"
#include "engine/core/Geometry.h"

namespace engine {

/// One event of the finger on the screen. Places are in view coordinates.
struct Touch {
    /// How far a finger may wander from where it came down and still tap.
    static constexpr float kTapInches = 0.05f;

    Vec2 start{0, 0};
    Vec2 previous{0, 0};
    Vec2 location{0, 0};
    /// The furthest that the finger has been from the start so far.
    float reach = 0;
    bool stopped = false;

    /// From where the touch began to where it is.
    Vec2 travel() const { return location - start; }
    /// Whether the finger has stayed close enough to its start all along for the touch to be a tap.
    bool isTap() const { return reach < kTapInches * dotsPerInch(); }
    /// Nobody after the caller hears this event.
    void stopPropagation() { stopped = true; }
};

enum class Key { Back };

/// What a node can listen to.
enum class Input {
    /// `onTouchBegan` and its siblings. Only a node that claims a touch hears the rest of it.
    TouchOneByOne,
    /// `onTouchesBegan` and its siblings, for every touch that no one-by-one listener swallows.
    TouchAllAtOnce,
    Keys,
    Text,
};

} // namespace engine

#pragma once

#include "engine/scene/Action.h"

/// Marks a changed value: a quick swell, and back to `restScale`.
inline engine::Action pulse(float restScale = 1) {
    using engine::scaleTo;
    return sequence(scaleTo(0.1f, 1.1f * restScale), scaleTo(0.05f, 0.95f * restScale), scaleTo(0.01f, restScale));
}

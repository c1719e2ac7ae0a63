#pragma once

#include "engine/scene/Action.h"

/// Marks a changed value: a quick swell, and back to `restScale`.
inline engine::Action pulse(float restScale = 1) {
    using engine::scaleTo;
    return sequence(scaleTo(0.1f, 1.1f * restScale), scaleTo(0.05f, 0.95f * restScale), scaleTo(0.01f, restScale));
}

/// An overlay's entrance: it fades in while it overshoots its full size and settles.
inline engine::Action springUp() {
    using engine::scaleTo;
    return together(engine::fadeIn(0.15f), sequence(scaleTo(0.1f, 1.05f), scaleTo(0.05f, 1)));
}

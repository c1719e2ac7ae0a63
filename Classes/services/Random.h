#pragma once

#include <cstdlib>

#include "engine/core/Clock.h"

/// A number from 0 to `count` - 1. All of the game's chance comes from here, so a seed replays a game.
template <class Integer>
Integer randomBelow(Integer count) {
    return static_cast<Integer>(lrand48() % static_cast<long>(count));
}

inline void seedRandomFromClock() { srand48(engine::Clock::secondsSinceEpoch()); }

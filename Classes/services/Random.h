#pragma once

#include <cstdlib>
#include <vector>

#include "engine/core/Clock.h"

/// A number from 0 to `count` - 1. All of the game's chance comes from here, so a seed replays a game.
template <class Integer>
Integer randomBelow(Integer count) {
    return static_cast<Integer>(lrand48() % static_cast<long>(count));
}

/// Takes one of `items` out and returns it. The others keep their order.
template <class T>
T takeAtRandom(std::vector<T>& items) {
    const auto taken = items.begin() + randomBelow(std::ssize(items));
    const T item = *taken;
    items.erase(taken);
    return item;
}

inline void seedRandomFromClock() { srand48(engine::Clock::secondsSinceEpoch()); }

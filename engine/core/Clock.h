#pragma once

#include <chrono>

namespace engine {

/// The only source of time for the game, so that a script can run it on a simulated clock.
class Clock {
public:
    using TimePoint = std::chrono::system_clock::time_point;

    /// The time of day.
    static TimePoint now();
    static long secondsSinceEpoch();
    static float secondsBetween(TimePoint from, TimePoint to);

    /// The processor time that the calling thread has used.
    static double processorSeconds();

    /// Stops both clocks; from here on only `advance` moves them.
    static void simulate(double secondsSinceEpoch);
    static void advance(double seconds);
};

} // namespace engine

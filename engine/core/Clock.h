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

    /// Seconds of a clock of the wall that never jumps, from some moment before the first call. For how long the
    /// player does something: it goes on while the processor sleeps, and the time of day may be set back.
    static double steadySeconds();
    /// The processor time that the calling thread has used.
    static double processorSeconds();

    /// Stops every clock; from here on only `advance` and `sleep` move them.
    static void simulate(double secondsSinceEpoch);
    /// Time in which the game works all along.
    static void advance(double seconds);
    /// Time in which the processor sleeps, as a phone's does between the frames of a screen at rest.
    static void sleep(double seconds);
};

} // namespace engine

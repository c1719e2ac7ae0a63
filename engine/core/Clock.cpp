/*
 * Answers from the system's clocks until `simulate` is called, and after that from one simulated
 * state shared by all callers. Nothing here switches back to the real clocks.
 */
#include "engine/core/Clock.h"

#include <ctime>
#include <optional>

namespace engine {
namespace {

using Seconds = std::chrono::duration<double>;

// `elapsed` drives both the time of day and the steady clock, `busy` the processor time. After
// `advance(2)` and `sleep(3)`, `elapsed` is 5 and `busy` is 2.
struct Simulation {
    Clock::TimePoint start;
    double elapsed = 0;
    double busy = 0;
};

std::optional<Simulation> simulation;

Clock::TimePoint::duration toTicks(double seconds) {
    // Rounded, as a sum of fractions may lie just below the tick that is meant.
    return std::chrono::round<Clock::TimePoint::duration>(Seconds(seconds));
}

} // namespace

Clock::TimePoint Clock::now() {
    return simulation ? simulation->start + toTicks(simulation->elapsed) : std::chrono::system_clock::now();
}

long Clock::secondsSinceEpoch() { return std::chrono::system_clock::to_time_t(now()); }

float Clock::secondsBetween(TimePoint from, TimePoint to) { return std::chrono::duration<float>(to - from).count(); }

double Clock::steadySeconds() {
    if (simulation) return simulation->elapsed;
    return Seconds(std::chrono::steady_clock::now().time_since_epoch()).count();
}

double Clock::processorSeconds() {
    if (simulation) return simulation->busy;

    // Not the whole process: a software renderer's workers would make a click look like a long hold.
    timespec used{};
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &used);
    return Seconds(std::chrono::seconds(used.tv_sec) + std::chrono::nanoseconds(used.tv_nsec)).count();
}

// A second call starts afresh, with both counts back at 0.
void Clock::simulate(double secondsSinceEpoch) { simulation = Simulation{TimePoint(toTicks(secondsSinceEpoch))}; }

void Clock::advance(double seconds) {
    // Without a simulation, this and `sleep` do nothing and do not wait.
    if (!simulation) return;
    simulation->elapsed += seconds;
    simulation->busy += seconds;
}

void Clock::sleep(double seconds) {
    if (simulation) simulation->elapsed += seconds;
}

} // namespace engine

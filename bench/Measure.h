#pragma once

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <fstream>
#include <vector>

#include <benchmark/benchmark.h>
#include <unistd.h>

/// What the floor and the game measure in the same way. Each benchmark leaves its result in the counter "value".
namespace bench {

inline constexpr int kWidth = 540;
inline constexpr int kHeight = 960;
inline constexpr int kSteadyFrames = 300;

template <class Work>
double millisecondsOf(Work work) {
    const auto start = std::chrono::steady_clock::now();
    work();
    return std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count();
}

/// `frame` runs one frame and returns its milliseconds. The median ignores what other programs do meanwhile.
template <class Frame>
void reportMedian(benchmark::State& state, Frame frame) {
    std::vector<double> times;
    for (auto _ : state) times.push_back(frame());
    std::ranges::sort(times);
    state.counters["value"] = times[times.size() / 2];
}

inline void reportResidentMegabytes(benchmark::State& state) {
    double allPages = 0;
    double residentPages = 0;
    for (auto _ : state) std::ifstream("/proc/self/statm") >> allPages >> residentPages;
    state.counters["value"] = residentPages * getpagesize() / (1024 * 1024);
}

/// Call it once the first frame is finished: whoever started the program stops the clock at the line it prints.
inline void announceFirstFrameAndRun(int argc, char** argv) {
    std::puts("first frame");
    std::fflush(stdout);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
}

} // namespace bench

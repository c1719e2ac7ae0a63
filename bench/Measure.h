#pragma once

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <fstream>
#include <vector>

#include <benchmark/benchmark.h>
#include <sys/resource.h>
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

/// The processor time that all threads of this program have used.
inline double processorMilliseconds() {
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    const auto milliseconds = [](const timeval& time) {
        return 1e3 * static_cast<double>(time.tv_sec) + 1e-3 * static_cast<double>(time.tv_usec);
    };
    return milliseconds(usage.ru_utime) + milliseconds(usage.ru_stime);
}

/// `frame` runs one frame and returns its milliseconds. The median ignores what other programs do meanwhile. The
/// processor time of a frame, in the counter "processor", is the mean over all frames, and counts the renderer's
/// threads.
template <class Frame>
void reportMedian(benchmark::State& state, Frame frame) {
    std::vector<double> times;
    const double processorBefore = processorMilliseconds();
    for (auto _ : state) times.push_back(frame());
    state.counters["processor"] = (processorMilliseconds() - processorBefore) / static_cast<double>(times.size());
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
inline void announceFirstFrame() {
    std::puts("first frame");
    std::fflush(stdout);
}

inline void announceFirstFrameAndRun(int argc, char** argv) {
    announceFirstFrame();
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
}

} // namespace bench

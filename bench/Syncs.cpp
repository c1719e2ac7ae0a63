/*
 * Defines fsync and fdatasync in the program itself, so that calls to them land here, are timed
 * and counted, and go on to the next definition that the dynamic linker finds.
 */
#include "bench/Syncs.h"

#include <algorithm>
#include <utility>

#include <dlfcn.h>

#include "bench/Measure.h"

namespace bench::syncs {
namespace {

/// Only the main thread writes the game's files.
thread_local double milliseconds = 0;
thread_local int count = 0;
thread_local int countSinceTaken = 0;
thread_local int most = 0;

int timed(const char* name, int descriptor) {
    ++count;
    ++countSinceTaken;
    int result = 0;
    milliseconds +=
        millisecondsOf([&] { result = reinterpret_cast<int (*)(int)>(dlsym(RTLD_NEXT, name))(descriptor); });
    return result;
}

} // namespace

double takeMilliseconds() {
    // Closes a stretch: after takes at 2, 5 and 1 syncs, the most is 5.
    most = std::max(most, std::exchange(countSinceTaken, 0));
    return std::exchange(milliseconds, 0);
}

int takeCount() {
    // Dropped without being compared, so these syncs never enter the most.
    countSinceTaken = 0;
    return std::exchange(count, 0);
}

int mostCounted() {
    most = std::max(most, std::exchange(countSinceTaken, 0));
    count = 0;
    return std::exchange(most, 0);
}

} // namespace bench::syncs

extern "C" int fsync(int descriptor) { return bench::syncs::timed("fsync", descriptor); }

extern "C" int fdatasync(int descriptor) { return bench::syncs::timed("fdatasync", descriptor); }

#include "bench/Syncs.h"

#include <utility>

#include <dlfcn.h>

#include "bench/Measure.h"

namespace bench::syncs {
namespace {

/// Only the main thread writes the game's files.
thread_local double milliseconds = 0;

int timed(const char* name, int descriptor) {
    int result = 0;
    milliseconds +=
        millisecondsOf([&] { result = reinterpret_cast<int (*)(int)>(dlsym(RTLD_NEXT, name))(descriptor); });
    return result;
}

} // namespace

double takeMilliseconds() { return std::exchange(milliseconds, 0); }

} // namespace bench::syncs

extern "C" int fsync(int descriptor) { return bench::syncs::timed("fsync", descriptor); }

extern "C" int fdatasync(int descriptor) { return bench::syncs::timed("fdatasync", descriptor); }

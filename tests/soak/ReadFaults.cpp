#include "tests/soak/ReadFaults.h"

#include <cerrno>
#include <filesystem>

#include <dlfcn.h>
#include <unistd.h>

namespace faults {
namespace {

std::filesystem::path spoiled;

} // namespace

void spoilReading(const std::string& path) { spoiled = std::filesystem::weakly_canonical(path); }

} // namespace faults

// What the standard library's file streams and the game's own reads call.
extern "C" ssize_t read(int descriptor, void* bytes, std::size_t count) {
    static auto* real = reinterpret_cast<ssize_t (*)(int, void*, std::size_t)>(dlsym(RTLD_NEXT, "read"));
    if (!faults::spoiled.empty()) {
        std::error_code ignored;
        // A descriptor's number is used again once it is closed, so it is its file that counts.
        if (std::filesystem::read_symlink("/proc/self/fd/" + std::to_string(descriptor), ignored) == faults::spoiled) {
            errno = EIO;
            return -1;
        }
    }
    return real(descriptor, bytes, count);
}

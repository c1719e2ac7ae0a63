/*
 * Defines the C library's open, read and opendir anew, so that calls which reach these definitions
 * fail for one chosen file and otherwise go on to the real function, found with dlsym and
 * RTLD_NEXT. spoilReading sets the file and its fault, and a second call replaces both. Each
 * function answers to one kind of fault alone, and sets errno before it reports the failure.
 */
#include "tests/soak/ReadFaults.h"

#include <cerrno>
#include <cstdarg>
#include <filesystem>

#include <dirent.h>
#include <dlfcn.h>
#include <fcntl.h>
#include <unistd.h>

namespace faults {
namespace {

namespace fs = std::filesystem;

fs::path spoiled;
ReadFault spoiledBy = ReadFault::Broken;

bool isSpoiled(const fs::path& file, ReadFault fault) {
    std::error_code ignored;
    // The bare names are compared first, so that the path is resolved, at the cost of system
    // calls, only for a file that may match.
    return spoiledBy == fault && !spoiled.empty() && file.filename() == spoiled.filename() &&
           fs::weakly_canonical(file, ignored) == spoiled;
}

} // namespace

void spoilReading(const std::string& path, ReadFault fault) {
    spoiled = fs::weakly_canonical(path);
    spoiledBy = fault;
}

} // namespace faults

using namespace faults;

// What the game's own reads call.

extern "C" int open(const char* path, int flags, ...) {
    static auto* real = reinterpret_cast<int (*)(const char*, int, ...)>(dlsym(RTLD_NEXT, "open"));
    mode_t mode = 0;
    // A third argument is there to be read only with these flags. O_TMPFILE is several bits, one
    // of them shared with O_DIRECTORY, so all must match.
    if ((flags & O_CREAT) != 0 || (flags & O_TMPFILE) == O_TMPFILE) {
        va_list arguments;
        va_start(arguments, flags);
        mode = va_arg(arguments, mode_t);
        va_end(arguments);
    }
    if ((flags & O_ACCMODE) == O_RDONLY && isSpoiled(path, ReadFault::Refused)) {
        errno = EACCES;
        return -1;
    }
    return real(path, flags, mode);
}

// The standard library's file streams call this too.
extern "C" ssize_t read(int descriptor, void* bytes, std::size_t count) {
    static auto* real = reinterpret_cast<ssize_t (*)(int, void*, std::size_t)>(dlsym(RTLD_NEXT, "read"));
    std::error_code ignored;
    // A descriptor's number is used again once it is closed, so it is its file that counts.
    if (!spoiled.empty() &&
        isSpoiled(fs::read_symlink("/proc/self/fd/" + std::to_string(descriptor), ignored), ReadFault::Broken)) {
        errno = EIO;
        return -1;
    }
    return real(descriptor, bytes, count);
}

extern "C" DIR* opendir(const char* path) {
    static auto* real = reinterpret_cast<DIR* (*)(const char*)>(dlsym(RTLD_NEXT, "opendir"));
    if (isSpoiled(path, ReadFault::Unlisted)) {
        errno = EACCES;
        return nullptr;
    }
    return real(path);
}

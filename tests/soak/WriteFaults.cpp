#include "tests/soak/WriteFaults.h"

#include <cerrno>
#include <csignal>
#include <cstdio>
#include <filesystem>

#include <dlfcn.h>
#include <sys/uio.h>
#include <unistd.h>

namespace faults {
namespace {

namespace fs = std::filesystem;

/// Other threads write too, but never the game's files.
thread_local bool armed = false;
fs::path watchedFolder;
Kind armedKind = Kind::Kill;
int armedStep = kNever;
std::vector<std::string> stepsTaken;

template <class Function>
Function* real(const char* name) {
    return reinterpret_cast<Function*>(dlsym(RTLD_NEXT, name));
}

/// Counts a step, and tells whether it is to go wrong.
bool strikes(const std::string& verb, const fs::path& file) {
    std::error_code ignored;
    if (!fs::equivalent(file.parent_path(), watchedFolder, ignored)) return false;

    const auto step = std::ssize(stepsTaken);
    stepsTaken.push_back(verb + " " + file.filename().string());
    const bool staysFull = armedKind == Kind::FullDisk && armedStep != kNever && step > armedStep && verb == "write";
    return step == armedStep || staysFull;
}

bool strikesWriteTo(int descriptor) {
    std::error_code ignored;
    return strikes("write", fs::read_symlink("/proc/self/fd/" + std::to_string(descriptor), ignored));
}

int fail() {
    if (armedKind == Kind::Kill) std::raise(SIGKILL);
    errno = ENOSPC;
    return -1;
}

int failHalfWay(int descriptor, const void* bytes, std::size_t count) {
    real<ssize_t(int, const void*, std::size_t)>("write")(descriptor, bytes, count / 2);
    return fail();
}

} // namespace

void arm(const std::string& folder, Kind kind, int step) {
    watchedFolder = folder;
    armedKind = kind;
    armedStep = step;
    stepsTaken.clear();
    armed = true;
}

const std::vector<std::string>& steps() { return stepsTaken; }

} // namespace faults

// What the standard library's file streams call.

using namespace faults;

extern "C" FILE* fopen64(const char* path, const char* mode) {
    if (!armed || mode[0] == 'r' || !strikes("open", path))
        return real<FILE*(const char*, const char*)>("fopen64")(path, mode);
    fail();
    return nullptr;
}

extern "C" ssize_t write(int descriptor, const void* bytes, std::size_t count) {
    if (armed && strikesWriteTo(descriptor)) return failHalfWay(descriptor, bytes, count);
    return real<ssize_t(int, const void*, std::size_t)>("write")(descriptor, bytes, count);
}

extern "C" ssize_t writev(int descriptor, const iovec* pieces, int count) {
    if (armed && strikesWriteTo(descriptor)) {
        return failHalfWay(descriptor, pieces[count - 1].iov_base, pieces[count - 1].iov_len);
    }
    return real<ssize_t(int, const iovec*, int)>("writev")(descriptor, pieces, count);
}

extern "C" int rename(const char* from, const char* to) noexcept {
    return armed && strikes("rename", to) ? fail() : real<int(const char*, const char*)>("rename")(from, to);
}

extern "C" int remove(const char* path) noexcept {
    return armed && strikes("remove", path) ? fail() : real<int(const char*)>("remove")(path);
}

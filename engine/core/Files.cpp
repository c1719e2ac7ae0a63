#include "engine/core/Files.h"

#include <algorithm>
#include <cerrno>
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <set>
#include <vector>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include "engine/core/Log.h"

namespace engine::files {
namespace {

namespace fs = std::filesystem;

fs::path assetRootFolder;
fs::path dataFolder;
std::set<std::string> heldFiles;

/// A file whose write has not landed.
struct Behind {
    std::string path;
    Writer write;
    const void* owner;
};
/// In the order in which they fell behind.
std::vector<Behind> filesBehind;

auto findBehind(const std::string& path) { return std::ranges::find(filesBehind, path, &Behind::path); }

void hold(const std::string& path) {
    const int error = errno;
    logLine("Cannot read " + path + ": " + std::strerror(error) + "; it is kept as it is until the next launch");
    heldFiles.insert(path);
}

/// Closes the file when reading it ends, however it ends.
class Descriptor {
public:
    explicit Descriptor(int descriptor) : _descriptor(descriptor) {}
    Descriptor(const Descriptor&) = delete;
    Descriptor& operator=(const Descriptor&) = delete;
    ~Descriptor() {
        if (_descriptor >= 0) ::close(_descriptor);
    }
    int get() const { return _descriptor; }

private:
    int _descriptor;
};

/// As for any file that the process makes, the umask takes its share.
constexpr mode_t kFileMode = 0666;
/// How many folders that stand in the way of a file are kept aside, each under a name of its own.
constexpr int kMostFoldersAside = 100;

/// A folder where one of our files goes is none of our making. An empty one goes, and one with something in it is
/// kept whole under another name, so that the file can be saved again.
bool clearFolder(const std::string& path) {
    if (::rmdir(path.c_str()) == 0) return true;
    if (errno != ENOTEMPTY && errno != EEXIST) return false;
    // A rename replaces an empty folder, and nothing else that could stand at `aside`.
    std::string aside = path + ".aside";
    for (int number = 2; std::rename(path.c_str(), aside.c_str()) != 0; ++number) {
        if (number > kMostFoldersAside) return false;
        aside = path + ".aside" + std::to_string(number);
    }
    logLine("Moved the folder " + path + " out of the way to " + aside);
    return true;
}

/// A new file of our own at `path`: never one reached through a link, nor one that another process holds open.
int createAlone(const std::string& path) {
    constexpr int kFlags = O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC;
    const int file = ::open(path.c_str(), kFlags, kFileMode);
    if (file >= 0 || errno != EEXIST) return file;

    // What a cut-off write left, or anything else that has taken the name.
    const bool cleared = ::unlink(path.c_str()) == 0 || ((errno == EISDIR || errno == EPERM) && clearFolder(path));
    return cleared ? ::open(path.c_str(), kFlags, kFileMode) : -1;
}

bool writeAll(int file, std::string_view bytes) {
    while (!bytes.empty()) {
        const ssize_t written = ::write(file, bytes.data(), bytes.size());
        if (written < 0 && errno != EINTR) return false;
        if (written > 0) bytes.remove_prefix(static_cast<std::size_t>(written));
    }
    return true;
}

/// Until the folder itself is on the disk, a power cut may undo a rename or a removal in it.
bool syncFolderOf(const std::string& path) {
    const auto folder = fs::path(path).parent_path();
    const int descriptor = ::open(folder.empty() ? "." : folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (descriptor < 0) return false;
    const bool synced = ::fsync(descriptor) == 0;
    ::close(descriptor);
    return synced;
}

bool moveInto(const std::string& temporary, const std::string& path) {
    if (std::rename(temporary.c_str(), path.c_str()) == 0) return true;
    return errno == EISDIR && clearFolder(path) && std::rename(temporary.c_str(), path.c_str()) == 0;
}

} // namespace

void setFolders(const std::string& assetRoot, const std::string& writableFolder) {
    assetRootFolder = assetRoot;
    dataFolder = writableFolder;
}

std::string assetPath(std::string_view name) { return assetRootFolder / name; }

std::string writablePath(std::string_view name) { return dataFolder / name; }

bool exists(const std::string& path) {
    std::error_code ignored;
    return fs::is_regular_file(path, ignored);
}

std::optional<std::string> read(const std::string& path, std::size_t limit) {
    // Not blocking, so that a pipe planted in the file's place cannot stop the launch.
    const Descriptor file(::open(path.c_str(), O_RDONLY | O_CLOEXEC | O_NONBLOCK));
    if (file.get() < 0) {
        // A loop of links can hold no file, as a dangling link holds none: the name is free for the next write.
        if (errno != ENOENT && errno != ENOTDIR && errno != ELOOP) hold(path);
        return std::nullopt;
    }
    struct stat status {};
    if (::fstat(file.get(), &status) != 0) {
        hold(path);
        return std::nullopt;
    }
    // A folder or a device in the file's place is no file of ours, and neither is one too long for what it holds.
    if (!S_ISREG(status.st_mode) || static_cast<std::uintmax_t>(status.st_size) > limit) return std::nullopt;

    // One byte more than the file had, to see whether it has grown since.
    std::string bytes(static_cast<std::size_t>(status.st_size) + 1, '\0');
    std::size_t length = 0;
    while (true) {
        const auto count = ::read(file.get(), bytes.data() + length, bytes.size() - length);
        if (count < 0 && errno == EINTR) continue;
        if (count < 0) {
            hold(path);
            return std::nullopt;
        }
        if (count == 0) break;
        length += static_cast<std::size_t>(count);
        if (length > limit) return std::nullopt;
        if (length == bytes.size()) bytes.resize(std::min(2 * length, limit) + 1);
    }
    bytes.resize(length);
    return bytes;
}

bool isHeld(const std::string& path) { return heldFiles.contains(path); }

std::string readAsset(std::string_view name) {
    auto bytes = read(assetPath(name));
    if (!bytes) logLine("Cannot read " + std::string(name));
    return std::move(bytes).value_or("");
}

Outcome replace(const std::string& path, std::string_view bytes) {
    if (isHeld(path)) return Outcome::Held;
    const std::string temporary = path + ".temp";
    const int file = createAlone(temporary);
    // The data must be on the disk before the rename, or a power cut can leave the new name on an empty file.
    bool written = file >= 0 && writeAll(file, bytes) && ::fsync(file) == 0;
    if (file >= 0 && ::close(file) != 0) written = false;
    if (written && moveInto(temporary, path) && syncFolderOf(path)) return Outcome::Written;

    logLine("Cannot write " + path + ": " + std::strerror(errno));
    if (file >= 0) ::unlink(temporary.c_str());
    return Outcome::Failed;
}

Outcome remove(const std::string& path) {
    if (isHeld(path)) return Outcome::Held;
    if (!exists(path)) return Outcome::Written;
    if (std::remove(path.c_str()) != 0 || !syncFolderOf(path)) {
        logLine("Cannot remove " + path + ": " + std::strerror(errno));
        return Outcome::Failed;
    }
    return Outcome::Written;
}

Outcome write(const std::string& path, const Writer& writer, const void* owner) {
    const Outcome outcome = writer();
    const auto behind = findBehind(path);
    if (landed(outcome)) {
        if (behind != filesBehind.end()) filesBehind.erase(behind);
    } else if (behind != filesBehind.end()) {
        *behind = {path, writer, owner};
    } else {
        filesBehind.push_back({path, writer, owner});
    }
    return outcome;
}

bool isBehind(const std::string& path) { return findBehind(path) != filesBehind.end(); }

bool isOnDisk(const std::string& path) { return !isHeld(path) && !isBehind(path); }

void catchUp() {
    std::vector<std::string> paths;
    for (const auto& behind : filesBehind) {
        if (!isHeld(behind.path)) paths.push_back(behind.path);
    }
    for (const auto& path : paths) {
        // A write may bring another file up to date on its way.
        if (const auto behind = findBehind(path); behind != filesBehind.end())
            write(path, Writer(behind->write), behind->owner);
    }
}

void forget(const void* owner) {
    std::erase_if(filesBehind, [owner](const Behind& behind) { return behind.owner == owner; });
}

} // namespace engine::files

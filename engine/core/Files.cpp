#include "engine/core/Files.h"

#include <algorithm>
#include <cerrno>
#include <cstdint>
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <map>
#include <set>
#include <vector>

#include <dirent.h>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include "engine/core/Bytes.h"
#include "engine/core/Log.h"

namespace engine::files {
namespace {

namespace fs = std::filesystem;

fs::path assetRootFolder;
fs::path dataFolder;
std::set<std::string> heldFiles;

/// A change that waits for the next commit.
struct Change {
    std::string path;
    Content content;
    const void* owner;
};
/// In the order in which they were made.
std::vector<Change> waiting;
int openBatches = 0;

/// What the commits of this run have written, by path: every journal holds all of it, so that the latest one alone
/// brings back every file that the run has changed, however little of the rest the disk had kept.
Journal committed;
/// The files that hold less than the journal, as they could not take their change: until they do, the game reads
/// them from the journal.
std::set<std::string> unapplied;

constexpr int kJournalFormat = 1;
/// Each store takes a few kB; a journal longer than this is none of ours.
constexpr std::size_t kMaxJournalBytes = 16 * 1024 * 1024;
constexpr int kRemoved = 0;
constexpr int kBytes = 1;

auto findWaiting(const std::string& path) { return std::ranges::find(waiting, path, &Change::path); }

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

namespace {

/// The whole regular file, of at most `limit` bytes. A file that is there but cannot be read is held, if `holds`.
std::optional<std::string> readFile(const std::string& path, std::size_t limit, bool holds) {
    const auto fail = [&] {
        if (holds) hold(path);
        return std::nullopt;
    };
    // Not blocking, so that a pipe planted in the file's place cannot stop the launch.
    const Descriptor file(::open(path.c_str(), O_RDONLY | O_CLOEXEC | O_NONBLOCK));
    if (file.get() < 0) {
        // A loop of links can hold no file, as a dangling link holds none: the name is free for the next write.
        if (errno != ENOENT && errno != ENOTDIR && errno != ELOOP) return fail();
        return std::nullopt;
    }
    struct stat status {};
    if (::fstat(file.get(), &status) != 0) return fail();
    // A folder or a device in the file's place is no file of ours, and neither is one too long for what it holds.
    if (!S_ISREG(status.st_mode) || static_cast<std::uintmax_t>(status.st_size) > limit) return std::nullopt;

    // One byte more than the file had, to see whether it has grown since.
    std::string bytes(static_cast<std::size_t>(status.st_size) + 1, '\0');
    std::size_t length = 0;
    while (true) {
        const auto count = ::read(file.get(), bytes.data() + length, bytes.size() - length);
        if (count < 0 && errno == EINTR) continue;
        if (count < 0) return fail();
        if (count == 0) break;
        length += static_cast<std::size_t>(count);
        if (length > limit) return std::nullopt;
        if (length == bytes.size()) bytes.resize(std::min(2 * length, limit) + 1);
    }
    bytes.resize(length);
    return bytes;
}

} // namespace

std::optional<std::string> read(const std::string& path, std::size_t limit) {
    if (unapplied.contains(path)) {
        const auto& content = committed.at(path);
        if (content && content->size() > limit) return std::nullopt;
        return content;
    }
    return readFile(path, limit, true);
}

bool isHeld(const std::string& path) { return heldFiles.contains(path); }

std::string readAsset(std::string_view name) {
    auto bytes = read(assetPath(name));
    if (!bytes) logLine("Cannot read " + std::string(name));
    return std::move(bytes).value_or("");
}

namespace {

/// Puts `bytes` in `path` through a temporary file. Unless `sync`, neither is synced: the journal holds them already.
bool put(const std::string& path, std::string_view bytes, bool sync) {
    const std::string temporary = path + ".temp";
    const int file = createAlone(temporary);
    // The data must be on the disk before the rename, or a power cut can leave the new name on an empty file.
    bool written = file >= 0 && writeAll(file, bytes) && (!sync || ::fsync(file) == 0);
    if (file >= 0 && ::close(file) != 0) written = false;
    if (written && moveInto(temporary, path) && (!sync || syncFolderOf(path))) return true;

    logLine("Cannot write " + path + ": " + std::strerror(errno));
    if (file >= 0) ::unlink(temporary.c_str());
    return false;
}

bool take(const std::string& path, bool sync) {
    if (!exists(path)) return true;
    if (std::remove(path.c_str()) == 0 && (!sync || syncFolderOf(path))) return true;
    logLine("Cannot remove " + path + ": " + std::strerror(errno));
    return false;
}

/// Makes the disk hold `content` at `path`.
bool apply(const std::string& path, const std::optional<std::string>& content, bool sync) {
    return content ? put(path, *content, sync) : take(path, sync);
}

/// Whether the disk holds `content` at `path` already.
bool holds(const std::string& path, const std::optional<std::string>& content) {
    return content ? readFile(path, content->size(), false) == content : !exists(path);
}

/// Syncs what a file holds, unless it is not there.
bool syncFile(const std::string& path) {
    const Descriptor file(::open(path.c_str(), O_RDONLY | O_CLOEXEC | O_NOFOLLOW | O_NONBLOCK));
    return file.get() < 0 || ::fsync(file.get()) == 0;
}

/// Its format, then for each file its name in the writable folder, whether it is there and its bytes.
std::string encodeJournal(const Journal& files) {
    std::string journal;
    bytes::appendNumber(journal, kJournalFormat);
    for (const auto& [path, content] : files) {
        bytes::appendPiece(journal, fs::path(path).filename().string());
        bytes::appendNumber(journal, content ? kBytes : kRemoved);
        bytes::appendPiece(journal, content.value_or(""));
    }
    return journal;
}

/// A name that stays in the writable folder: no folder, no link out of it, nothing hidden.
bool isPlainName(std::string_view name) {
    return !name.empty() && name.front() != '.' && name.find('/') == std::string_view::npos &&
           name.find('\0') == std::string_view::npos;
}

std::string journalPath() { return writablePath(kJournalName); }

/// By path.
std::optional<Journal> readJournal() {
    const auto files = decodeJournal(read(journalPath(), kMaxJournalBytes).value_or(""));
    if (!files) return std::nullopt;
    Journal paths;
    for (const auto& [name, content] : *files) paths[writablePath(name)] = content;
    return paths;
}

} // namespace

std::optional<Journal> decodeJournal(std::string_view journal) {
    if (bytes::takeNumberIfAny<int>(journal) != kJournalFormat) return std::nullopt;
    Journal files;
    while (!journal.empty()) {
        const auto name = bytes::takePiece(journal);
        const auto kind = bytes::takeNumberIfAny<int>(journal);
        const auto content = bytes::takePiece(journal);
        if (!name || !kind || !content || !isPlainName(*name) || (*kind != kBytes && *kind != kRemoved)) {
            return std::nullopt;
        }
        auto& entry = files[std::string(*name)];
        entry.reset();
        if (*kind == kBytes) entry = std::string(*content);
    }
    return files;
}

Outcome replace(const std::string& path, std::string_view bytes) {
    if (isHeld(path)) return Outcome::Held;
    return put(path, bytes, true) ? Outcome::Written : Outcome::Failed;
}

void change(const std::string& path, Content content, const void* owner) {
    if (const auto earlier = findWaiting(path); earlier != waiting.end()) {
        *earlier = {path, std::move(content), owner};
    } else {
        waiting.push_back({path, std::move(content), owner});
    }
    if (openBatches == 0) commit();
}

Outcome commit() {
    Outcome worst = Outcome::Written;
    auto next = committed;
    std::set<std::string> changed;
    for (const auto& change : waiting) {
        if (isHeld(change.path)) {
            worst = Outcome::Held;
            continue;
        }
        auto content = change.content();
        // A file is written only when it changes, on the disk and in what the journal would bring back.
        const auto journaled = committed.find(change.path);
        if ((journaled == committed.end() || journaled->second == content) && holds(change.path, content)) continue;
        next[change.path] = std::move(content);
        changed.insert(change.path);
    }

    // The commit point: once the journal is whole on the disk, so is every change in it.
    if (!changed.empty() && !put(journalPath(), encodeJournal(next), true)) {
        for (const auto& path : changed) logLine("Cannot write " + path + "; it is tried again with the next save");
        return Outcome::Failed;
    }
    committed = std::move(next);
    std::erase_if(waiting, [](const Change& change) { return !isHeld(change.path); });
    // A file that cannot take its change now takes it from the journal at the next launch.
    for (const auto& path : changed) {
        if (apply(path, committed.at(path), false)) {
            unapplied.erase(path);
        } else {
            unapplied.insert(path);
        }
    }
    return worst;
}

Batch::Batch() { ++openBatches; }

Batch::~Batch() {
    if (--openBatches == 0) commit();
}

bool isBatched() { return openBatches > 0; }

bool isBehind(const std::string& path) { return findWaiting(path) != waiting.end(); }

bool isOnDisk(const std::string& path) { return !isHeld(path) && !isBehind(path); }

void forget(const void* owner) {
    std::erase_if(waiting, [owner](const Change& change) { return change.owner == owner; });
}

namespace {

/// Makes the files hold on their own what the journal holds, synced, and removes the journal. Returns whether it could.
bool settle(const Journal& files) {
    unapplied.clear();
    for (const auto& [path, content] : files) {
        if (!(holds(path, content) ? syncFile(path) : apply(path, content, true))) unapplied.insert(path);
    }
    return unapplied.empty() && syncFolderOf(journalPath()) && take(journalPath(), true);
}

} // namespace

void recover() {
    waiting.clear();
    committed.clear();
    unapplied.clear();
    const auto files = readJournal();
    // A journal that cannot be read or is not whole is given up: the files hold the commits before it.
    heldFiles.erase(journalPath());
    // Otherwise the journal stays, and what it holds stands in for the files until a commit has written them.
    if (files && !settle(*files)) committed = *files;
}

void finish() {
    commit();
    if (!committed.empty() && settle(committed)) committed.clear();
}

std::optional<std::vector<std::string>> list(std::string_view prefix) {
    DIR* folder = ::opendir(dataFolder.c_str());
    if (!folder) {
        logLine("Cannot read the folder " + dataFolder.string() + ": " + std::strerror(errno));
        return std::nullopt;
    }
    std::set<std::string> names;
    while (const auto* entry = ::readdir(folder)) {
        const std::string name = entry->d_name;
        if (name.starts_with(prefix) && exists(writablePath(name))) names.insert(name);
    }
    ::closedir(folder);
    // What the files could not take counts as the journal has it.
    for (const auto& path : unapplied) {
        const auto& content = committed.at(path);
        const auto name = fs::path(path).filename().string();
        if (!name.starts_with(prefix)) continue;
        if (content) {
            names.insert(name);
        } else {
            names.erase(name);
        }
    }
    return std::vector(names.begin(), names.end());
}

} // namespace engine::files

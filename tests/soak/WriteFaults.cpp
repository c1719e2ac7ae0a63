/*
 * Takes the place of the C library's calls that write files, counts those in the watched folder as
 * steps, and makes the armed step go wrong. A call first finds the watched name and asks strikes;
 * if it is spared, it runs the real function and tells Disk what has changed. Disk keeps what the
 * process sees beside what has been synced, and cutThePower rebuilds the folder from the latter.
 * The thread that writes must be the one that called arm, since armed is kept for each thread,
 * while the other state is shared without a lock.
 */
#include "tests/soak/WriteFaults.h"

#include <algorithm>
#include <cerrno>
#include <csignal>
#include <cstdarg>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <map>
#include <optional>
#include <set>

#include <dlfcn.h>
#include <fcntl.h>
#include <sys/uio.h>
#include <unistd.h>

#include "engine/core/Files.h"

namespace faults {
namespace {

namespace fs = std::filesystem;

/// What a name in the folder holds, if anything.
using Content = std::optional<std::string>;
using View = std::map<std::string, std::string>;

/// The watched folder as the process sees it, and as its disk holds it.
class Disk {
public:
    // Files found here count as synced, in both bytes and names, so a power cut before any change
    // leaves them as they were.
    void start(const fs::path& folder) {
        *this = {};
        for (const auto& entry : fs::directory_iterator(folder)) {
            // A link that a test plants in a file's place is none of the game's writing, and a power cut leaves it.
            if (entry.is_symlink() || !entry.is_regular_file()) continue;
            std::ifstream in(entry.path(), std::ios::binary);
            const std::string bytes{std::istreambuf_iterator<char>(in), {}};
            _names[entry.path().filename()] = _files.size();
            _files.push_back({bytes, bytes});
        }
        _syncedNames = _names;
    }

    /// A step begins.
    void step(bool isSync) {
        // This is the index of the view pushed next. If step 3 is a rename and step 4 a sync, it
        // stays 3 during the sync, so the folder from before the rename is still accepted. An open
        // as step 5 moves it to 5, and from then on only the renamed file will do.
        if (!isSync) _lastGoingOn = _views.size();
        _views.push_back(seen());
    }

    void opened(const std::string& name, bool truncates) {
        if (!_names.contains(name)) {
            _names[name] = _files.size();
            _files.emplace_back();
        } else if (truncates) {
            // Truncating drops the synced bytes too: a cut before the next sync leaves the file
            // empty, not with its old content.
            _files[_names[name]] = {};
        }
    }
    void wrote(const std::string& name, std::string_view bytes) {
        // Bytes go on the end whatever the descriptor's position, so the model holds for files
        // that are written from start to end.
        if (_names.contains(name)) _files[_names[name]].bytes += bytes;
    }
    void synced(const std::string& name) {
        if (_names.contains(name)) _files[_names[name]].synced = _files[_names[name]].bytes;
    }
    void syncedFolder() { _syncedNames = _names; }
    void renamed(const std::string& from, const std::string& to) {
        if (!_names.contains(from)) return;
        // Only the index moves. The file that `to` named before stays in _files, where
        // _syncedNames may still lead to it.
        _names[to] = _names[from];
        _names.erase(from);
    }
    void removed(const std::string& name) { _names.erase(name); }

    /// What the disk holds after a power cut now.
    View afterPowerCut(bool undoesRenames) const {
        View disk;
        // The flag chooses the names, but the bytes are the synced ones either way. If a.temp is
        // written without a sync and renamed over a, the cut leaves a empty; with the renames
        // undone, a has its old synced bytes again.
        for (const auto& [name, file] : undoesRenames ? _syncedNames : _names) disk[name] = _files[file].synced;
        return disk;
    }

    /// The first file that `disk` holds without its last complete change, as the step that has just begun sees it.
    std::optional<std::string> lostFile(const View& disk, const std::set<std::string>& passedOver) const {
        const std::vector<View> since(_views.begin() + static_cast<std::ptrdiff_t>(_lastGoingOn), _views.end());
        const auto counts = [&](const std::string& name) {
            return !name.ends_with(".temp") && !passedOver.contains(name);
        };
        // This pass catches files that are missing or stale on the disk. The next one catches
        // names that only the disk has, such as a removed file that came back.
        for (const auto& view : since) {
            for (const auto& [name, bytes] : view) {
                if (counts(name) && !heldSince(since, name, find(disk, name))) return name;
            }
        }
        for (const auto& [name, bytes] : disk) {
            if (counts(name) && !heldSince(since, name, bytes)) return name;
        }
        return std::nullopt;
    }

private:
    struct File {
        std::string bytes;
        std::string synced;
    };

    static Content find(const View& view, const std::string& name) {
        const auto entry = view.find(name);
        return entry == view.end() ? Content{} : Content{entry->second};
    }

    // One matching view is enough. Absence counts as content, so a file missing from the disk is
    // accepted if some view lacked it too.
    static bool heldSince(const std::vector<View>& views, const std::string& name, const Content& content) {
        return std::ranges::any_of(views, [&](const View& view) { return find(view, name) == content; });
    }

    View seen() const {
        View view;
        for (const auto& [name, file] : _names) view[name] = _files[file].bytes;
        return view;
    }

    // Entries are only added until the next start, because both name maps hold indexes into this
    // list.
    std::vector<File> _files;
    std::map<std::string, std::size_t> _names;
    std::map<std::string, std::size_t> _syncedNames;
    /// The folder as each step began.
    std::vector<View> _views;
    /// The last step that was not a sync: whatever came before it was complete.
    std::size_t _lastGoingOn = 0;
};

/// Other threads write too, but never the game's files.
thread_local bool armed = false;
fs::path watchedFolder;
Kind armedKind = Kind::Kill;
int armedStep = kNever;
std::string armedName;
std::vector<std::string> stepsTaken;
Disk disk;

template <class Function>
Function* real(const char* name) {
    // RTLD_NEXT searches the objects after this one, which keeps a wrapper from finding itself.
    return reinterpret_cast<Function*>(dlsym(RTLD_NEXT, name));
}

/// The name of `file` when the process is armed and the file lies in the watched folder.
std::optional<std::string> watched(const fs::path& file) {
    std::error_code ignored;
    // Folders are compared by identity, not by spelling, so a relative path or one through a link
    // matches too. An error, such as a folder that does not exist, counts as not watched.
    if (!armed || !fs::equivalent(file.parent_path(), watchedFolder, ignored)) return std::nullopt;
    return file.filename();
}

std::optional<std::string> watchedDescriptor(int descriptor) {
    std::error_code ignored;
    // The link gives the file's present path, so a descriptor still leads to its file after a
    // rename. A pipe's link has no parent folder and is not watched.
    return watched(fs::read_symlink("/proc/self/fd/" + std::to_string(descriptor), ignored));
}

bool isWatchedFolder(int descriptor) {
    std::error_code ignored;
    return armed && fs::equivalent("/proc/self/fd/" + std::to_string(descriptor), watchedFolder, ignored);
}

[[noreturn]] void cutThePower() {
    // Must come first: the removals and writes below go through the wrappers in this file, and
    // would otherwise count as steps and strike again.
    armed = false;
    const View left = disk.afterPowerCut(armedKind == Kind::PowerCutUndoingRenames);
    for (const auto& entry : fs::directory_iterator(watchedFolder)) {
        // A link whose name the disk holds has to go as well, or the stream below would write
        // through it to its target.
        if (!entry.is_symlink() || left.contains(entry.path().filename())) fs::remove(entry);
    }
    for (const auto& [name, bytes] : left) std::ofstream(watchedFolder / name, std::ios::binary) << bytes;

    // The next launch takes from the journal what the commit that it holds wrote, whatever the files have kept of it:
    // only the journal itself has to be whole.
    std::set<std::string> journaled;
    if (const auto journal = left.find(engine::files::kJournalName); journal != left.end()) {
        // A journal that cannot be decoded excuses no file, so every loss is then reported.
        for (const auto& [name, content] :
             engine::files::decodeJournal(journal->second).value_or(engine::files::Journal{})) {
            journaled.insert(name);
        }
    }
    if (const auto lost = disk.lostFile(left, journaled)) {
        std::fprintf(stderr, "A power cut before %s leaves %s without its last complete change\n",
                     stepsTaken.back().c_str(), lost->c_str());
        std::fflush(stderr);
        _exit(EXIT_FAILURE);
    }
    std::raise(SIGKILL);
    std::abort();
}

/// Counts a step, and tells whether it is to go wrong.
bool strikes(const std::string& verb, const std::string& name) {
    // The index is taken before the push, so the first step is 0.
    const auto step = std::ssize(stepsTaken);
    stepsTaken.push_back(verb + " " + name);
    // Fixing the index at the first match keeps later steps of the same name from striking. When
    // armed by index, armedName is empty and matches no step.
    if (armedStep == kNever && stepsTaken.back() == armedName) armedStep = static_cast<int>(step);
    // The view has to be stored before the power is cut, since lostFile judges by the folder as
    // this step finds it.
    disk.step(verb == "sync");
    if (step == armedStep && (armedKind == Kind::PowerCut || armedKind == Kind::PowerCutUndoingRenames)) {
        cutThePower();
    }
    // With step 3 armed, step 3 fails whatever it is, a write at step 5 fails too, and a rename at
    // step 6 succeeds. kNever needs its own test because, being -1, it is below every index.
    const bool staysFull = armedKind == Kind::FullDisk && armedStep != kNever && step > armedStep && verb == "write";
    return step == armedStep || staysFull;
}

// Returns only for the kinds that let the process live; the power cuts have already ended it in
// strikes.
int fail() {
    if (armedKind == Kind::Kill) std::raise(SIGKILL);
    errno = ENOSPC;
    return -1;
}

ssize_t notedWrite(int descriptor, const void* bytes, std::size_t count) {
    const ssize_t written = real<ssize_t(int, const void*, std::size_t)>("write")(descriptor, bytes, count);
    // Only what the real call reports as written is noted, so a short write leaves the model equal
    // to the file.
    if (const auto name = watchedDescriptor(descriptor); name && written > 0) {
        disk.wrote(*name, {static_cast<const char*>(bytes), static_cast<std::size_t>(written)});
    }
    return written;
}

// Of 5 bytes, 2 reach the file and the model before the failure, so the caller is told -1 although
// the file has grown.
int failHalfWay(int descriptor, const void* bytes, std::size_t count) {
    notedWrite(descriptor, bytes, count / 2);
    return fail();
}

int notedSync(int descriptor, const char* function) {
    const auto name = watchedDescriptor(descriptor);
    // A descriptor of the folder itself has no watched name, since watched looks at the parent;
    // its step is called "sync folder".
    const bool isFolder = !name && isWatchedFolder(descriptor);
    if ((name || isFolder) && strikes("sync", name.value_or("folder"))) return fail();

    const int result = real<int(int)>(function)(descriptor);
    if (result == 0 && name) disk.synced(*name);
    if (result == 0 && isFolder) disk.syncedFolder();
    return result;
}

} // namespace

void arm(const std::string& folder, Kind kind, int step) {
    watchedFolder = folder;
    armedKind = kind;
    armedStep = step;
    armedName.clear();
    stepsTaken.clear();
    // An empty folder ends the watch: no path is equivalent to it, so no further step is counted.
    if (!folder.empty()) disk.start(folder);
    armed = true;
}

void arm(const std::string& folder, Kind kind, const std::string& step) {
    arm(folder, kind, kNever);
    // Set after the other overload has run, because that one clears it.
    armedName = step;
}

const std::vector<std::string>& steps() { return stepsTaken; }

} // namespace faults

// What the game's files and the standard library's file streams call.

using namespace faults;

extern "C" FILE* fopen64(const char* path, const char* mode) {
    const auto name = mode[0] != 'r' ? watched(path) : std::nullopt;
    if (name && strikes("open", *name)) {
        fail();
        return nullptr;
    }
    FILE* file = real<FILE*(const char*, const char*)>("fopen64")(path, mode);
    // Only "w" empties a file that exists; "a" keeps its bytes in the model.
    if (name && file) disk.opened(*name, mode[0] == 'w');
    return file;
}

// ReadFaults.cpp defines this function as well, so the two cannot be linked into one executable.
extern "C" int open(const char* path, int flags, ...) {
    va_list arguments;
    va_start(arguments, flags);
    const bool takesMode = (flags & O_CREAT) != 0 || (flags & O_TMPFILE) == O_TMPFILE;
    const mode_t mode = takesMode ? va_arg(arguments, mode_t) : 0;
    va_end(arguments);

    const auto name = (flags & O_ACCMODE) != O_RDONLY ? watched(path) : std::nullopt;
    if (name && strikes("open", *name)) return fail();
    const int descriptor = real<int(const char*, int, ...)>("open")(path, flags, mode);
    if (name && descriptor >= 0) disk.opened(*name, (flags & O_TRUNC) != 0);
    return descriptor;
}

extern "C" ssize_t write(int descriptor, const void* bytes, std::size_t count) {
    if (const auto name = watchedDescriptor(descriptor); name && strikes("write", *name)) {
        return failHalfWay(descriptor, bytes, count);
    }
    return notedWrite(descriptor, bytes, count);
}

extern "C" ssize_t writev(int descriptor, const iovec* pieces, int count) {
    const auto name = watchedDescriptor(descriptor);
    if (name && strikes("write", *name)) {
        return failHalfWay(descriptor, pieces[count - 1].iov_base, pieces[count - 1].iov_len);
    }
    const ssize_t written = real<ssize_t(int, const iovec*, int)>("writev")(descriptor, pieces, count);
    if (name && written > 0) {
        std::size_t left = static_cast<std::size_t>(written);
        // A short write is shared out in order: 7 bytes over pieces of 4 and 6 give 4 from the
        // first and 3 from the second.
        for (int piece = 0; piece < count && left > 0; ++piece) {
            const std::size_t part = std::min(left, pieces[piece].iov_len);
            disk.wrote(*name, {static_cast<const char*>(pieces[piece].iov_base), part});
            left -= part;
        }
    }
    return written;
}

extern "C" int fsync(int descriptor) { return notedSync(descriptor, "fsync"); }

extern "C" int fdatasync(int descriptor) { return notedSync(descriptor, "fdatasync"); }

extern "C" int rename(const char* from, const char* to) noexcept {
    // The target decides whether this is a step, and the step bears its name.
    const auto name = watched(to);
    if (name && strikes("rename", *name)) return fail();

    const int result = real<int(const char*, const char*)>("rename")(from, to);
    if (name && result == 0) disk.renamed(fs::path(from).filename(), *name);
    return result;
}

extern "C" int remove(const char* path) noexcept {
    const auto name = watched(path);
    if (name && strikes("remove", *name)) return fail();

    const int result = real<int(const char*)>("remove")(path);
    if (name && result == 0) disk.removed(*name);
    return result;
}

/// Not a step of its own: it only clears the way for one.
extern "C" int unlink(const char* path) noexcept {
    const int result = real<int(const char*)>("unlink")(path);
    // The name can still be found after the file is gone, because only its parent folder is looked
    // up.
    if (const auto name = watched(path); name && result == 0) disk.removed(*name);
    return result;
}

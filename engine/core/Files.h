#pragma once

#include <cstddef>
#include <functional>
#include <limits>
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

/// The two folders of the application, and whole files in them.
namespace engine::files {

/// `assetRoot` is the folder that holds `assets/`.
void setFolders(const std::string& assetRoot, const std::string& writableFolder);

/// The full path of an asset such as "assets/config/theme.ini". A full path stays as it is.
std::string assetPath(std::string_view name);
std::string writablePath(std::string_view name);

/// Whether there is a regular file at `path`.
bool exists(const std::string& path);
/// The whole file, if it is a regular file of at most `limit` bytes: a longer one is damaged, and counts as missing.
/// A loop of links counts as missing. A file that is there but cannot be read gives nothing too, and is held from then
/// on.
std::optional<std::string> read(const std::string& path, std::size_t limit = std::numeric_limits<std::size_t>::max());
/// Whether reading `path` has failed in this run. Until the next launch, which may read it again, a held file is
/// neither replaced nor removed, so that what it holds is not lost for the defaults that stand in for it.
bool isHeld(const std::string& path);
/// A missing asset is logged and reads as empty.
std::string readAsset(std::string_view name);

/// What became of a write, from the best to the worst, so that the worst of several is the greatest.
enum class Outcome {
    Written,
    /// Not written, as the file is held: it waits for a launch that can read it.
    Held,
    /// Not written: the old file stays, and a later try may do better.
    Failed,
};

/// Whether the disk holds what was written. Nothing else counts as kept: a held file holds what it held before.
constexpr bool landed(Outcome outcome) { return outcome == Outcome::Written; }
/// Whether the write is to be made again in this run. A held one waits for the next launch, which can read the file.
constexpr bool mustRetry(Outcome outcome) { return outcome == Outcome::Failed; }

/// Writes `path` + ".temp", syncs it, renames it to `path` and syncs the folder, so that after a power cut `path`
/// holds the old bytes or the new, whole. Never writes through a link or into another's file; a folder that stands at
/// either name goes when it is empty and is moved aside whole otherwise. A failure is logged and keeps the old file.
/// For a file that is no store of the game's, such as a picture: the stores change through `change`.
[[nodiscard]] Outcome replace(const std::string& path, std::string_view bytes);

/// What a file of the writable folder is to hold: its bytes, or nothing for a file that is to go.
using Content = std::function<std::optional<std::string>()>;

/// `path`, in the writable folder, is to hold what `content` gives when the changes are next written, and a later
/// change of the same file takes this one's place. Without an open `Batch` that is at once. `owner` is the store.
void change(const std::string& path, Content content, const void* owner);
/// Writes every change that waits in one step, the commit: after a kill or a power cut at any moment the disk holds
/// all of them or none, with all that came before. A change of a held file is left out, and waits for the next launch;
/// one that fails is kept for the next commit. Returns the worst outcome.
Outcome commit();
/// While one is open, changes wait for `commit`, so that what belongs together is written together. The last one to
/// close commits.
class Batch {
public:
    Batch();
    ~Batch();
    Batch(const Batch&) = delete;
    Batch& operator=(const Batch&) = delete;
};
/// Whether a `Batch` is open, so that changes wait for the commit that closes it.
bool isBatched();
/// Whether a change of `path` waits for a commit. A held file's waits for the next launch.
bool isBehind(const std::string& path);
/// Whether the disk holds what the game holds of `path`: not while a change waits, nor while the file is held, when
/// the game holds defaults in the place of what the file holds.
bool isOnDisk(const std::string& path);
/// The store goes, and its changes that wait with it.
void forget(const void* owner);
/// Finishes the commit that a kill or a power cut has cut short. Once, at launch, before any store is read.
void recover();
/// At the end of the process: commits what waits, and leaves the files holding it on their own, with no journal.
void finish();

/// What the last commit of a run wrote, as the launch after a kill or a power cut finds it: each file by its name in
/// the writable folder, with its bytes or nothing for one that went.
inline constexpr auto kJournalName = "writes.journal";
using Journal = std::map<std::string, std::optional<std::string>>;
/// Nothing unless `bytes` are a whole journal of plain names.
std::optional<Journal> decodeJournal(std::string_view journal);

/// The names of the regular files in the writable folder that begin with `prefix`, sorted. Nothing when the folder
/// cannot be read.
std::optional<std::vector<std::string>> list(std::string_view prefix);

} // namespace engine::files

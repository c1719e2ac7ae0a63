#pragma once

#include <cstddef>
#include <functional>
#include <limits>
#include <optional>
#include <string>
#include <string_view>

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
[[nodiscard]] Outcome replace(const std::string& path, std::string_view bytes);
/// Also syncs the folder, so that a power cut cannot bring the file back. A file that is not there is as good as
/// removed.
Outcome remove(const std::string& path);

/// Writes the present content of a file.
using Writer = std::function<Outcome()>;
/// Writes `path` through `writer`. Until that is written the file is behind: `catchUp` writes it again, in the order in
/// which the files fell behind, and a file that is behind already keeps its place. `owner` is the store that writes it.
Outcome write(const std::string& path, const Writer& writer, const void* owner);
/// Whether a write of `path` has not landed. A held file's waits for the next launch.
bool isBehind(const std::string& path);
/// Whether the disk holds what the game holds of `path`: not while it is behind, nor while it is held, when the game
/// holds defaults in the place of what the file holds.
bool isOnDisk(const std::string& path);
/// Writes again every file that is behind, but held ones.
void catchUp();
/// The store goes, and what it had still to write with it.
void forget(const void* owner);

} // namespace engine::files

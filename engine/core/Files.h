#pragma once

#include <cstddef>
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

/// Writes `path` + ".temp", syncs it, renames it to `path` and syncs the folder, so that after a power cut `path`
/// holds the old bytes or the new, whole. Never writes through a link or into another's file; a folder that stands at
/// either name goes when it is empty and is moved aside whole otherwise. A failure is logged and keeps the old file.
/// A held file is not written, which counts as a failure.
[[nodiscard]] bool replace(const std::string& path, std::string_view bytes);
/// Also syncs the folder, so that a power cut cannot bring the file back. Leaves a held file alone.
void remove(const std::string& path);

} // namespace engine::files

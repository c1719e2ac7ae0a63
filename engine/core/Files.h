#pragma once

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
std::optional<std::string> read(const std::string& path);
/// A missing asset is logged and reads as empty.
std::string readAsset(std::string_view name);

/// Writes `path` + ".temp" and renames it to `path` once it is complete. A failure is logged and keeps the old file.
[[nodiscard]] bool replace(const std::string& path, std::string_view bytes);
void remove(const std::string& path);

} // namespace engine::files

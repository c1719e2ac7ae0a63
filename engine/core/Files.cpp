#include "engine/core/Files.h"

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <fstream>

#include "engine/core/Log.h"

namespace engine::files {
namespace {

namespace fs = std::filesystem;

fs::path assetRootFolder;
fs::path dataFolder;

bool write(const std::string& path, std::string_view bytes) {
    std::ofstream file(path, std::ios::binary | std::ios::trunc);
    file.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
    file.close();
    return file.good();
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

std::optional<std::string> read(const std::string& path) {
    std::error_code error;
    const auto size = fs::file_size(path, error);
    if (error) return std::nullopt;

    std::string bytes(size, '\0');
    std::ifstream file(path, std::ios::binary);
    if (!file.read(bytes.data(), static_cast<std::streamsize>(size))) return std::nullopt;
    return bytes;
}

std::string readAsset(std::string_view name) {
    auto bytes = read(assetPath(name));
    if (!bytes) logLine("Cannot read " + std::string(name));
    return std::move(bytes).value_or("");
}

bool replace(const std::string& path, std::string_view bytes) {
    const std::string temporary = path + ".temp";
    if (write(temporary, bytes) && std::rename(temporary.c_str(), path.c_str()) == 0) return true;

    logLine("Cannot write " + path + ": " + std::strerror(errno));
    remove(temporary);
    return false;
}

void remove(const std::string& path) {
    if (exists(path) && std::remove(path.c_str()) != 0) logLine("Cannot remove " + path + ": " + std::strerror(errno));
}

} // namespace engine::files

#pragma once

#include <filesystem>
#include <fstream>
#include <string>

/// Turns a scrambled store's text into its bytes, and back.
inline std::string scrambled(std::string text) {
    for (char& byte : text) byte = static_cast<char>(~byte);
    return text;
}

/// While it exists, no file in the folder of `path` can be written or read: a plain file stands where the folder was.
class WriteBlock {
public:
    explicit WriteBlock(const std::string& path)
        : _folder(std::filesystem::path(path).parent_path()), _aside(_folder.string() + ".blocked") {
        std::filesystem::rename(_folder, _aside);
        std::ofstream{_folder};
    }
    ~WriteBlock() {
        std::filesystem::remove(_folder);
        std::filesystem::rename(_aside, _folder);
    }

private:
    std::filesystem::path _folder;
    std::filesystem::path _aside;
};

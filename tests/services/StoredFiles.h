#pragma once

#include <filesystem>
#include <string>

/// Turns a scrambled store's text into its bytes, and back.
inline std::string scrambled(std::string text) {
    for (char& byte : text) byte = static_cast<char>(~byte);
    return text;
}

/// While it exists, the file at `path` cannot be replaced: a folder stands where its temporary file would go.
class WriteBlock {
public:
    explicit WriteBlock(const std::string& path) : _folder(path + ".temp") {
        std::filesystem::create_directory(_folder);
    }
    ~WriteBlock() { std::filesystem::remove(_folder); }

private:
    std::string _folder;
};

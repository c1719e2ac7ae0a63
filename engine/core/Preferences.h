#pragma once

#include <cstddef>
#include <map>
#include <string>

#include "engine/core/Files.h"

namespace engine {

/// The key-value settings store in the writable folder. An absent key reads as false, 0 or the empty text.
class Preferences {
public:
    /// A few dozen keys take a few kB, but a value may be a long text, hence the room. A longer file is damaged.
    static constexpr std::size_t kMaxFileBytes = 1024 * 1024;

    static Preferences& shared();
    explicit Preferences(std::string path);
    ~Preferences();
    Preferences(const Preferences&) = delete;
    Preferences& operator=(const Preferences&) = delete;

    bool getBool(const std::string& key) const;
    int getInt(const std::string& key) const;
    std::string getString(const std::string& key) const;

    void setBool(const std::string& key, bool value);
    void setInt(const std::string& key, int value);
    void setString(const std::string& key, const std::string& value);

    /// Writes the file with the next commit, if anything changed: at once, unless a `files::Batch` is open.
    void flush();
    /// Whether the file is there but could not be read, so that the values stand in for the player's until the next
    /// launch, and are not written.
    bool isHeld() const { return files::isHeld(_path); }

private:
    std::string text() const;

    std::string _path;
    std::map<std::string, std::string> _values;
    bool _changed = false;
};

} // namespace engine

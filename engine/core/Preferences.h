#pragma once

#include <map>
#include <string>

namespace engine {

/// The key-value settings store in the writable folder. An absent key reads as false, 0 or the empty text.
class Preferences {
public:
    static Preferences& shared();
    explicit Preferences(std::string path);

    bool getBool(const std::string& key) const;
    int getInt(const std::string& key) const;
    std::string getString(const std::string& key) const;

    void setBool(const std::string& key, bool value);
    void setInt(const std::string& key, int value);
    void setString(const std::string& key, const std::string& value);

    /// Writes the file if anything changed. After a failure the next call tries again.
    void flush();

private:
    std::string _path;
    std::map<std::string, std::string> _values;
    bool _changed = false;
};

} // namespace engine

#pragma once

#include <map>
#include <string>

namespace vmk {

/// The settings that ship with the application: the section "general" of its configuration file.
class Config {
public:
    static Config& getInstance();

    /// A key that is known already keeps its value, but the title and the version are replaced.
    void parseString(const std::string& text);

    /// Empty for an absent key.
    std::string getValueForKey(const std::string& key) const;
    const std::string& getVersionString() const { return version; }
    const std::string& getAppTitle() const { return appTitle; }

private:
    Config() = default;

    std::string appTitle = "Velmora";
    std::string version = "1.0e";
    std::map<std::string, std::string> values;
};

} // namespace vmk

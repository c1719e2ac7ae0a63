#pragma once

#include <string>

/// The player's choices in the settings store. A change is written at once, unless it says otherwise.
class SettingsManager {
public:
    static SettingsManager& getInstance();

    /// The name last entered at the end of a game.
    std::string getLastName() const;
    void setLastName(const std::string& name);

    float getFloatForKey(const std::string& key) const;
    /// Only the whole part is stored.
    void setFloatForKey(float value, const std::string& key);
    /// Stores every number of the section "general". Always true.
    bool setWithIniString(const std::string& text);

    bool isGameModeUnlocked(const std::string& mode) const;
    void unlockGameMode(const std::string& mode);

    bool isVisualAidOn() const { return visualAidOn; }
    /// With `store` the choice goes into the settings store, to be written with the next change.
    void setVisualAidOn(bool on, bool store);

private:
    SettingsManager() = default;

    bool visualAidOn = false;
};

/*
 * Passes the player's settings through to the shared preferences, flushing after most changes.
 * Numbers are handed in and out as floats but kept as integers, and the unlocked modes are flags
 * under a common key prefix. Only the visual aid also has a copy in memory, which its getter
 * reads.
 */
#include "services/SettingsManager.h"

#include "engine/core/Preferences.h"
#include "services/Saturate.h"
#include "vmk/IniReader.h"

using namespace engine;

namespace {

constexpr auto kLastName = "lastName";
constexpr auto kModeUnlockedPrefix = "gmu_";
constexpr auto kVisualAid = "visualAid";

} // namespace

SettingsManager& SettingsManager::getInstance() {
    static auto* instance = new SettingsManager;
    return *instance;
}

std::string SettingsManager::getLastName() const { return Preferences::shared().getString(kLastName); }

void SettingsManager::setLastName(const std::string& name) {
    Preferences::shared().setString(kLastName, name);
    Preferences::shared().flush();
}

float SettingsManager::getFloatForKey(const std::string& key) const {
    return static_cast<float>(Preferences::shared().getInt(key));
}

void SettingsManager::setFloatForKey(float value, const std::string& key) {
    // Drops the fraction towards zero, so 2.9 is kept as 2 and -2.9 as -2; a NaN is kept as 0.
    Preferences::shared().setInt(key, saturatingCast(value));
    Preferences::shared().flush();
}

bool SettingsManager::setWithIniString(const std::string& text) {
    vmk::IniReader reader;
    reader.loadFromString(text);
    if (const auto* general = reader.getSection("general")) {
        // The keys go in without a prefix, so an entry replaces the setting of the same name.
        // Without the section nothing is stored.
        for (const auto& [key, value] : general->values) setFloatForKey(general->getValueAsFloat(key), key);
    }
    return true;
}

bool SettingsManager::isGameModeUnlocked(const std::string& mode) const {
    return Preferences::shared().getBool(kModeUnlockedPrefix + mode);
}

void SettingsManager::unlockGameMode(const std::string& mode) {
    Preferences::shared().setBool(kModeUnlockedPrefix + mode, true);
    Preferences::shared().flush();
}

void SettingsManager::setVisualAidOn(bool on, bool store) {
    visualAidOn = on;
    // Left without a flush, unlike the other setters.
    if (store) Preferences::shared().setInt(kVisualAid, on ? 1 : 0);
}

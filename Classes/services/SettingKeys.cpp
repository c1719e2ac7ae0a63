/*
 * Raises a flag in the shared preferences, and flushes only when it was not set before.
 */
#include "services/SettingKeys.h"

#include "engine/core/Preferences.h"

bool setting::raiseOnce(const char* key) {
    auto& preferences = engine::Preferences::shared();
    if (preferences.getBool(key)) return false;
    preferences.setBool(key, true);
    preferences.flush();
    return true;
}

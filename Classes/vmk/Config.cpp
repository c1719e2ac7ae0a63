/*
 * Fills one shared set of settings from an ini text and answers lookups from it.
 */
#include "vmk/Config.h"

#include "vmk/IniReader.h"
#include "vmk/Lookup.h"

namespace vmk {

Config& Config::getInstance() {
    static auto* instance = new Config;
    return *instance;
}

void Config::parseString(const std::string& text) {
    IniReader reader;
    reader.loadFromString(text);
    const auto* general = reader.getSection("general");
    if (!general) return;

    // Existing keys are left alone by insert, so the earliest text that sets a key wins.
    values.insert(general->values.begin(), general->values.end());
    appTitle = general->getValue("appTitle");
    version = general->getValue("version");
}

std::string Config::getValueForKey(const std::string& key) const { return lookUp(values, key); }

} // namespace vmk

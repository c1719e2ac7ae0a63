/*
 * Parses colours and answers lookups from the section or file map of the active theme. One shared
 * instance is made on first use and never destroyed.
 */
#include "vmk/Theme.h"

#include "vmk/Lookup.h"

namespace vmk {

Theme::Color::Color(const std::string& text) {
    auto digits = text.substr(text.starts_with('#') ? 1 : 0);
    // Doubles each digit: "0af" becomes "00aaff".
    if (digits.size() == 3) digits = {digits[0], digits[0], digits[1], digits[1], digits[2], digits[2]};
    // Returning here keeps the white defaults, and spares std::stoi text it would throw on.
    if (digits.size() != 6 || digits.find_first_not_of("0123456789abcdefABCDEF") != std::string::npos) return;

    const auto component = [&](std::size_t index) {
        return static_cast<float>(std::stoi(digits.substr(2 * index, 2), nullptr, 16)) / 255;
    };
    r = component(0);
    g = component(1);
    b = component(2);
}

Theme& Theme::getSharedTheme() {
    static auto* instance = new Theme;
    return *instance;
}

Theme::Color Theme::getColorForKey(const std::string& key) const {
    const auto* theme = reader.getSection(activeTheme);
    return theme ? Color(theme->getValue(key)) : Color();
}

std::string Theme::getFileForKey(const std::string& key) const { return lookUp(lookUp(files, activeTheme), key); }

} // namespace vmk

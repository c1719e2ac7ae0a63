/*
 * Looks up theme colours by key and puts text into capitals, keeping no state.
 */
#include "ui/ThemeHelper.h"

#include "vmk/Theme.h"

using namespace engine;

Color ThemeHelper::ThemeColor(const std::string& key) {
    const auto color = vmk::Theme::getSharedTheme().getColorForKey(key);
    // Alpha is dropped here, so a caller that wants one adds it, as UISwitch does.
    return ColorF{color.r, color.g, color.b, color.a}.rgb();
}

std::string ThemeHelper::UppercaseString(const std::string& text) {
    std::string upper = text;
    for (char& letter : upper) {
        if (letter >= 'a' && letter <= 'z') letter = static_cast<char>(letter - 'a' + 'A');
    }
    return upper;
}

/*
 * Trims and replaces in place, and reads numbers without throwing: text without a number gives 0.
 */
#include "vmk/Strings.h"

#include <algorithm>
#include <clocale>
#include <cmath>
#include <cstdlib>
#include <limits>

namespace vmk {
namespace {

// Bytes above 127 fail whether char is signed or not: they are negative or beyond '~'.
bool isGraphic(char character) { return character >= '!' && character <= '~'; }

template <class Narrow, class Wide>
Narrow clampTo(Wide value) {
    using Limits = std::numeric_limits<Narrow>;
    return static_cast<Narrow>(std::clamp<Wide>(value, Limits::lowest(), Limits::max()));
}

} // namespace

std::string& ltrim(std::string& text) {
    text.erase(text.begin(), std::find_if(text.begin(), text.end(), isGraphic));
    return text;
}

std::string& rtrim(std::string& text) {
    // base() is the position just after the last graphic character, or the beginning if there is
    // none, which empties the text.
    text.erase(std::find_if(text.rbegin(), text.rend(), isGraphic).base(), text.end());
    return text;
}

std::string& trim(std::string& text) { return ltrim(rtrim(text)); }

void str_replace(std::string& text, const std::string& from, const std::string& to) {
    // An empty pattern matches everywhere, so the loop would never end.
    if (from.empty()) return;
    for (auto at = text.find(from); at != std::string::npos; at = text.find(from, at + to.size())) {
        text.replace(at, from.size(), to);
    }
}

// "3000000000" fits a long long and is then clamped to 2147483647.
int toInt(const std::string& text) { return clampTo<int>(std::strtoll(text.c_str(), nullptr, 10)); }

double toDouble(const std::string& text) {
    // A Java host switches the process to the user's locale, whose decimal mark may be a comma.
    static const locale_t plainLocale = newlocale(LC_NUMERIC_MASK, "C", nullptr);
    return strtod_l(text.c_str(), nullptr, plainLocale);
}

float toFloat(const std::string& text) {
    const double value = toDouble(text);
    // strtod_l accepts "nan", which a clamp would not bring into range.
    return std::isnan(value) ? 0 : clampTo<float>(value);
}

} // namespace vmk

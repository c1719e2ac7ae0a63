/*
 * Fills one shared table of texts from strings files and answers look-ups from it. Parsing works
 * on a view that shrinks from the front as each entry is taken, so the loop ends at the first
 * entry that isn't whole.
 */
#include "services/Localization.h"

#include <optional>

#include "vmk/Strings.h"

namespace {

/// Removes everything up to and including `mark`, and returns what stood before it.
std::optional<std::string_view> takeUpTo(std::string_view& text, char mark) {
    // Without the mark, the view stays as it was.
    const auto at = text.find(mark);
    if (at == std::string_view::npos) return std::nullopt;
    const auto taken = text.substr(0, at);
    text.remove_prefix(at + 1);
    return taken;
}

std::optional<std::string_view> takeQuoted(std::string_view& text) {
    // The first call drops everything through the opening quote, the second returns what stands
    // before the closing one.
    return takeUpTo(text, '"') ? takeUpTo(text, '"') : std::nullopt;
}

} // namespace

void Localization::addStrings(const std::string& text) {
    const auto unescaped = ReplaceAll(text, "\\n", "\n");
    std::string_view rest = unescaped;
    while (parseString(rest, mapKeyLanguage)) {
    }
}

bool Localization::parseString(std::string_view& text, Table& table) {
    const auto key = takeQuoted(text);
    if (!key || !takeUpTo(text, '=')) return false;
    const auto value = takeQuoted(text);
    if (!value) return false;
    table.emplace(*key, *value);
    return true;
}

std::string Localization::get(const std::string& key) {
    // An unknown key gets an empty entry here, which the emplace in parseString later leaves
    // alone.
    const auto& text = mapKeyLanguage[key];
    return text.empty() ? key : text;
}

std::string ReplaceAll(std::string text, const std::string& from, const std::string& to) {
    vmk::str_replace(text, from, to);
    return text;
}

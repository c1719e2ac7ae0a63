#pragma once

#include <map>
#include <string>
#include <string_view>

/// The texts that the player reads, by key.
class Localization {
public:
    using Table = std::map<std::string, std::string>;

    /// Adds the entries of a strings file, up to the first broken one. The first definition of a key wins.
    static void addStrings(const std::string& text);
    /// Moves the first `"key" = "text"` from the front of `text` into `table`. False when there is no whole entry.
    static bool parseString(std::string_view& text, Table& table);

    /// The key itself when it has no text. From then on no file can give it one.
    static std::string get(const std::string& key);
    static void clear() { mapKeyLanguage.clear(); }

private:
    static inline Table mapKeyLanguage;
};

/// A copy of `text` with every `from` replaced.
std::string ReplaceAll(std::string text, const std::string& from, const std::string& to);

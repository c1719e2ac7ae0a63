#pragma once

#include <map>
#include <string>

#include "vmk/IniReader.h"

namespace vmk {

/// The colour themes, one to an ini section, of which the active one answers every lookup.
class Theme {
public:
    /// Components from 0 to 1.
    struct Color {
        float r = 1;
        float g = 1;
        float b = 1;
        float a = 1;

        Color() = default;
        Color(float red, float green, float blue, float alpha) : r(red), g(green), b(blue), a(alpha) {}
        /// From RRGGBB or RGB, with or without a "#". Any other text is white.
        explicit Color(const std::string& text);

        bool operator==(const Color&) const = default;
    };

    static Theme& getSharedTheme();

    void loadFromIni(const std::string& text) { reader.loadFromString(text); }
    void setActiveTheme(const std::string& name) { activeTheme = name; }

    /// White for a key that the active theme lacks.
    Color getColorForKey(const std::string& key) const;
    /// Empty for a key that the active theme has no file for.
    std::string getFileForKey(const std::string& key) const;

private:
    Theme() = default;

    std::map<std::string, std::map<std::string, std::string>> files;
    std::string activeTheme;
    IniReader reader;
};

} // namespace vmk

/*
 * Splits an ini text into sections line by line, and looks values up in them as text or as
 * numbers.
 */
#include "vmk/IniReader.h"

#include <algorithm>
#include <sstream>

#include "vmk/Lookup.h"
#include "vmk/Strings.h"

namespace vmk {
namespace {

std::string trimmed(std::string text) { return trim(text); }

} // namespace

std::string IniReader::Section::getValue(const std::string& key) const { return lookUp(values, key); }

int IniReader::Section::getValueAsInt(const std::string& key) const { return toInt(getValue(key)); }

double IniReader::Section::getValueAsDouble(const std::string& key) const { return toDouble(getValue(key)); }

float IniReader::Section::getValueAsFloat(const std::string& key) const { return toFloat(getValue(key)); }

void IniReader::loadFromString(const std::string& text) {
    std::istringstream lines(text);
    Section* current = nullptr;
    for (std::string line; std::getline(lines, line);) {
        // A semicolon starts a comment even inside a value. Without one, find gives npos and the
        // whole line stays.
        line = line.substr(0, line.find(';'));
        const auto bracket = line.find(']');
        const auto equals = line.find('=');

        // A header has to start in the first column. A repeated one opens another section, which
        // getSection does not return.
        if (line.starts_with('[') && bracket != std::string::npos) {
            current = &sections.emplace_back();
            current->name = trimmed(line.substr(1, bracket - 1));
        } else if (current && equals != std::string::npos) {
            // The value starts after the first equals sign, so "a = b=c" gives "b=c". Line breaks
            // are put in after the trimming, so they survive at the ends of a value.
            auto value = trimmed(line.substr(equals + 1));
            str_replace(value, "\\n", "\n");
            // Within a section, the last value of a repeated key wins.
            current->values[trimmed(line.substr(0, equals))] = value;
        }
    }
}

const IniReader::Section* IniReader::getSection(const std::string& name) const {
    const auto found = std::ranges::find(sections, name, &Section::name);
    return found == sections.end() ? nullptr : &*found;
}

} // namespace vmk

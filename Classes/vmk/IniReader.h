#pragma once

#include <deque>
#include <map>
#include <string>

namespace vmk {

/// Turns the text of an ini file into named sections of keys and values. Lines that it cannot read are skipped.
class IniReader {
public:
    struct Section {
        std::string name;
        std::map<std::string, std::string> values;

        // An absent key reads as the empty text, or as 0.
        std::string getValue(const std::string& key) const;
        int getValueAsInt(const std::string& key) const;
        double getValueAsDouble(const std::string& key) const;
        float getValueAsFloat(const std::string& key) const;
    };

    /// Appends the sections of `text`.
    void loadFromString(const std::string& text);

    /// The first section of that name, or null.
    const Section* getSection(const std::string& name) const;
    /// In the order of their headers.
    const std::deque<Section>& getSections() const { return sections; }

private:
    std::deque<Section> sections;
};

} // namespace vmk

/*
 * Loads a flat XML list of keys and values into a map, serves typed reads and writes from it, and
 * hands changes to the files module. Values are kept as text, and the typed accessors convert on
 * the way. Setters touch only memory; `flush` registers a callback that builds the XML when the
 * change is written, so values set before then go along.
 */
#include "engine/core/Preferences.h"

#include <charconv>
#include <utility>

#include <tinyxml2.h>

#include "engine/core/Files.h"
#include "engine/core/Log.h"

namespace engine {

Preferences& Preferences::shared() {
    // The path is fixed at the first call, so the folders must be set before it.
    static auto* preferences = new Preferences(files::writablePath("settings.xml"));
    return *preferences;
}

Preferences::Preferences(std::string path) : _path(std::move(path)) {
    const auto text = files::read(_path, kMaxFileBytes);
    if (!text) return;

    tinyxml2::XMLDocument document;
    if (document.Parse(text->data(), text->size()) != tinyxml2::XML_SUCCESS || !document.RootElement()) {
        logLine("The settings in " + _path + " are damaged");
        return;
    }
    for (auto* entry = document.RootElement()->FirstChildElement(); entry; entry = entry->NextSiblingElement()) {
        const char* key = entry->Attribute("key");
        const char* value = entry->Attribute("value");
        // An entry that lacks either attribute is skipped, and of two with the same key the later
        // wins.
        if (key && value) _values[key] = value;
    }
}

// A waiting change calls back into this object, so it must not outlive it.
Preferences::~Preferences() { files::forget(this); }

bool Preferences::getBool(const std::string& key) const { return getString(key) == "true"; }

int Preferences::getInt(const std::string& key) const {
    const std::string text = getString(key);
    int value = 0;
    // On failure the value stays 0, also for a number too large for an int. Parsing stops at the
    // first other character: "12px" gives 12.
    std::from_chars(text.data(), text.data() + text.size(), value);
    return value;
}

std::string Preferences::getString(const std::string& key) const {
    const auto entry = _values.find(key);
    return entry == _values.end() ? "" : entry->second;
}

void Preferences::setBool(const std::string& key, bool value) { setString(key, value ? "true" : "false"); }

void Preferences::setInt(const std::string& key, int value) { setString(key, std::to_string(value)); }

void Preferences::setString(const std::string& key, const std::string& value) {
    // An absent key reads as empty, so setting it to the empty text adds no entry.
    if (getString(key) == value) return;
    _values[key] = value;
    _changed = true;
}

void Preferences::flush() {
    if (std::exchange(_changed, false)) {
        files::change(
            _path, [this] { return text(); }, this);
    } else if (files::isBehind(_path) && !files::isBatched()) {
        // Nothing is new, but an earlier change still waits, so it is tried again.
        files::commit();
    }
}

std::string Preferences::text() const {
    tinyxml2::XMLPrinter printer;
    printer.OpenElement("settings");
    for (const auto& [key, value] : _values) {
        printer.OpenElement("setting");
        printer.PushAttribute("key", key.c_str());
        printer.PushAttribute("value", value.c_str());
        printer.CloseElement();
    }
    printer.CloseElement();
    return printer.CStr();
}

} // namespace engine

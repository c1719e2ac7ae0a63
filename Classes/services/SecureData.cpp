/*
 * Keeps named flags and integers in two maps that mirror one scrambled XML file. The constructor
 * loads the file, and a setter that really changes a value passes through assign to save, which
 * hands the file layer a callback that builds the text. The rescue packages are an ordinary
 * integer entry, and the reasons already paid for are flags beside it, so both travel in the same
 * file.
 */
#include "services/SecureData.h"

#include <algorithm>

#include <tinyxml2.h>

#include "engine/core/Files.h"
#include "services/Saturate.h"
#include "vmk/Lookup.h"
#include "vmk/Strings.h"
#include "vmk/Xml.h"

using namespace engine;

namespace {

constexpr auto kRescuePackages = "nrbofrp";
/// Before the reason for which packages have been paid.
constexpr auto kPaidPrefix = "paid_";

/// No UTF-8 text holds this byte, so none scrambles to a zero byte.
constexpr unsigned char kScrambleKey = 0xFF;

/// Its own inverse.
std::string scramble(std::string bytes) {
    // Subtracting from 255 flips every bit: 'A' is 65 and becomes 190, and 190 becomes 65 again.
    for (auto& byte : bytes) byte = static_cast<char>(kScrambleKey - byte);
    return bytes;
}

template <class Value>
std::string groupText(const std::string& name, const std::map<std::string, Value>& values) {
    std::string text = "<" + name + ">";
    for (const auto& [key, value] : values) {
        // A flag is written as 1 or 0, which parseFileString turns back with a comparison to zero.
        // Only the key needs escaping, since the value is always a number.
        text += "\n<value v='" + std::to_string(value) + "' k='" + vmk::xml::escaped(key) + "'/>";
    }
    return text + "</" + name + ">";
}

/// Whether the key had another value, or none.
template <class Value>
bool assign(std::map<std::string, Value>& values, const std::string& key, Value value) {
    // try_emplace leaves a present value alone, so the old one can still be compared. A new key
    // counts as a change even when its value is false or 0.
    const auto [entry, isNew] = values.try_emplace(key, value);
    if (!isNew && entry->second == value) return false;
    entry->second = value;
    return true;
}

} // namespace

SecureData& SecureData::getInstance() {
    // Never deleted, so the destructor does not run for this store at exit.
    static auto* instance = new SecureData("sssai.na");
    return *instance;
}

SecureData::SecureData(const std::string& name) : fileName(name) { loadFromFile(name); }

// The callbacks given to files::change hold a pointer to this store and read its maps, so they
// must be dropped before the maps go.
SecureData::~SecureData() { files::forget(this); }

bool SecureData::getBoolForKey(const std::string& key) const { return vmk::lookUp(boolValues, key); }

int SecureData::getIntForKey(const std::string& key) const { return vmk::lookUp(intValues, key); }

void SecureData::setBoolForKey(bool value, const std::string& key) {
    if (assign(boolValues, key, value)) save();
}

void SecureData::setIntForKey(int value, const std::string& key) {
    if (assign(intValues, key, value)) save();
}

// A negative stored count reads as 0, so the next addition starts from 0.
int SecureData::getAmountOfRescuePackages() const { return std::max(getIntForKey(kRescuePackages), 0); }

void SecureData::addRescuePackage(unsigned count) {
    // Both the conversion from unsigned and the sum stop at the largest int instead of wrapping to
    // a negative count.
    setIntForKey(saturatingAdd(getAmountOfRescuePackages(), saturatingCast(count)), kRescuePackages);
}

bool SecureData::addRescuePackageOnce(unsigned count, const std::string& reason) {
    const std::string key = kPaidPrefix + reason;
    if (getBoolForKey(key)) return false;
    // Has to be open before the first setter, because each of the two would otherwise save by
    // itself and the flag could reach the file without its packages.
    const files::Batch oneWrite;
    setBoolForKey(true, key);
    addRescuePackage(count);
    return true;
}

void SecureData::removeRescuePackage() { setIntForKey(std::max(getAmountOfRescuePackages() - 1, 0), kRescuePackages); }

void SecureData::saveToFile(const std::string& name) {
    // The text is built from the maps as they stand when the callback runs, not when it is
    // registered.
    files::change(
        files::writablePath(name),
        [this] {
            return scramble("<values>" + groupText("bool", boolValues) + groupText("integer", intValues) + "</values>");
        },
        this);
}

void SecureData::loadFromFile(const std::string& name) {
    if (const auto bytes = files::read(files::writablePath(name), kMaxFileBytes)) parseFileString(scramble(*bytes));
}

void SecureData::parseFileString(const std::string& text) {
    tinyxml2::XMLDocument document;
    // A text that does not parse leaves both maps as they were.
    if (document.Parse(text.c_str()) != tinyxml2::XML_SUCCESS) return;

    for (const auto* group : vmk::xml::childElements(document.FirstChild())) {
        for (const auto* entry : vmk::xml::childElements(group)) {
            const auto key = vmk::xml::attribute(*entry, "k");
            const int value = vmk::toInt(vmk::xml::attribute(*entry, "v"));
            // A group with any other name is read as integers.
            if (std::string_view(group->Name()) == "bool") {
                boolValues.emplace(key, value != 0);
            } else {
                intValues.emplace(key, value);
            }
        }
    }
}

bool SecureData::isHeld() const { return files::isHeld(files::writablePath(fileName)); }

bool SecureData::isOnDisk() const { return files::isOnDisk(files::writablePath(fileName)); }

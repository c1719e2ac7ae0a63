/*
 * Reads the achievement definitions and the saved progress from XML, and writes the progress in
 * the form that the reader takes. Definitions have to come first, since restore finds achievements
 * by id and drops the state of those it does not know. Both readers set fields directly and not
 * through the setters, so loading posts nothing and asks for no save. They take the children of
 * the document's first node, so a text has to start with its root element, as the written one
 * does.
 */
#include <algorithm>
#include <iostream>
#include <sstream>

#include <tinyxml2.h>

#include "vmk/AchievementController.h"
#include "vmk/Strings.h"
#include "vmk/Xml.h"

using tinyxml2::XMLElement;

namespace vmk {
namespace {

bool isNamed(const XMLElement& element, std::string_view name) { return element.Name() == name; }

bool flag(const XMLElement& element, const char* name) { return toInt(xml::attribute(element, name)) != 0; }

void readText(const XMLElement& element, std::string& text) {
    // GetText gives null for an element without text, and the old text then stays.
    if (element.GetText()) text = element.GetText();
}

} // namespace

bool AchievementController::loadDefinesFromXML(const std::string& text) {
    tinyxml2::XMLDocument document;
    if (document.Parse(text.c_str()) != tinyxml2::XML_SUCCESS) return false;
    for (const auto* element : xml::childElements(document.FirstChild())) {
        if (isNamed(*element, "achievement")) define(*element);
    }
    return true;
}

void AchievementController::define(const XMLElement& definition) {
    const auto id = xml::attribute(definition, "id");
    // The first definition of an id wins. One without an id is refused with the same message.
    if (id.empty() || getAchievementByCommonID(id)) {
        std::cout << "Duplicate of Achievment '" << id << "'in XML file\n";
        return;
    }

    auto& achievement = achievements.emplace_back(id, *this);
    achievement.hidden = flag(definition, "h");
    achievement.vendorBanner = flag(definition, "svb");
    for (const auto* detail : xml::childElements(&definition)) defineDetail(achievement, *detail);
}

void AchievementController::defineDetail(Achievement& achievement, const XMLElement& detail) {
    if (isNamed(detail, "title")) readText(detail, achievement.title);
    if (isNamed(detail, "preInfo")) readText(detail, achievement.preInfo);
    if (isNamed(detail, "postInfo")) readText(detail, achievement.postInfo);

    const auto name = xml::attribute(detail, "name");
    const auto value = xml::attribute(detail, "value");
    // The kinds of element below are all keyed by name, so one without a name ends here.
    if (name.empty()) return;

    // An id for another platform matches no branch and is ignored. If several match this platform,
    // the last one counts.
    if (isNamed(detail, "extern") && name == platform) {
        achievement.vendorID = xml::attribute(detail, "id");
    } else if (isNamed(detail, "reward")) {
        auto& rewards = achievement.rewards;
        // The first value for a name is kept, as emplace does for the infos and counters below.
        if (std::ranges::count(rewards, name, &Achievement::Reward::first) == 0) rewards.emplace_back(name, value);
    } else if (isNamed(detail, "info")) {
        achievement.infos.emplace(name, value);
    } else if (isNamed(detail, "counter") && !value.empty()) {
        achievement.counters.emplace(name, Counter{.target = toFloat(value)});
        // The register starts at 0 and puts the counter into the saved state before its value is
        // ever set.
        registerNamed(name);
    }
}

bool AchievementController::loadStatesFromXML(const std::string& text) {
    tinyxml2::XMLDocument document;
    if (document.Parse(text.c_str()) != tinyxml2::XML_SUCCESS) return false;
    for (const auto* entry : xml::childElements(document.FirstChild())) restore(*entry);
    return true;
}

void AchievementController::restore(const XMLElement& entry) {
    if (isNamed(entry, "achievement")) {
        auto* achievement = getAchievementByCommonID(xml::attribute(entry, "cID"));
        if (!achievement) return;
        achievement->unlocked = flag(entry, "ul");
        achievement->commitedToGameCenter = flag(entry, "ctgc");
        // A saved 1.7 becomes 1 and a negative value 0, which keeps the progress in its range.
        achievement->percentage = std::clamp(toFloat(xml::attribute(entry, "p")), 0.0f, 1.0f);
    } else if (isNamed(entry, "counter") && entry.Attribute("n") && entry.Attribute("v")) {
        // A counter that no definition names is registered as well, so its value is written again
        // at the next save.
        registerNamed(xml::attribute(entry, "n")).counter.value = toFloat(xml::attribute(entry, "v"));
    }
}

std::string AchievementController::getAchievementStates() const {
    std::ostringstream text;
    text << "<achievements>\n";
    for (const auto& achievement : achievements) {
        text << "<achievement cID=\"" << xml::escaped(achievement.commonID) << "\" ul=\"" << achievement.unlocked
             << "\" p=\"" << achievement.percentage << "\" ctgc=\"" << achievement.commitedToGameCenter
             << "\"></achievement>";
    }
    // The values come from the registers and not from the achievements' own copies, which
    // resetState sets to 0.
    for (const auto& entry : counters) {
        text << "<counter n=\"" << xml::escaped(entry.name) << "\" v=\"" << entry.counter.value << "\"/>";
    }
    text << "</achievements>\n";
    return text.str();
}

} // namespace vmk

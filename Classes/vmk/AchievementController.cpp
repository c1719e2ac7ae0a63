/*
 * Spreads counter values to the achievements that listen for them, and sends what changes there to
 * the games service and the delegate. A value is stored in the counter's register and handed to
 * each registered achievement, which works out its progress and calls back into
 * percentageOfAchievementChanged or lockOfAchievementChanged. Those post, notify the delegate and
 * ask for a save, in that order. The lists of listeners start empty, and initCounters fills them.
 */
#include "vmk/AchievementController.h"

#include <algorithm>
#include <iostream>

#include "vmk/GameCenter.h"

namespace vmk {

void AchievementController::unlockAchievement(const std::string& commonID) {
    if (auto* achievement = getAchievementByCommonID(commonID)) achievement->setUnlocked(true);
}

void AchievementController::setValueForCounter(const std::string& name, float value) {
    // The register takes the value first, because updateCountersForName reads it from there. A new
    // name gets a register even when no achievement listens to it.
    registerNamed(name).counter.value = value;
    updateCountersForName(name);
    requestSave();
}

void AchievementController::addValueToCounter(const std::string& name, float amount) {
    setValueForCounter(name, registerNamed(name).counter.value + amount);
}

std::vector<Achievement*> AchievementController::getAchievementsArray(const std::string& excludedInfo) {
    std::vector<Achievement*> listed;
    for (auto& achievement : achievements) {
        if (!achievement.infos.contains(excludedInfo)) listed.push_back(&achievement);
    }
    return listed;
}

Achievement* AchievementController::getAchievementByCommonID(const std::string& commonID) {
    const auto found = std::ranges::find(achievements, commonID, &Achievement::commonID);
    return found == achievements.end() ? nullptr : &*found;
}

Achievement* AchievementController::getAchievementByVendorID(const std::string& vendorID) {
    const auto found = std::ranges::find(achievements, vendorID, &Achievement::vendorID);
    // Achievements without a vendor id hold an empty one, so an empty argument would otherwise
    // match the first of them.
    return vendorID.empty() || found == achievements.end() ? nullptr : &*found;
}

Achievement* AchievementController::create(const std::string& commonID) {
    auto* existing = getAchievementByCommonID(commonID);
    if (!existing) return &achievements.emplace_back(commonID, *this);

    std::cout << "Cannot set create new Achievement '" << commonID
              << "' because it already exists, returning existing one\n";
    return existing;
}

void AchievementController::submitUncommitedAchievements() {
    for (const auto& achievement : achievements) {
        // Progress short of the unlock is posted too, while post passes over achievements without
        // a vendor id.
        if (!achievement.commitedToGameCenter) post(achievement);
    }
}

void AchievementController::resetCommitedAchievements() {
    for (auto& achievement : achievements) achievement.commitedToGameCenter = false;
    requestSave();
}

void AchievementController::resetState() {
    for (auto& achievement : achievements) {
        achievement.setUnlocked(false);
        achievement.resetCounter();
    }
}

void AchievementController::percentageOfAchievementChanged(Achievement* achievement) {
    if (!achievement) return;
    post(*achievement);
    if (delegate) delegate->AchievementProgressChanged(achievement, this);
    requestSave();
}

void AchievementController::lockOfAchievementChanged(Achievement* achievement) {
    if (!achievement) return;
    post(*achievement);
    // An unlock reaches the delegate as two calls, first the unlock and then the progress. A
    // return to locked gives just the second.
    if (delegate && achievement->isUnlocked()) delegate->AchievementUnlocked(achievement, this);
    if (delegate) delegate->AchievementProgressChanged(achievement, this);
    requestSave();
}

void AchievementController::shouldSave(Achievement* achievement) {
    if (achievement) requestSave();
}

// The states have to be loaded by now: unlocked achievements are not registered, and the values
// come from the registers.
void AchievementController::initCounters() {
    for (auto& achievement : achievements) {
        if (achievement.isUnlocked()) continue;
        for (auto& [name, counter] : achievement.counters) {
            registerAchievementForCounter(&achievement, name);
            // Writing the field directly bypasses updateCounters, so nothing is posted or saved
            // here.
            counter.value = registerNamed(name).counter.value;
        }
    }
}

void AchievementController::registerAchievementForCounter(Achievement* achievement, const std::string& name) {
    auto& registered = registerNamed(name).achievements;
    // Repeated calls leave a single registration, so the achievement hears each change once.
    if (std::ranges::find(registered, achievement) == registered.end()) registered.push_back(achievement);
}

void AchievementController::removeAchievementFromCounter(Achievement* achievement, const std::string& name) {
    std::erase(registerNamed(name).achievements, achievement);
}

void AchievementController::updateCountersForName(const std::string& name) {
    const auto& entry = registerNamed(name);
    const auto registered = entry.achievements; // a copy, since the list changes on the way
    for (auto* achievement : registered) {
        achievement->setValueForCounter(entry.counter.value, name);
        // An achievement that was unlocked in another way is still listed until this point. Its
        // other counters drop it when they next change.
        if (achievement->isUnlocked()) removeAchievementFromCounter(achievement, name);
    }
}

AchievementController::CounterRegister& AchievementController::registerNamed(const std::string& name) {
    // A new name gives a null slot, which is filled at once. The pointer stays valid because the
    // deque grows only at its end.
    auto& found = countersByName[name];
    if (!found) found = &counters.emplace_back(CounterRegister{name, {}, {}});
    return *found;
}

void AchievementController::post(const Achievement& achievement) {
    if (gameCenter && !achievement.vendorID.empty()) gameCenter->postAchievement(achievement);
}

void AchievementController::requestSave() {
    if (delegate) delegate->AchievementControllerShouldSave(this);
}

} // namespace vmk

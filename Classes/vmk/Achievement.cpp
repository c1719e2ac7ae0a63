/*
 * Turns counter values and direct calls into an achievement's progress and lock state. A new
 * counter value goes through updateCounters to setPercentage, which hands a full progress on to
 * setUnlocked. These last two tell the controller about real changes alone, so the controller has
 * to outlive the achievement.
 */
#include "vmk/Achievement.h"

#include <algorithm>
#include <iostream>

#include "vmk/AchievementController.h"
#include "vmk/Lookup.h"

namespace vmk {

std::string Achievement::getRewardForName(const std::string& name) const {
    const auto found = std::ranges::find(rewards, name, &Reward::first);
    return found == rewards.end() ? "" : found->second;
}

std::string Achievement::getInfoForName(const std::string& name) const { return lookUp(infos, name); }

Counter Achievement::getCounterForName(const std::string& name) const { return lookUp(counters, name); }

void Achievement::setValueForCounter(float value, const std::string& name) {
    const auto found = counters.find(name);
    if (found == counters.end()) return;
    found->second.value = value;
    updateCounters();
}

void Achievement::updateCounters() {
    // An unlocked achievement stays unlocked when a counter falls. Without counters the mean below
    // would divide by zero.
    if (unlocked || counters.empty()) return;

    // Only the mean is capped, so a counter past its target makes up for one that is behind.
    double sum = 0;
    for (const auto& [name, counter] : counters) {
        // A target of 0 or less counts as met. Values of 15 and 2 against targets of 10 give 1.5 +
        // 0.2, a mean of 0.85.
        sum += counter.target > 0 ? static_cast<double>(counter.value) / counter.target : 1;
    }
    setPercentage(static_cast<float>(std::clamp(sum / static_cast<double>(counters.size()), 0.0, 1.0)));
}

void Achievement::resetCounter() {
    for (auto& [name, counter] : counters) counter.value = 0;
}

void Achievement::setPercentage(float progress) {
    const float previous = std::exchange(percentage, progress);
    if (progress >= 1) {
        setUnlocked(true);
    } else if (progress != previous) {
        controller->percentageOfAchievementChanged(this);
    }
}

void Achievement::setUnlocked(bool flag) {
    // Set before the controller is told, because the controller posts the progress from within
    // that call.
    percentage = flag ? 1 : 0;
    if (std::exchange(unlocked, flag) != flag) controller->lockOfAchievementChanged(this);
}

void Achievement::setCommitedToGameCenter(bool flag) {
    commitedToGameCenter = flag;
    controller->shouldSave(this);
}

void Achievement::testPrint() const {
    std::cout << "Title: " << title << "\nPreInfo: " << preInfo << "\nPosInfo: " << postInfo
              << "\nPercent: " << percentage << "\nUnlocked: " << unlocked << "\nCommonId: " << commonID
              << "\nVendorId: " << vendorID << "\n\n\n";
}

} // namespace vmk

#pragma once

#include <map>
#include <string>
#include <utility>
#include <vector>

namespace vmk {

class AchievementController;

struct Counter {
    float target = 0;
    float value = 0;
};

/// A goal for the player, reached outright or by filling its counters. It reports every change to its controller.
class Achievement {
public:
    /// A name and its value.
    using Reward = std::pair<std::string, std::string>;

    Achievement(std::string id, AchievementController& owner) : commonID(std::move(id)), controller(&owner) {}

    const std::string& getTitle() const { return title; }
    const std::string& getCommonID() const { return commonID; }
    /// The id in the games service; empty when it has none.
    const std::string& getVendorID() const { return vendorID; }
    // The texts for before and after the unlock. Each stands in for the other when that is empty.
    const std::string& getPreInfo() const { return preInfo.empty() ? postInfo : preInfo; }
    const std::string& getPostInfo() const { return postInfo.empty() ? preInfo : postInfo; }

    /// The progress from 0 to 1.
    float getPercentage() const { return unlocked ? 1 : percentage; }
    bool isUnlocked() const { return unlocked; }
    bool isHidden() const { return hidden; }
    bool shouldShowVendorBanner() const { return vendorBanner; }

    const std::vector<Reward>& getRewardsArray() const { return rewards; }
    // An unknown name gives the empty text, or a counter of zeros.
    std::string getRewardForName(const std::string& name) const;
    std::string getInfoForName(const std::string& name) const;
    Counter getCounterForName(const std::string& name) const;

    void setValueForCounter(float value, const std::string& name);
    /// Makes the progress the mean of the counters'.
    void updateCounters();
    void resetCounter();
    /// Unlocks from 1 on.
    void setPercentage(float progress);
    void setUnlocked(bool flag);
    /// Notes whether the games service has confirmed the unlock.
    void setCommitedToGameCenter(bool flag);

    /// Describes the achievement on the standard output.
    void testPrint() const;

private:
    friend class AchievementController;

    std::vector<Reward> rewards;
    std::map<std::string, std::string> infos;
    std::map<std::string, Counter> counters;
    bool hidden = false;
    bool vendorBanner = false;
    bool unlocked = false;
    bool commitedToGameCenter = false;
    float percentage = 0;
    std::string title;
    std::string preInfo;
    std::string postInfo;
    std::string commonID;
    std::string vendorID;
    AchievementController* controller;
};

} // namespace vmk

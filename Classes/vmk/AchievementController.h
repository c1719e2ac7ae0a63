#pragma once

#include <cstddef>
#include <deque>
#include <map>
#include <string>
#include <utility>
#include <vector>

#include "vmk/Achievement.h"

namespace tinyxml2 {
class XMLElement;
}

namespace vmk {

class GameCenter;

class AchievementControllerDelegate {
public:
    virtual void AchievementUnlocked(Achievement* achievement, AchievementController* controller) = 0;
    virtual void AchievementProgressChanged(Achievement* achievement, AchievementController* controller) = 0;
    virtual void AchievementControllerShouldSave(AchievementController* controller) = 0;

protected:
    ~AchievementControllerDelegate() = default;
};

/// Owns the achievements and the counters that feed them, both in the order of their definitions, and passes every
/// change on to the games service and the delegate.
class AchievementController {
public:
    /// The saved state of the game's challenges takes under 2 kB; a longer one is damaged.
    static constexpr std::size_t kMaxStateBytes = 256 * 1024;

    /// `platformName` picks, among an achievement's ids in several games services, the one to post under.
    explicit AchievementController(std::string platformName) : platform(std::move(platformName)) {}
    AchievementController(const AchievementController&) = delete;
    AchievementController& operator=(const AchievementController&) = delete;

    void setDelegate(AchievementControllerDelegate* listener) { delegate = listener; }
    void setGameCenter(GameCenter* bridge) { gameCenter = bridge; }

    // --- Start-up, in this order. A text that does not parse gives false and changes nothing.

    bool loadDefinesFromXML(const std::string& text);
    bool loadStatesFromXML(const std::string& text);
    void completeStartUp() { initCounters(); }

    /// The text that `loadStatesFromXML` reads.
    std::string getAchievementStates() const;

    // --- Play

    void unlockAchievement(const std::string& commonID);
    void setValueForCounter(const std::string& name, float value);
    void addValueToCounter(const std::string& name, float amount);

    /// Leaves out the achievements that have an info named `excludedInfo`.
    std::vector<Achievement*> getAchievementsArray(const std::string& excludedInfo = {});
    // Null when there is none.
    Achievement* getAchievementByCommonID(const std::string& commonID);
    Achievement* getAchievementByVendorID(const std::string& vendorID);

    /// Adds an empty achievement, or returns the one that has this id already.
    Achievement* create(const std::string& commonID);
    /// Posts every achievement that the games service has not confirmed.
    void submitUncommitedAchievements();
    void resetCommitedAchievements();
    /// Locks every achievement at no progress. The counters keep their values.
    void resetState();

    // --- For the achievements

    void percentageOfAchievementChanged(Achievement* achievement);
    void lockOfAchievementChanged(Achievement* achievement);
    void shouldSave(Achievement* achievement);

    // --- Which achievement hears which counter

    /// Registers the locked achievements, and silently gives them the values that the counters have now.
    void initCounters();
    void registerAchievementForCounter(Achievement* achievement, const std::string& name);
    void removeAchievementFromCounter(Achievement* achievement, const std::string& name);
    /// Hands the counter's value to its achievements, and drops those that are unlocked.
    void updateCountersForName(const std::string& name);

private:
    struct CounterRegister {
        std::string name;
        Counter counter;
        std::vector<Achievement*> achievements;
    };

    /// Adds the register when the name is new.
    CounterRegister& registerNamed(const std::string& name);
    void define(const tinyxml2::XMLElement& definition);
    void defineDetail(Achievement& achievement, const tinyxml2::XMLElement& detail);
    void restore(const tinyxml2::XMLElement& entry);
    void post(const Achievement& achievement);
    void requestSave();

    // Deques, because their elements never move.
    std::deque<Achievement> achievements;
    std::deque<CounterRegister> counters;
    std::map<std::string, CounterRegister*, std::less<>> countersByName;
    GameCenter* gameCenter = nullptr;
    AchievementControllerDelegate* delegate = nullptr;
    std::string platform;
};

} // namespace vmk

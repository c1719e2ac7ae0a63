#pragma once

#include <string>

#include "engine/core/Files.h"
#include "vmk/AchievementController.h"

/// Brings the services up at launch, then owns the achievements: it rewards, announces and saves them.
class GameManager final : public vmk::AchievementControllerDelegate {
public:
    static GameManager& getInstance();

    /// Once, before the first scene is built.
    void init();

    vmk::AchievementController& getAC() { return achievementController; }
    /// Writes the achievements' state if it has changed, or if its last write failed. A challenge is not written as
    /// done before its reward is.
    void saveState();
    /// Whether the file holds the achievements' state: not while a change waits, nor while the file is held.
    bool isStateOnDisk() const;
    /// Whether the state waits for a launch that can read its file, or the rewards', which go to the disk before it.
    bool isStateHeld() const;
    /// Writes again whatever could not be written, in every store. At the end of every move and in the background.
    void retryFailedWrites();
    /// Writes the stores that play changes and that do not write each change at once, if they hold a change: the
    /// statistics and the achievements. With every save of a game, before it, so that a game on the disk never holds
    /// a move whose counters are not.
    void saveProgress();

    void AchievementUnlocked(vmk::Achievement* achievement, vmk::AchievementController* controller) override;
    void AchievementProgressChanged(vmk::Achievement* /*achievement*/,
                                    vmk::AchievementController* /*controller*/) override {}
    void AchievementControllerShouldSave(vmk::AchievementController* /*controller*/) override { stateChanged = true; }

private:
    GameManager() = default;
    ~GameManager();

    /// Adds the strings file with this suffix in the device's language, or else in English.
    static void loadLocalizedStrings(const std::string& suffix);
    void initAchievements();
    static void initSound();
    void saveEverything();
    engine::files::Outcome writeState();

    vmk::AchievementController achievementController{"google"};
    bool stateChanged = false;
    /// The achievements' state as last read or written: a save that would write the same is left out.
    std::string storedState;
};

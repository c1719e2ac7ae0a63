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
    /// Writes the achievements' state with the next commit. A challenge is not written as done before its reward is.
    void saveState();
    /// Whether the file holds the achievements' state: not while a change waits, nor while the file is held.
    bool isStateOnDisk() const;
    /// Whether the state waits for a launch that can read its file, or the rewards', which go to the disk with it.
    bool isStateHeld() const;

    void AchievementUnlocked(vmk::Achievement* achievement, vmk::AchievementController* controller) override;
    void AchievementProgressChanged(vmk::Achievement* /*achievement*/,
                                    vmk::AchievementController* /*controller*/) override {}
    void AchievementControllerShouldSave(vmk::AchievementController* /*controller*/) override { saveState(); }

private:
    GameManager() = default;
    ~GameManager();

    /// Adds the strings file with this suffix in the device's language, or else in English.
    static void loadLocalizedStrings(const std::string& suffix);
    void initAchievements();
    static void initSound();

    vmk::AchievementController achievementController{"google"};
};

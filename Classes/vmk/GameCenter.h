#pragma once

#include <string>
#include <vector>

namespace vmk {

class Achievement;
class AchievementController;

/// The host's games service: sign-in, achievements and leaderboards. Without one, nobody is ever signed in.
class GameCenter {
public:
    static GameCenter& getInstance();

    void login();
    void logout();
    bool isLoggedIn();
    std::string getPlayerId();

    bool showScores();
    bool showAchievements();
    bool showGameCenter();

    void postAchievement(const Achievement& achievement);
    void postAchievement(const std::string& vendorID, int percent);
    void postScore(const std::string& leaderboard, int score);
    void clearAllAchievements();
    void clearAllScores();

    // --- The controllers that hear from the service

    void addAchievementController(AchievementController* controller);
    void removeAchievementController(AchievementController* controller);
    /// The first one, or null.
    AchievementController* getAchievementController() const;

    /// Has every controller post what the service has not confirmed.
    void didLogIn();
    /// The service has recorded the achievement that it knows as `vendorID`.
    void didConfirmAchievement(const std::string& vendorID);

private:
    GameCenter() = default;

    std::vector<AchievementController*> controllers;
};

} // namespace vmk

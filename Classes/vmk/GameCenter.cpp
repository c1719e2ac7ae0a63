/*
 * Passes requests for the games service to a Java class and brings its answers back to the
 * achievements. Outward, a progress becomes a whole percentage and is sent under the vendor id.
 * Inward, didLogIn has the controllers post what is unconfirmed, and didConfirmAchievement marks
 * one achievement as confirmed, which in turn asks for a save.
 */
#include "vmk/GameCenter.h"

#include <algorithm>

#include "vmk/AchievementController.h"
#include "vmk/JNICaller.h"

namespace vmk {
namespace {

// The caller is shared and keeps the class it was last given, so the name is set anew for each
// call.
const JNICaller& service() { return JNICaller::getClass("com.velmora.GameCenter"); }

} // namespace

GameCenter& GameCenter::getInstance() {
    static auto* instance = new GameCenter;
    return *instance;
}

void GameCenter::login() { service().callMethod("login"); }

void GameCenter::logout() { service().callMethod("logout"); }

bool GameCenter::isLoggedIn() { return service().getBoolFromMethod("isloggedIn"); }

std::string GameCenter::getPlayerId() { return service().getStringFromMethod("getPlayerId"); }

bool GameCenter::showScores() { return service().getBoolFromMethod("showScores"); }

bool GameCenter::showAchievements() { return service().getBoolFromMethod("showAchievements"); }

bool GameCenter::showGameCenter() { return service().getBoolFromMethod("showGameCenter"); }

void GameCenter::postAchievement(const Achievement& achievement) {
    // The cast cuts off the fraction: a progress of 0.755 goes out as 75, and 100 needs a full 1.
    postAchievement(achievement.getVendorID(), static_cast<int>(achievement.getPercentage() * 100));
}

void GameCenter::postAchievement(const std::string& vendorID, int percent) {
    service().callMethodWith_String_Int("postAchievement", vendorID, percent);
}

void GameCenter::postScore(const std::string& leaderboard, int score) {
    service().callMethodWith_String_Int("postScore", leaderboard, score);
}

void GameCenter::clearAllAchievements() { service().callMethod("clearAllAchievements"); }

void GameCenter::clearAllScores() { service().callMethod("clearAllScores"); }

// The list does not own the controllers, so each has to be removed before it is destroyed.
void GameCenter::addAchievementController(AchievementController* controller) { controllers.push_back(controller); }

void GameCenter::removeAchievementController(AchievementController* controller) {
    const auto found = std::ranges::find(controllers, controller);
    if (found != controllers.end()) controllers.erase(found);
}

AchievementController* GameCenter::getAchievementController() const {
    return controllers.empty() ? nullptr : controllers.front();
}

void GameCenter::didLogIn() {
    for (auto* controller : controllers) controller->submitUncommitedAchievements();
}

void GameCenter::didConfirmAchievement(const std::string& vendorID) {
    // Only the first controller is searched, and an id that it does not know is ignored.
    auto* controller = getAchievementController();
    if (!controller) return;
    if (auto* achievement = controller->getAchievementByVendorID(vendorID)) achievement->setCommitedToGameCenter(true);
}

} // namespace vmk

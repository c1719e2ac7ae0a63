#include "Game/FinishedGame.h"

#include <array>
#include <cstdint>
#include <utility>

#include "Game/GameStatistics.h"
#include "engine/core/Preferences.h"
#include "services/AchievementNames.h"
#include "services/GameManager.h"
#include "services/HighscoreManager.h"
#include "services/Localization.h"
#include "services/Modes.h"
#include "services/SaveGameManager.h"
#include "services/SecureData.h"
#include "services/SettingKeys.h"
#include "services/SettingsManager.h"
#include "ui/UINotificationManager.h"

using namespace engine;

namespace {

/// The finished game that brings the first rescue package.
constexpr int kGamesForRescues = 3;
constexpr auto kRescuesReward = "games_3";

struct ModeUnlock {
    int score;
    const char* key;
    const char* title;
};

constexpr std::array<ModeUnlock, 2> kModeUnlocks{{
    {750, setting::kMonopolUnlocked, "MONOPOLE"},
    {1300, setting::kTaxhavenUnlocked, "TAX HAVEN"},
}};

/// FNV-1a: enough to tell a leaderboard from the same one with a row more.
int fingerprint(std::string_view bytes) {
    std::uint32_t hash = 2166136261U;
    for (const char byte : bytes) hash = (hash ^ static_cast<unsigned char>(byte)) * 16777619U;
    return static_cast<int>(hash);
}

int fingerprintOfScores(const std::string& mode) {
    return fingerprint(HighscoreManager::getInstance().getScoresFileForMode(mode));
}

void announce(const std::string& title, const std::string& text) {
    UINotificationManager::getInstance().addNotificationToQueue(
        {.title = Localization::get(title), .text = Localization::get(text), .displayTime = 4, .delay = 1});
}

} // namespace

std::map<std::string, FinishedGame> FinishedGame::pending;

void FinishedGame::record(const std::string& mode, const GameState& finalState, int score, int marketValue) {
    // A game before it that could not be recorded yet gets its chance first: this one's records come after its.
    retryPending();

    GameState game = finalState;
    game.ending = GameState::Ending{
        .score = score,
        .marketValue = marketValue,
        .gamesBefore = GameStatistics::getInstance().getValue(statistic::kGamesPlayed),
        .scoresBefore = fingerprintOfScores(mode),
    };
    FinishedGame finished(mode, std::move(game));
    if (!finished.complete()) pending.insert_or_assign(mode, std::move(finished));
}

void FinishedGame::recordInterrupted() {
    for (const std::string mode : mode::kAll) {
        GameState game;
        if (!SaveGameManager::getInstance().getGameStateForMode(mode, game) || !game.ending) continue;
        FinishedGame finished(mode, std::move(game));
        finished.isMarked = true;
        if (!finished.complete()) pending.insert_or_assign(mode, std::move(finished));
    }
}

void FinishedGame::retryPending() {
    for (auto entry = pending.begin(); entry != pending.end();) {
        entry = entry->second.complete() ? pending.erase(entry) : std::next(entry);
    }
}

bool FinishedGame::complete() {
    auto& savedGames = SaveGameManager::getInstance();
    // Before any record, so that a launch after a kill finds what is missing rather than the game to play again.
    if (!isMarked) isMarked = savedGames.saveGameStateForMode(game, mode);
    // The records change the settings and the main store more than once: each is written once, after them, and the
    // store's rewards before the challenges that paid them.
    auto& settings = Preferences::shared();
    auto& store = SecureData::getInstance();
    settings.setAutoFlushEnabled(false);
    store.setAutoSaveEnabled(false);
    makeRecords();
    store.setAutoSaveEnabled(true);
    settings.setAutoFlushEnabled(true);

    auto& highscores = HighscoreManager::getInstance();
    highscores.retryFailedWrites();
    SecureData::retryFailedWrites();
    const bool isWritten = !highscores.hasUnsavedScores(mode) && GameStatistics::getInstance().save() &&
                           Preferences::shared().flush() && GameManager::getInstance().saveState() &&
                           !SecureData::getInstance().hasUnsavedData() && isBestBoardWritten;
    if (!isWritten) return false;
    savedGames.removeCurrentState(mode);
    return !savedGames.hasStateForMode(mode);
}

void FinishedGame::makeRecords() {
    const auto& ending = *game.ending;
    auto& highscores = HighscoreManager::getInstance();
    const bool isClassic = mode == mode::kClassic;

    if (!isBestBoardWritten) {
        GameState board = game;
        board.ending.reset();
        // Once this game is among the bests, it is as good as the best, so this holds after a kill as well.
        const bool isBest = isClassic && highscores.knowsBests() &&
                            std::cmp_greater_equal(ending.score, highscores.getHighscorePairForMode(mode).score);
        isBestBoardWritten = !isBest || SaveGameManager::getInstance().saveGameStateForMode(board, mode::kBestGame);
    }

    const auto score = static_cast<unsigned>(ending.score);
    const auto marketValue = static_cast<unsigned>(ending.marketValue);
    if (fingerprintOfScores(mode) == ending.scoresBefore) {
        highscores.insertNewHighscore(score, marketValue, SettingsManager::getInstance().getLastName(), mode);
    } else {
        highscores.raiseBests(mode, score, marketValue);
    }

    auto& statistics = GameStatistics::getInstance();
    if (statistics.getValue(statistic::kGamesPlayed) == ending.gamesBefore) {
        statistics.increaseValue(statistic::kGamesPlayed, 1);
    }
    // Counted from the games before, which a damaged store may have at the largest number there is.
    if (ending.gamesBefore == kGamesForRescues - 1 &&
        SecureData::getInstance().addRescuePackageOnce(1, kRescuesReward)) {
        announce("Rescue packages", "Unlocked");
    }
    if (isClassic) rewardClassicScore();
}

void FinishedGame::rewardClassicScore() {
    const int score = game.ending->score;
    for (const auto& unlock : kModeUnlocks) {
        if (score >= unlock.score && setting::raiseOnce(unlock.key)) announce(unlock.title, "New Mode Unlocked");
    }
    // Counters take values, not steps, so setting them again changes nothing; and the best market value may have been
    // stored by a launch that was killed before its challenge was. Bests that stand in for unreadable ones are no
    // measure of it.
    auto& achievements = GameManager::getInstance().getAC();
    achievements.setValueForCounter(counter::kClassicPoints, static_cast<float>(score));
    const auto& highscores = HighscoreManager::getInstance();
    if (highscores.knowsBests()) {
        achievements.setValueForCounter(counter::kHighestMarketValue,
                                        static_cast<float>(highscores.getHighestMarketValue()));
    }
}

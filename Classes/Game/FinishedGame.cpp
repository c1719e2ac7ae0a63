#include "Game/FinishedGame.h"

#include <algorithm>
#include <array>
#include <cstdint>
#include <limits>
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

// What the ending holds in the place of a value from before the game that a store could not tell, as its file could
// not be read: a count of games that nobody plays, the largest that a saved game may hold, and a fingerprint that no
// leaderboard has.
constexpr int kUnknownGames = 1'000'000'000;
constexpr int kUnknownScores = std::numeric_limits<int>::min();

/// FNV-1a: enough to tell a leaderboard from the same one with a row more.
int fingerprint(std::string_view bytes) {
    std::uint32_t hash = 2166136261U;
    for (const char byte : bytes) hash = (hash ^ static_cast<unsigned char>(byte)) * 16777619U;
    const auto print = static_cast<int>(hash);
    return print == kUnknownScores ? 0 : print;
}

int fingerprintOfScores(const std::string& mode) {
    return fingerprint(HighscoreManager::getInstance().getScoresFileForMode(mode));
}

void announce(const std::string& title, const std::string& text) {
    UINotificationManager::getInstance().addNotificationToQueue(
        {.title = Localization::get(title), .text = Localization::get(text), .displayTime = 4, .delay = 1});
}

} // namespace

std::deque<FinishedGame> FinishedGame::pending;

void FinishedGame::record(const std::string& mode, const GameState& finalState, int score, int marketValue) {
    GameState game = finalState;
    game.ending = GameState::Ending{
        .score = score, .marketValue = marketValue, .gamesBefore = kUnknownGames, .scoresBefore = kUnknownScores};
    pending.push_back(FinishedGame(mode, std::move(game), false));
    retryPending();
}

void FinishedGame::recordInterrupted() {
    for (const std::string mode : mode::kAll) {
        GameState game;
        if (!SaveGameManager::getInstance().getGameStateForMode(mode, game) || !game.ending) continue;
        pending.push_back(FinishedGame(mode, std::move(game), true));
    }
    retryPending();
}

void FinishedGame::retryPending() {
    while (!pending.empty() && pending.front().complete()) pending.pop_front();
}

bool FinishedGame::isPending(const std::string& mode) {
    return std::ranges::any_of(pending, [&](const FinishedGame& game) { return game.mode == mode; });
}

bool FinishedGame::complete() {
    auto& savedGames = SaveGameManager::getInstance();
    takeWhatWasBefore();
    // Before any record, so that a launch after a kill finds what is missing rather than the game to play again. A
    // saved game that could not be read can hold no ending, and a launch would not find this one there: its records
    // are made all the same.
    if (!isMarked) isMarked = savedGames.saveGameStateForMode(game, mode) != files::Outcome::Failed;
    if (!isMarked) return false;

    // The records change the settings and the main store more than once: each is written once, after them, and the
    // store's rewards before the challenges that paid them.
    auto& settings = Preferences::shared();
    auto& store = SecureData::getInstance();
    settings.setAutoFlushEnabled(false);
    store.setAutoSaveEnabled(false);
    makeRecords();
    store.setAutoSaveEnabled(true);
    settings.setAutoFlushEnabled(true);
    files::catchUp();
    GameStatistics::getInstance().save();
    GameManager::getInstance().saveState();

    if (!isRecorded()) return false;
    return savedGames.removeCurrentState(mode) != files::Outcome::Failed;
}

void FinishedGame::takeWhatWasBefore() {
    auto& ending = *game.ending;
    const auto& statistics = GameStatistics::getInstance();
    if (ending.gamesBefore == kUnknownGames && statistics.knowsValues()) {
        ending.gamesBefore = statistics.getValue(statistic::kGamesPlayed);
        isMarked = false;
    }
    if (ending.scoresBefore == kUnknownScores && HighscoreManager::getInstance().knowsScores(mode)) {
        ending.scoresBefore = fingerprintOfScores(mode);
        isMarked = false;
    }
}

void FinishedGame::makeRecords() {
    const auto& ending = *game.ending;
    auto& highscores = HighscoreManager::getInstance();
    const bool isClassic = mode == mode::kClassic;

    // Without the best score, any game would look like the best.
    if (!isBestBoardWritten && (!isClassic || highscores.knowsBests())) {
        GameState board = game;
        board.ending.reset();
        // Once this game is among the bests, it is as good as the best, so this holds after a kill as well.
        const bool isBest =
            isClassic && std::cmp_greater_equal(ending.score, highscores.getHighscorePairForMode(mode).score);
        isBestBoardWritten = !isBest || SaveGameManager::getInstance().saveGameStateForMode(board, mode::kBestGame) ==
                                            files::Outcome::Written;
    }

    const auto score = static_cast<unsigned>(ending.score);
    const auto marketValue = static_cast<unsigned>(ending.marketValue);
    if (ending.scoresBefore != kUnknownScores && fingerprintOfScores(mode) == ending.scoresBefore) {
        highscores.insertNewHighscore(score, marketValue, SettingsManager::getInstance().getLastName(), mode);
    } else {
        highscores.raiseBests(mode, score, marketValue);
    }

    auto& statistics = GameStatistics::getInstance();
    const bool knowsGamesBefore = ending.gamesBefore != kUnknownGames;
    if (knowsGamesBefore && statistics.getValue(statistic::kGamesPlayed) == ending.gamesBefore) {
        statistics.increaseValue(statistic::kGamesPlayed, 1);
    }
    // Counted from the games before, which a damaged store may have at the largest number there is.
    if (knowsGamesBefore && ending.gamesBefore == kGamesForRescues - 1 &&
        SecureData::getInstance().addRescuePackageOnce(1, kRescuesReward)) {
        announce("Rescue packages", "Unlocked");
    }
    if (isClassic) rewardClassicScore();
}

bool FinishedGame::isRecorded() const {
    const bool isClassic = mode == mode::kClassic;
    return isBestBoardWritten && HighscoreManager::getInstance().isOnDisk(mode) &&
           GameStatistics::getInstance().isOnDisk() && Preferences::shared().isOnDisk() &&
           SecureData::getInstance().isOnDisk() && (!isClassic || GameManager::getInstance().isStateOnDisk());
}

void FinishedGame::rewardClassicScore() {
    const int score = game.ending->score;
    for (const auto& unlock : kModeUnlocks) {
        if (score >= unlock.score && setting::raiseOnce(unlock.key)) announce(unlock.title, "New Mode Unlocked");
    }
    // Counters take values, not steps, so setting them again changes nothing; and the best market value may have been
    // stored by a launch that was killed before its challenge was. Bests that stand in for unreadable ones are no
    // measure of it. The game's own market value counts in play already, but its challenge waits with the rest while
    // the achievements cannot be stored.
    auto& achievements = GameManager::getInstance().getAC();
    achievements.setValueForCounter(counter::kClassicPoints, static_cast<float>(score));
    achievements.setValueForCounter(counter::kClassicMarketValue, static_cast<float>(game.ending->marketValue));
    const auto& highscores = HighscoreManager::getInstance();
    if (highscores.knowsBests()) {
        achievements.setValueForCounter(counter::kHighestMarketValue,
                                        static_cast<float>(highscores.getHighestMarketValue()));
    }
}

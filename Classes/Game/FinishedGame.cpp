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

/// What a record has just changed in a store that cannot be read is made again, and announced, by the launch that can
/// write it.
void announce(const std::string& title, const std::string& text, bool isStoreHeld) {
    if (isStoreHeld) return;
    UINotificationManager::getInstance().addNotificationToQueue(
        {.title = Localization::get(title), .text = Localization::get(text), .displayTime = 4, .delay = 1});
}

} // namespace

std::deque<FinishedGame> FinishedGame::pending;

void FinishedGame::record(const std::string& mode, const GameState& finalState, int score, int marketValue) {
    GameState game = finalState;
    game.ending = GameState::Ending{
        .score = score, .marketValue = marketValue, .gamesBefore = kUnknownGames, .scoresBefore = kUnknownScores};
    // The game was not saved where a game of its mode that ended before it waits, nor in a file that could not be read:
    // it is parked at once.
    const bool isInSavedGame = !isPending(mode) && !SaveGameManager::getInstance().isHeld(mode);
    auto& ending = pending.emplace_back(
        FinishedGame(mode, std::move(game), isInSavedGame ? Place::SavedGame : Place::Parked, false));
    // Behind other games, marked finished before they are tried again, so that whatever they wait for, a kill does not
    // bring it back to be sold again. A game that has its turn at once is marked with what it counts from.
    if (pending.size() > 1 || SaveGameManager::getInstance().areParkedEndingsHeld()) ending.keep();
    retryPending();
}

void FinishedGame::recordInterrupted() {
    auto& savedGames = SaveGameManager::getInstance();
    // The parked games ended before any that a saved game holds: the games that wait are parked in the order in which
    // they ended.
    for (auto& [mode, game] : savedGames.getParkedEndings()) {
        pending.push_back(FinishedGame(mode, std::move(game), Place::Parked, true));
    }
    for (const std::string mode : mode::kAll) {
        GameState game;
        if (!savedGames.getGameStateForMode(mode, game) || !game.ending) continue;
        // Parked, but killed before its saved game went: one game, not two.
        const auto twin = std::find_if(pending.rbegin(), pending.rend(),
                                       [&](const FinishedGame& parked) { return parked.mode == mode; });
        if (twin != pending.rend() && twin->game == game) {
            twin->holdsSavedGame = true;
            continue;
        }
        pending.push_back(FinishedGame(mode, std::move(game), Place::SavedGame, true));
    }
    retryPending();
}

void FinishedGame::retryPending() {
    // While a parked game may be unknown, any game may have ended after it, and waits.
    bool hasTurn = !SaveGameManager::getInstance().areParkedEndingsHeld();
    for (auto next = pending.begin(); next != pending.end();) {
        if (hasTurn && next->complete()) {
            next = pending.erase(next);
            continue;
        }
        // Those that ended later count from its records, and wait for them.
        hasTurn = false;
        next->park();
        ++next;
    }
}

bool FinishedGame::isPending(const std::string& mode) {
    return std::ranges::any_of(pending,
                               [&](const FinishedGame& game) { return game.mode == mode && game.holdsSavedGame; });
}

void FinishedGame::removeGameInProgress(const std::string& mode) {
    if (!isPending(mode)) SaveGameManager::getInstance().removeCurrentState(mode);
}

bool FinishedGame::complete() {
    // Its records are about to count from what it holds now, which a copy in its saved game may not.
    if (place == Place::Parked && !(keep() && freeSavedGame())) return false;
    takeWhatWasBefore();
    // Before any record, so that a launch after a kill finds what is missing rather than the game to play again.
    if (!keep()) return false;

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
    GameManager::getInstance().saveProgress();

    if (!files::landed(standing())) return false;
    return files::landed(place == Place::Parked ? writeParked(this)
                                                : SaveGameManager::getInstance().removeCurrentState(mode));
}

void FinishedGame::park() {
    // Only from its mark in its saved game, so that a launch that finds it in both places knows it for one.
    if (place == Place::SavedGame && keep()) {
        place = Place::Parked;
        isKept = false;
    }
    if (place == Place::Parked && keep()) freeSavedGame();
}

bool FinishedGame::keep() {
    if (!isKept) {
        isKept = files::landed(
            place == Place::Parked ? writeParked() : SaveGameManager::getInstance().saveGameStateForMode(game, mode));
    }
    return isKept;
}

bool FinishedGame::freeSavedGame() {
    // While it holds the game, no other game of the mode is saved there.
    if (holdsSavedGame) holdsSavedGame = !files::landed(SaveGameManager::getInstance().removeCurrentState(mode));
    return !holdsSavedGame;
}

files::Outcome FinishedGame::writeParked(const FinishedGame* leaving) {
    SaveGameManager::Endings endings;
    for (const auto& ending : pending) {
        if (ending.place == Place::Parked && &ending != leaving) {
            endings.emplace_back(ending.mode, ending.game);
        }
    }
    const auto outcome = SaveGameManager::getInstance().saveParkedEndings(endings);
    if (!files::landed(outcome)) return outcome;
    for (auto& ending : pending) {
        if (ending.place == Place::Parked) ending.isKept = true;
    }
    return outcome;
}

void FinishedGame::takeWhatWasBefore() {
    auto& ending = *game.ending;
    const auto& statistics = GameStatistics::getInstance();
    if (ending.gamesBefore == kUnknownGames && statistics.knowsValues()) {
        ending.gamesBefore = statistics.getValue(statistic::kGamesPlayed);
        isKept = false;
    }
    if (ending.scoresBefore == kUnknownScores && HighscoreManager::getInstance().knowsScores(mode)) {
        ending.scoresBefore = fingerprintOfScores(mode);
        isKept = false;
    }
}

void FinishedGame::makeRecords() {
    const auto& ending = *game.ending;
    auto& highscores = HighscoreManager::getInstance();
    const bool isClassic = mode == mode::kClassic;

    (void)writeBestBoard();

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
        announce("Rescue packages", "Unlocked", SecureData::getInstance().isHeld());
    }
    if (isClassic) rewardClassicScore();
}

files::Outcome FinishedGame::writeBestBoard() const {
    if (mode != mode::kClassic) return files::Outcome::Written;
    auto& savedGames = SaveGameManager::getInstance();
    const auto& highscores = HighscoreManager::getInstance();
    // Without the best score, any game would look like the best.
    if (!highscores.knowsBests() || savedGames.isHeld(mode::kBestGame)) return files::Outcome::Held;
    // Once this game is among the bests, it is as good as the best, so this holds after its records as well.
    if (std::cmp_less(game.ending->score, highscores.getHighscorePairForMode(mode).score)) {
        return files::Outcome::Written;
    }
    GameState board = game;
    board.ending.reset();
    GameState best;
    // As the file holds it.
    if (savedGames.getGameStateForMode(mode::kBestGame, best) &&
        SaveGameManager::decode(SaveGameManager::encode(board)) == best) {
        return files::Outcome::Written;
    }
    return savedGames.saveGameStateForMode(board, mode::kBestGame);
}

files::Outcome FinishedGame::standing() const {
    const auto of = [](bool isOnDisk, bool isHeld) {
        if (isOnDisk) return files::Outcome::Written;
        return isHeld ? files::Outcome::Held : files::Outcome::Failed;
    };
    const auto& highscores = HighscoreManager::getInstance();
    const auto& statistics = GameStatistics::getInstance();
    const auto& store = SecureData::getInstance();
    const auto& achievements = GameManager::getInstance();
    // A game of another mode makes no challenge's record.
    const bool isClassic = mode == mode::kClassic;
    const std::array records{
        writeBestBoard(),
        of(highscores.isOnDisk(mode), !highscores.knowsScores(mode)),
        of(statistics.isOnDisk(), !statistics.knowsValues()),
        of(Preferences::shared().isOnDisk(), Preferences::shared().isHeld()),
        of(store.isOnDisk(), store.isHeld()),
        of(!isClassic || achievements.isStateOnDisk(), achievements.isStateHeld()),
    };
    return std::ranges::max(records);
}

void FinishedGame::rewardClassicScore() {
    const int score = game.ending->score;
    for (const auto& unlock : kModeUnlocks) {
        if (score >= unlock.score && setting::raiseOnce(unlock.key)) {
            announce(unlock.title, "New Mode Unlocked", Preferences::shared().isHeld());
        }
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

#include "Game/FinishedGame.h"

#include <algorithm>
#include <array>
#include <charconv>
#include <string_view>
#include <utility>

#include "Game/GameStatistics.h"
#include "engine/core/Files.h"
#include "engine/core/Preferences.h"
#include "services/AchievementNames.h"
#include "services/GameManager.h"
#include "services/HighscoreManager.h"
#include "services/Localization.h"
#include "services/Modes.h"
#include "services/SaveGameManager.h"
#include "services/SecureData.h"
#include "services/SettingKeys.h"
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

constexpr std::string_view kPrefix = "ending_";
constexpr std::string_view kSuffix = ".sg";
constexpr std::size_t kDigits = 10;
/// The numbers below are for the games that a build before this one left, which ended before any other.
constexpr int kFirstNumber = 1'000'000;

constexpr std::size_t kMaxFileBytes = 2 * SaveGameManager::kMaxFileBytes;

void announce(const std::string& title, const std::string& text) {
    UINotificationManager::getInstance().addNotificationToQueue(
        {.title = Localization::get(title), .text = Localization::get(text), .displayTime = 4, .delay = 1});
}

} // namespace

std::deque<FinishedGame::Waiting> FinishedGame::waiting;
FinishedGame::Recorded FinishedGame::latest;
std::vector<FinishedGame::Ending> FinishedGame::unnumbered;
std::optional<int> FinishedGame::lastNumber;

std::string FinishedGame::nameOf(int number) {
    std::string digits = std::to_string(number);
    return std::string(kPrefix) + std::string(kDigits - std::min(digits.size(), kDigits), '0') + digits +
           std::string(kSuffix);
}

std::string FinishedGame::pathOf(int number) { return files::writablePath(nameOf(number)); }

int FinishedGame::begin(Ending ending) {
    const std::string mode = ending.mode;
    if (!lastNumber) {
        // No number can say where it stands among the games that the folder may hold.
        unnumbered.push_back(std::move(ending));
        return 0;
    }
    const int number = ++*lastNumber;
    files::change(
        pathOf(number), [bytes = encode(ending)] { return bytes; }, &waiting);
    SaveGameManager::getInstance().removeCurrentState(mode);
    files::commit();
    waiting.push_back({number, std::move(ending)});
    return number;
}

void FinishedGame::rename(int number, const std::string& name) {
    // The game on show is the latest, so that no later row has moved its own.
    if (number == latest.number && latest.row >= 0) {
        HighscoreManager::getInstance().updateNameForModeAndScoreIndex(latest.mode, static_cast<unsigned>(latest.row),
                                                                       name);
    }
    const auto game = std::ranges::find(waiting, number, &Waiting::number);
    if (game == waiting.end() || !game->ending) return;
    game->ending->name = name;
    files::change(
        pathOf(number), [bytes = encode(*game->ending)] { return bytes; }, &waiting);
}

void FinishedGame::recordWaiting() {
    {
        // Its records and the removal of its file are one commit: a kill leaves all of them or none.
        const files::Batch oneCommit;
        while (!waiting.empty() && waiting.front().ending && canRecord(*waiting.front().ending)) {
            const auto [number, ending] = std::move(waiting.front());
            waiting.pop_front();
            latest = {number, ending->mode, makeRecords(*ending)};
            files::change(
                pathOf(number), [] { return std::nullopt; }, &waiting);
        }
    }
    files::commit();
}

bool FinishedGame::keepsSavedGame(const std::string& mode) {
    return std::ranges::any_of(unnumbered, [&](const Ending& ending) { return ending.mode == mode; });
}

bool FinishedGame::canRecord(const Ending& ending) {
    const bool isClassic = ending.mode == mode::kClassic;
    return HighscoreManager::getInstance().knowsScores(ending.mode) && !Preferences::shared().isHeld() &&
           GameStatistics::getInstance().knowsValues() && !SecureData::getInstance().isHeld() &&
           !(isClassic &&
             (GameManager::getInstance().isStateHeld() || SaveGameManager::getInstance().isHeld(mode::kBestGame)));
}

int FinishedGame::makeRecords(const Ending& ending) {
    auto& highscores = HighscoreManager::getInstance();
    auto& statistics = GameStatistics::getInstance();
    const bool isClassic = ending.mode == mode::kClassic;
    const auto score = static_cast<unsigned>(ending.score);
    const auto marketValue = static_cast<unsigned>(ending.marketValue);
    const auto& before = ending.before;

    // Once this game is among the bests, it is as good as the best.
    if (isClassic && score >= highscores.getHighscorePairForMode(mode::kClassic).score) {
        SaveGameManager::getInstance().saveGameStateForMode(ending.board, mode::kBestGame);
    }

    // What a build before this one recorded of it before a kill is not recorded again.
    const bool knowsScoresBefore = before && before->scores != Ending::Before::kUnknownScores;
    int row = -1;
    if (!knowsScoresBefore || before->scores == fingerprintOfScores(ending.mode)) {
        row = highscores.insertNewHighscore(score, marketValue, ending.name, ending.mode);
    } else {
        highscores.raiseBests(ending.mode, score, marketValue);
    }

    const int games = statistics.getValue(statistic::kGamesPlayed);
    const bool knowsGamesBefore = before && before->games != Ending::Before::kUnknownGames;
    const int gamesBefore = knowsGamesBefore ? before->games : games;
    if (games == gamesBefore) {
        statistics.increaseValue(statistic::kGamesPlayed, 1);
        statistics.increaseValue(statistic::kMoneyTotal, ending.earnings);
    }
    if (gamesBefore == kGamesForRescues - 1 && SecureData::getInstance().addRescuePackageOnce(1, kRescuesReward)) {
        announce("Rescue packages", "Unlocked");
    }
    if (isClassic) rewardClassicScore(ending);
    return row;
}

void FinishedGame::rewardClassicScore(const Ending& ending) {
    for (const auto& unlock : kModeUnlocks) {
        if (ending.score >= unlock.score && setting::raiseOnce(unlock.key)) announce(unlock.title, "New Mode Unlocked");
    }
    // Counters take values, not steps, so setting them again changes nothing; and the best market value may have been
    // stored by a launch that was killed before its challenge was.
    auto& achievements = GameManager::getInstance().getAC();
    achievements.setValueForCounter(counter::kClassicPoints, static_cast<float>(ending.score));
    achievements.setValueForCounter(counter::kClassicMarketValue, static_cast<float>(ending.marketValue));
    achievements.setValueForCounter(counter::kHighestMarketValue,
                                    static_cast<float>(HighscoreManager::getInstance().getHighestMarketValue()));
}

void FinishedGame::takeUpWaiting() {
    waiting.clear();
    const auto names = files::list(kPrefix);
    if (!names) {
        // Any game in the folder may have ended before those of this run: none is recorded, and none numbered.
        lastNumber.reset();
        return;
    }
    lastNumber = kFirstNumber - 1;
    for (const auto& name : *names) {
        int number = 0;
        std::from_chars(name.data() + kPrefix.size(), name.data() + name.size(), number);
        if (nameOf(number) != name) continue;
        auto ending = decode(files::read(pathOf(number), kMaxFileBytes).value_or(""));
        // A damaged file counts as absent. One that cannot be read holds back those after it.
        if (ending || files::isHeld(pathOf(number))) waiting.push_back({number, std::move(ending)});
        lastNumber = std::max(*lastNumber, number);
    }

    {
        // Those that a build before this one left take numbers below the others', in one commit with the removal of
        // what held them.
        const files::Batch takenOver;
        const auto older = takeOlderEndings();
        if (!older) {
            // They hold back every other.
            waiting.push_front({0, std::nullopt});
        } else {
            int number = std::min(waiting.empty() ? kFirstNumber : waiting.front().number, kFirstNumber);
            for (auto ending = older->rbegin(); ending != older->rend(); ++ending) {
                files::change(
                    pathOf(--number), [bytes = encode(*ending)] { return bytes; }, &waiting);
                waiting.push_front({number, *ending});
            }
        }
    }
    recordWaiting();
}

#include "Game/FinishedGame.h"

#include <algorithm>
#include <array>
#include <charconv>
#include <cstdio>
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

/// A game's file is "ending_", its number in ten digits, so that the names sort as the numbers do, and ".sg".
constexpr std::string_view kPrefix = "ending_";
constexpr std::string_view kSuffix = ".sg";
constexpr std::size_t kDigits = 10;
/// The numbers below are for the games that a build before this one left, which ended before any other.
constexpr int kFirstNumber = 1'000'000;

constexpr std::size_t kMaxFileBytes = 2 * SaveGameManager::kMaxFileBytes;

std::optional<int> numberIn(std::string_view name) {
    if (name.size() != kPrefix.size() + kDigits + kSuffix.size() || !name.starts_with(kPrefix) ||
        !name.ends_with(kSuffix)) {
        return std::nullopt;
    }
    const auto digits = name.substr(kPrefix.size(), kDigits);
    int number = 0;
    const auto [end, error] = std::from_chars(digits.data(), digits.data() + digits.size(), number);
    if (error != std::errc() || end != digits.data() + digits.size() || number <= 0) return std::nullopt;
    return number;
}

void announce(const std::string& title, const std::string& text) {
    UINotificationManager::getInstance().addNotificationToQueue(
        {.title = Localization::get(title), .text = Localization::get(text), .displayTime = 4, .delay = 1});
}

} // namespace

std::deque<FinishedGame::Waiting> FinishedGame::waiting;
std::vector<FinishedGame::Recorded> FinishedGame::recorded;
std::vector<FinishedGame::Ending> FinishedGame::unnumbered;
std::optional<int> FinishedGame::lastNumber;

std::string FinishedGame::pathOf(int number) {
    std::array<char, kDigits + 1> digits{};
    std::snprintf(digits.data(), digits.size(), "%010d", number);
    return files::writablePath(std::string(kPrefix) + digits.data() + std::string(kSuffix));
}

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
    const auto game = std::ranges::find(waiting, number, &Waiting::number);
    if (game != waiting.end() && game->ending) {
        game->ending->name = name;
        files::change(
            pathOf(number), [bytes = encode(*game->ending)] { return bytes; }, &waiting);
        return;
    }
    const auto row = std::ranges::find(recorded, number, &Recorded::number);
    if (row != recorded.end() && row->row >= 0) {
        HighscoreManager::getInstance().updateNameForModeAndScoreIndex(row->mode, static_cast<unsigned>(row->row),
                                                                       name);
    }
}

void FinishedGame::recordWaiting() {
    if (waiting.empty() || !waiting.front().ending || !canRecord(*waiting.front().ending)) return;
    {
        // Its records and the removal of its file are one commit: a kill leaves all of them or none.
        const files::Batch oneCommit;
        while (!waiting.empty() && waiting.front().ending && canRecord(*waiting.front().ending)) {
            const auto [number, ending] = std::move(waiting.front());
            waiting.pop_front();
            recorded.push_back({number, ending->mode, makeRecords(*ending)});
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
        const auto number = numberIn(name);
        if (!number) continue;
        const auto bytes = files::read(pathOf(*number), kMaxFileBytes);
        auto ending = decode(bytes.value_or(""));
        // A damaged file counts as absent. One that cannot be read holds back those after it.
        if (ending || files::isHeld(pathOf(*number))) waiting.push_back({*number, std::move(ending)});
        lastNumber = std::max(*lastNumber, *number);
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

/*
 * Reads the player's stored progress from the game's managers into a flat map of printable
 * strings, so that two states can be compared entry by entry. The map can be written out as text,
 * two lines to an entry, and read back. No state is kept here, so two snapshots differ only where
 * the managers' answers do.
 */
#include "tests/soak/Progress.h"

#include <sstream>
#include <utility>

#include <gmock/gmock.h>

#include "Game/ContactList.h"
#include "Game/GameStatistics.h"
#include "engine/core/Preferences.h"
#include "services/GameManager.h"
#include "services/HighscoreManager.h"
#include "services/Modes.h"
#include "services/SaveGameManager.h"
#include "services/SecureData.h"
#include "services/SettingKeys.h"
#include "services/SettingsManager.h"

using namespace engine;

namespace progress {

Progress loaded() {
    Progress progress;
    const auto note = [&](const std::string& name, auto value) { progress[name] = ::testing::PrintToString(value); };

    for (const std::string name : {mode::kClassic, mode::kMonopol, mode::kTaxhaven, mode::kBestGame}) {
        GameState state;
        const bool isSaved = SaveGameManager::getInstance().getGameStateForMode(name, state);
        // The note prints this text a second time, which puts it in quotes. A mode without a saved
        // game therefore still has an entry, holding just two quotes.
        note("game " + name,
             isSaved ? ::testing::PrintToString(std::tuple(state.score, state.money, state.cells)) : "");
    }
    const auto& highscores = HighscoreManager::getInstance();
    for (const auto& [name, mode] : {std::pair{kLeaderboard, mode::kClassic},
                                     {kMonopolLeaderboard, mode::kMonopol},
                                     {kTaxhavenLeaderboard, mode::kTaxhaven}}) {
        // Rows are appended in the order given, as in "Ada 600; Ada 20; ". A leaderboard without
        // rows gets no entry at all, unlike a mode without a saved game.
        for (const auto& row : highscores.getTopEntriesForMode(mode, vmk::LeaderBoard::kCapacity)) {
            progress[name] += row.getName() + " " + std::to_string(row.score) + "; ";
        }
    }
    note("best score", highscores.getHighscorePairForMode(mode::kClassic).score);
    note("best stock", highscores.getHighscorePairForMode(mode::kClassic).marketValue);
    note("name", SettingsManager::getInstance().getLastName());
    note("monopole", Preferences::shared().getBool(setting::kMonopolUnlocked));
    note("tax haven", Preferences::shared().getBool(setting::kTaxhavenUnlocked));
    note(kGamesPlayed, GameStatistics::getInstance().getValue(statistic::kGamesPlayed));
    note(kMoneyTotal, GameStatistics::getInstance().getValue(statistic::kMoneyTotal));
    note(kPackages, SecureData::getInstance().getAmountOfRescuePackages());
    for (const auto* achievement : GameManager::getInstance().getAC().getAchievementsArray()) {
        note("achievement " + achievement->getCommonID(), achievement->isUnlocked());
    }
    auto& roster = ContactList::getInstance();
    for (int index = 0; index < ContactList::kPackSize; ++index) {
        note("contact " + std::to_string(index), roster.getContactForIndex(index)->isUnlocked());
    }
    return progress;
}

// An empty value still takes up its line, which keeps names and values in step. For the same
// reason neither may hold a line break.
std::string toText(const Progress& progress) {
    std::string text;
    for (const auto& [name, value] : progress) text += name + "\n" + value + "\n";
    return text;
}

Progress fromText(const std::string& text) {
    std::istringstream lines(text);
    Progress progress;
    // Ends at the first name with no line after it, so a text cut off right there loses that entry
    // alone.
    for (std::string name, value; std::getline(lines, name) && std::getline(lines, value);) progress[name] = value;
    return progress;
}

} // namespace progress

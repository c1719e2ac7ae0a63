/*
 * Keeps two records for each mode: a ranked board in a file of its own, and the best score and
 * market value in the preferences. Both are loaded when the instance is made, and later queries
 * are answered from memory. A finished game raises the bests, is posted online if its mode has a
 * board there, and then tries for a row on the local board, which is saved if it gets one.
 */
#include "services/HighscoreManager.h"

#include <algorithm>
#include <utility>

#include "engine/core/Files.h"
#include "engine/core/Log.h"
#include "engine/core/Preferences.h"
#include "services/AchievementNames.h"
#include "services/GameManager.h"
#include "services/Localization.h"
#include "services/Modes.h"
#include "services/Saturate.h"
#include "vmk/GameCenter.h"
#include "vmk/Lookup.h"

using namespace engine;
using vmk::LeaderBoard;

namespace {

// The stored keys are prefix plus mode, so a changed prefix would leave the saved bests unread.
constexpr auto kScorePrefix = "hs_";
constexpr auto kMarketValuePrefix = "le_";

std::string pathFor(const std::string& mode) { return files::writablePath(mode + ".qtb"); }

bool hasOnlineLeaderboard(const std::string& mode) {
    return mode == mode::kClassic || mode == mode::kMonopol || mode == mode::kTaxhaven;
}

// Clamped while still signed: a stored -1 would otherwise turn into 4294967295, a best that no
// game could beat.
unsigned storedBest(const std::string& key) { return std::max(Preferences::shared().getInt(key), 0); }

void storeBest(const std::string& key, unsigned value) {
    // The preferences take an int, so a value above 2147483647 has to be capped.
    Preferences::shared().setInt(key, saturatingCast(value));
    Preferences::shared().flush();
}

LeaderBoard::Entry makeEntry(const std::string& name, unsigned score) {
    LeaderBoard::Entry entry;
    entry.setName(name);
    entry.score = score;
    return entry;
}

} // namespace

HighscoreManager& HighscoreManager::getInstance() {
    static auto* instance = new HighscoreManager;
    return *instance;
}

// The names are looked up once, here, so the strings must be loaded before the first call of
// getInstance.
HighscoreManager::HighscoreManager()
    : placeholderNames{Localization::get("Banker"),   Localization::get("Broker"),   Localization::get("Journalist"),
                       Localization::get("Mechanic"), Localization::get("Engineer"), Localization::get("Scientist"),
                       Localization::get("Doctor"),   Localization::get("Artist"),   Localization::get("Salesman"),
                       Localization::get("Developer")} {
    for (const auto* mode : mode::kAll) {
        loadScoresForMode(mode);
        loadElementScores(mode);
    }
}

int HighscoreManager::insertNewHighscore(unsigned score, unsigned marketValue, const std::string& name,
                                         const std::string& mode) {
    // Comes before the board and does not depend on it: a game whose score earns no row can still
    // have the highest market value.
    raiseBests(mode, score, marketValue);
    if (hasOnlineLeaderboard(mode)) vmk::GameCenter::getInstance().postScore(mode, saturatingCast(score));

    // Reset first, so that a game without a row does not leave the row of the game before it
    // marked.
    lastInsertedIndex = kNoRow;
    if (!leaderBoards.contains(mode)) return LeaderBoard::kNotPlaced;
    const int row = leaderBoards.at(mode).addEntry(makeEntry(name.empty() ? "Nameless" : name, score));
    if (row == LeaderBoard::kNotPlaced) return row;

    // A failed save is only logged. The row stays in memory, and the caller gets its index all the
    // same.
    if (!saveScoresForMode(mode)) logLine("Could not save leaderboard to disk");
    lastInsertedIndex = row;
    return row;
}

void HighscoreManager::updateNameForModeAndScoreIndex(const std::string& mode, unsigned index,
                                                      const std::string& name) {
    const auto board = leaderBoards.find(mode);
    // A board of 3 entries accepts 0 to 2. The comparison is right for operands of different
    // signedness, where a plain >= would convert them first.
    if (board == leaderBoards.end() || std::cmp_greater_equal(index, board->second.size())) return;
    // An emptied name falls back to the placeholder of its row, not to the "Nameless" of a new
    // entry.
    board->second.renameEntry(static_cast<int>(index), name.empty() ? placeholderNames[index] : name);
    saveScoresForMode(mode);
}

std::vector<LeaderBoard::Entry> HighscoreManager::getTopEntriesForMode(const std::string& mode, unsigned count) const {
    std::vector<LeaderBoard::Entry> rows;
    if (!leaderBoards.contains(mode)) return rows;

    const auto& board = leaderBoards.at(mode);
    // A board of 3 entries asked for 5 rows gives its own three, then placeholders 3 and 4 with a
    // score of 0. There must be a placeholder for every row up to the capacity.
    for (int row = 0; row < LeaderBoard::kCapacity && rows.size() < count; ++row) {
        rows.push_back(row < board.size() ? board.getEntry(row) : makeEntry(placeholderNames[row], 0));
    }
    return rows;
}

std::string HighscoreManager::getScoresFileForMode(const std::string& mode) const {
    return leaderBoards.contains(mode) ? leaderBoards.at(mode).toBytes() : "";
}

HighscoreInfo HighscoreManager::getHighscorePairForMode(const std::string& mode) const {
    return vmk::lookUp(bests, mode);
}

unsigned HighscoreManager::getHighestMarketValue() const {
    unsigned highest = 0;
    for (const auto& [mode, best] : bests) highest = std::max(highest, best.marketValue);
    return highest;
}

bool HighscoreManager::knowsBests() const { return !Preferences::shared().isHeld(); }

bool HighscoreManager::knowsScores(const std::string& mode) const { return !files::isHeld(pathFor(mode)); }

void HighscoreManager::raiseBests(const std::string& mode, unsigned score, unsigned marketValue) {
    const auto best = getHighscorePairForMode(mode);
    // The two bests rise independently, and a tie writes nothing. With bests of 500 and 2000, a
    // game with 300 and 2500 changes only the market value.
    if (score > best.score) setNewHighscore(mode, score);
    if (marketValue > best.marketValue) setNewMarketValue(mode, marketValue);
}

void HighscoreManager::setNewHighscore(const std::string& mode, unsigned score) {
    if (bests.contains(mode)) bests.at(mode).score = score;
    storeBest(kScorePrefix + mode, score);
}

void HighscoreManager::setNewMarketValue(const std::string& mode, unsigned marketValue) {
    // Must run before the new value is stored below, or the value would be compared with itself.
    // The counter follows the highest value over all modes: with bests of 2000 and 5000, a 3000 in
    // the first mode raises that mode's best but not the counter. While the preferences are held,
    // the loaded bests prove nothing, so the counter is left alone.
    if (marketValue > getHighestMarketValue() && knowsBests()) {
        auto& achievements = GameManager::getInstance().getAC();
        achievements.setValueForCounter(counter::kHighestMarketValue, static_cast<float>(marketValue));
    }
    if (bests.contains(mode)) bests.at(mode).marketValue = marketValue;
    storeBest(kMarketValuePrefix + mode, marketValue);
}

bool HighscoreManager::clearHigscoresForMode(const std::string& mode) {
    if (!leaderBoards.contains(mode)) return false;
    // Empties the board only; the bests in the preferences stay.
    leaderBoards.at(mode).prune(0);
    return saveScoresForMode(mode);
}

bool HighscoreManager::loadScoresForMode(const std::string& mode) {
    // A missing file counts as an empty one. The next line creates the board either way, so later
    // checks for the mode succeed, and the result tells whether there was anything to read.
    const auto bytes = files::read(pathFor(mode), LeaderBoard::kMaxFileBytes).value_or("");
    leaderBoards[mode].addFromBytes(bytes);
    return !bytes.empty();
}

void HighscoreManager::loadElementScores(const std::string& mode) {
    bests.emplace(mode, HighscoreInfo{storedBest(kScorePrefix + mode), storedBest(kMarketValuePrefix + mode), {}});
}

bool HighscoreManager::saveScoresForMode(const std::string& mode) {
    if (!leaderBoards.contains(mode)) return false;
    // `mode` is captured by value, since the caller's string may be gone when the function runs.
    // The board is looked up at that time too, so changes made in between are included.
    files::change(
        pathFor(mode), [this, mode] { return leaderBoards.at(mode).toBytes(); }, this);
    // A batch writes it as it closes.
    return files::isBatched() || !files::isBehind(pathFor(mode));
}

#pragma once

#include <array>
#include <map>
#include <string>
#include <vector>

#include "vmk/LeaderBoard.h"

/// The best values ever reached in a mode.
struct HighscoreInfo {
    unsigned score = 0;
    unsigned marketValue = 0;
    std::string text;
};

/// Keeps each mode's best values and its ten best games, and writes every change at once.
class HighscoreManager {
public:
    /// What `getLastInsertedScoreIndex` gives when the last game made no row.
    static constexpr int kNoRow = 20;

    static HighscoreManager& getInstance();

    /// Records a finished game. Returns the index of its row, or -1 when it makes none.
    int insertNewHighscore(unsigned score, unsigned marketValue, const std::string& name, const std::string& mode);
    int getLastInsertedScoreIndex() const { return lastInsertedIndex; }
    /// An empty name becomes the row's placeholder name. An index without a row changes nothing.
    void updateNameForModeAndScoreIndex(const std::string& mode, unsigned index, const std::string& name);

    /// Ten rows at most; placeholders without a score stand in for games that are yet to be played.
    std::vector<vmk::LeaderBoard::Entry> getTopEntriesForMode(const std::string& mode, unsigned count) const;
    /// The rows that have been played, as the mode's file holds them once it is written.
    std::string getScoresFileForMode(const std::string& mode) const;
    HighscoreInfo getHighscorePairForMode(const std::string& mode) const;
    /// Over all modes.
    unsigned getHighestMarketValue() const;
    /// Whether the best values are the player's, rather than zeros that stand in for values that could not be read.
    bool knowsBests() const;
    /// Whether the mode's rows are the player's, rather than none in the place of rows that could not be read.
    bool knowsScores(const std::string& mode) const;

    /// Sets the best values that these beat.
    void raiseBests(const std::string& mode, unsigned score, unsigned marketValue);
    void setNewHighscore(const std::string& mode, unsigned score);
    void setNewMarketValue(const std::string& mode, unsigned marketValue);
    /// Empties the leaderboard but keeps the best values. Returns whether that was saved.
    bool clearHigscoresForMode(const std::string& mode);

    /// Adds the rows of the mode's file to its leaderboard. Returns whether there was anything to read.
    bool loadScoresForMode(const std::string& mode);
    /// Reads the best values of a mode that has none yet.
    void loadElementScores(const std::string& mode);
    bool saveScoresForMode(const std::string& mode);

private:
    HighscoreManager();

    std::array<std::string, vmk::LeaderBoard::kCapacity> placeholderNames;
    std::map<std::string, vmk::LeaderBoard> leaderBoards;
    std::map<std::string, HighscoreInfo> bests;
    int lastInsertedIndex = kNoRow;
};

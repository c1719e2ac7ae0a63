#pragma once

#include <map>
#include <string>
#include <utility>

#include "Game/GameState.h"

/// Records a game that has been played to its end: the best board, the best values and the leaderboard's row, the
/// count of games, the rewards and the modes that it unlocks. These lie in several files, and a kill or a full disk
/// can stop the writing between any two of them. So the saved game is first replaced by the ended game, and removed
/// only once every record is written; until then what failed is written again at every chance, and a launch that
/// finds an ended game makes the records that are missing. Each record can tell whether it is there, so none is
/// made twice.
class FinishedGame {
public:
    /// `finalState` is the game as its sale began, `score` what the sale made of it.
    static void record(const std::string& mode, const GameState& finalState, int score, int marketValue);
    /// At launch, for the ended games that the saved games hold.
    static void recordInterrupted();
    /// Writes again what could not be written of the games recorded.
    static void retryPending();
    /// While a game is not wholly recorded, its mode's saved game holds it and must not be removed or replaced.
    static bool isPending(const std::string& mode) { return pending.contains(mode); }

private:
    FinishedGame(std::string mode, GameState game) : mode(std::move(mode)), game(std::move(game)) {}

    /// Returns whether every record is written.
    bool complete();
    void makeRecords();
    void rewardClassicScore();

    std::string mode;
    /// It has an ending.
    GameState game;
    bool isMarked = false;
    bool isBestBoardWritten = false;

    static std::map<std::string, FinishedGame> pending;
};

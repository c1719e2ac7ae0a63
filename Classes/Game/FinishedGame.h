#pragma once

#include <deque>
#include <string>
#include <utility>

#include "Game/GameState.h"

/// Records a game that has been played to its end: the best board, the best values and the leaderboard's row, the
/// count of games, the rewards and the modes that it unlocks. These lie in several files, and a kill or a full disk
/// can stop the writing between any two of them. So the saved game is first replaced by the ended game, and removed
/// only once every record is written; until then what failed is written again at every chance, and a launch that
/// finds an ended game makes the records that are missing. Each record can tell whether it is there, so none is
/// made twice. A record for a file that could not be read waits, with the ended game, for a launch that can read it.
class FinishedGame {
public:
    /// `finalState` is the game as its sale began, `score` what the sale made of it.
    static void record(const std::string& mode, const GameState& finalState, int score, int marketValue);
    /// At launch, for the ended games that the saved games hold.
    static void recordInterrupted();
    /// Writes again what could not be written of the games recorded, in the order in which they ended.
    static void retryPending();
    /// While a game is not wholly recorded, its mode's saved game holds it and must not be removed or replaced.
    static bool isPending(const std::string& mode);

private:
    FinishedGame(std::string mode, GameState game, bool isMarked)
        : mode(std::move(mode)), game(std::move(game)), isMarked(isMarked) {}

    /// Returns whether every record is written.
    bool complete();
    /// Takes what the stores held before the game from those that can tell, once its turn has come.
    void takeWhatWasBefore();
    void makeRecords();
    void rewardClassicScore();
    /// Whether each file that holds one of its records has it.
    bool isRecorded() const;

    std::string mode;
    /// It has an ending.
    GameState game;
    bool isMarked;
    bool isBestBoardWritten = false;

    /// Each game's records come after those of the games that ended before it, as they count from them.
    static std::deque<FinishedGame> pending;
};

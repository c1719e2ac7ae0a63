#pragma once

#include <deque>
#include <string>
#include <utility>

#include "Game/GameState.h"
#include "engine/core/Files.h"

/// Records a game that has been played to its end: the best board, the best values and the leaderboard's row, the
/// count of games, the rewards and the modes that it unlocks. These lie in several files, and a kill or a full disk
/// can stop the writing between any two of them. So the saved game is first replaced by the ended game, and removed
/// only once every record is written; until then what failed is written again at every chance, and a launch that
/// finds an ended game makes the records that are missing. Each record can tell whether it is there, so none is
/// made twice. A record for a file that could not be read waits for a launch that can read it, and its game is parked
/// apart meanwhile, so that its mode's saved game is free for the next game.
class FinishedGame {
public:
    /// `finalState` is the game as its sale began, `score` what the sale made of it.
    static void record(const std::string& mode, const GameState& finalState, int score, int marketValue);
    /// At launch, for the ended games that are parked and those that the saved games hold.
    static void recordInterrupted();
    /// Writes again what could not be written of the games recorded, in the order in which they ended.
    static void retryPending();
    /// While a game is not wholly recorded, and not parked, its mode's saved game holds it and must not be removed or
    /// replaced.
    static bool isPending(const std::string& mode);
    /// Removes the mode's game in progress, but not a finished game that its saved game holds until it is recorded.
    static void removeGameInProgress(const std::string& mode);

private:
    /// Where a launch finds it.
    enum class Place { SavedGame, Parked };

    FinishedGame(std::string mode, GameState game, Place place, bool isKept)
        : mode(std::move(mode)),
          game(std::move(game)),
          place(place),
          isKept(isKept),
          holdsSavedGame(place == Place::SavedGame) {}

    /// Returns whether every record is written.
    bool complete();
    /// Whether it is parked, with its mode's saved game free, as it waits for files that this run cannot read: for its
    /// own records when `hadTurn`, or else for those of the games before it.
    bool waitsParked(bool hadTurn);
    /// Writes it where it is kept, unless that holds it as it is now. Returns whether it does.
    bool keep();
    bool park();
    /// Returns whether its mode's saved game no longer holds it.
    bool freeSavedGame();
    /// Writes the parked games, with `joining` after them and without `leaving`.
    static engine::files::Outcome writeParked(const FinishedGame* joining, const FinishedGame* leaving);
    /// Takes what the stores held before the game from those that can tell, once its turn has come.
    void takeWhatWasBefore();
    void makeRecords();
    void rewardClassicScore();
    /// Whether each file that holds one of its records has it: held while the worst waits for a file that could not
    /// be read.
    engine::files::Outcome standing() const;

    std::string mode;
    /// It has an ending.
    GameState game;
    Place place;
    bool isKept;
    /// Its mode's saved game holds it, or the game before its sale, from the sale until that saved game is removed:
    /// after it is parked, as a kill between the two leaves it in both places.
    bool holdsSavedGame;
    bool isBestBoardWritten = false;

    /// Each game's records come after those of the games that ended before it, as they count from them.
    static std::deque<FinishedGame> pending;
};

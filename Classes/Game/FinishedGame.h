#pragma once

#include <deque>
#include <string>
#include <utility>

#include "Game/GameState.h"
#include "engine/core/Files.h"

/// Records a game that has been played to its end: the best board, the best values and the leaderboard's row, the
/// count of games, the rewards and the modes that it unlocks. These lie in several files, and a kill or a full disk
/// can stop the writing between any two of them. So each ended game is first marked: its mode's saved game is replaced
/// by the ended game, or, where that saved game is another's or cannot be read, the game is parked. The mark goes only
/// once every record is written; until then what failed is written again at every chance, and a launch that finds an
/// ended game makes the records that are missing. Each record can tell whether it is there, so none is made twice.
/// Games are recorded in the order in which they ended, and a game that waits, for its own files or for those of the
/// games before it, is parked, so that its mode's saved game is free for the next game.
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
    /// Where its mark lies: the ended game in its mode's saved game, or among the parked games.
    enum class Place { SavedGame, Parked };

    FinishedGame(std::string mode, GameState game, Place place, bool isKept)
        : mode(std::move(mode)),
          game(std::move(game)),
          place(place),
          isKept(isKept),
          holdsSavedGame(place == Place::SavedGame) {}

    /// Returns whether every record is written and its mark has gone.
    bool complete();
    /// Moves its mark from its saved game to the parked games, so that the next game of its mode is saved there.
    void park();
    /// Writes its mark where it lies, unless that holds it as it is now. Returns whether it does.
    bool keep();
    /// Returns whether its mode's saved game no longer holds it.
    bool freeSavedGame();
    /// Writes the parked games without `leaving`.
    static engine::files::Outcome writeParked(const FinishedGame* leaving = nullptr);
    /// Takes what the stores held before the game from those that can tell, once its turn has come.
    void takeWhatWasBefore();
    void makeRecords();
    /// Makes a classic game that is the best the best board, unless it is already.
    engine::files::Outcome writeBestBoard() const;
    void rewardClassicScore();
    /// Whether each file that holds one of its records has it: held while the worst waits for a file that could not
    /// be read.
    engine::files::Outcome standing() const;

    std::string mode;
    /// It has an ending.
    GameState game;
    Place place;
    /// The disk holds its mark as it is now.
    bool isKept;
    /// Its mode's saved game holds it, or the game before its sale, from the sale until that saved game is removed:
    /// after it is parked, as a kill between the two leaves it in both places.
    bool holdsSavedGame;

    /// Each game's records come after those of the games that ended before it, as they count from them.
    static std::deque<FinishedGame> pending;
};

#pragma once

#include <deque>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "Game/GameState.h"

/// Records a game that has been played to its end: the best board, the best values and the leaderboard's row, the
/// count of games and the money that its sale earned, the rewards and the modes that it unlocks. These lie in several
/// files, so the game is decided first: as its sale begins it is written whole in a file of its own, in the same commit
/// that removes its saved game, and its records are made later in one commit with the removal of that file. A kill
/// leaves the game either in progress or waiting in its file, never both and never half recorded.
///
/// The files' names give the order in which the games ended, and each game is recorded after those before it, as it
/// counts from them. A game whose records' files cannot be read waits, with those after it, for a launch that can.
class FinishedGame {
public:
    /// What a game leaves to be recorded, all of it known as its sale begins.
    struct Ending {
        std::string mode;
        /// As its sale began: the best board, when it is the best.
        GameState board;
        /// After the sale.
        int score = 0;
        int marketValue = 0;
        /// What the sale added to the money earned in all games.
        int earnings = 0;
        /// For its row on the leaderboard.
        std::string name;

        /// What a build before this one had counted from: the games finished before it and a fingerprint of its
        /// leaderboard before it. Those tell the records that it made before a kill from those still to make.
        struct Before {
            /// Where that build could not read the count or the leaderboard and had made neither record yet.
            static constexpr int kUnknownGames = 1'000'000'000;
            static constexpr int kUnknownScores = -2'147'483'647 - 1;
            int games = 0;
            int scores = 0;
            bool operator==(const Before&) const = default;
        };
        std::optional<Before> before;

        bool operator==(const Ending&) const = default;
    };

    /// The game is decided. Returns its number, by which the name typed for it finds it.
    static int begin(Ending ending);
    /// The name typed for a game: on its row once that is made, and in its file until then.
    static void rename(int number, const std::string& name);
    /// Makes the records of each game whose turn has come.
    static void recordWaiting();
    /// At launch, before any game is played: takes up the games that wait, also those that a build before this one
    /// left, and records those whose turn has come.
    static void takeUpWaiting();
    /// Whether a game of the mode has ended that has no file yet, as the folder could not be read: its saved game keeps
    /// the game as it stood before the sale, for a launch that can record it, and no other game is saved there.
    static bool keepsSavedGame(const std::string& mode);

    /// The bytes of a game's file, and the game from them: nothing unless they are one whole ending of a mode.
    static std::string encode(const Ending& ending);
    static std::optional<Ending> decode(std::string_view bytes);

private:
    struct Waiting {
        int number;
        /// Nothing while its file cannot be read.
        std::optional<Ending> ending;
    };
    /// The game recorded last, whose row may still be named.
    struct Recorded {
        int number = 0;
        std::string mode;
        int row = -1;
    };

    /// "ending_", the number in ten digits, so that the names sort as the numbers do, and ".sg".
    static std::string nameOf(int number);
    static std::string pathOf(int number);
    /// Whether the files of its records can be read, and so be written.
    static bool canRecord(const Ending& ending);
    /// Returns its row, or -1.
    static int makeRecords(const Ending& ending);
    static void rewardClassicScore(const Ending& ending);
    /// The games that a build before this one left waiting, in the order in which they ended, and the removal of what
    /// held them. Nothing while any of their files cannot be read, as they ended before any other.
    static std::optional<std::vector<Ending>> takeOlderEndings();
    /// Tells a leaderboard from the same one with a row more, as that build did.
    static int fingerprintOfScores(const std::string& mode);

    /// In the order in which they ended.
    static std::deque<Waiting> waiting;
    static Recorded latest;
    /// The games that ended while no number could be given to them.
    static std::vector<Ending> unnumbered;
    /// The number of the latest game, or nothing while the folder cannot be read.
    static std::optional<int> lastNumber;
};

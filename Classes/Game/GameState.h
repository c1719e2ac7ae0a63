#pragma once

#include <array>
#include <vector>

/// A game between two moves, as it is saved and as an undo returns to it. The game scene fills in the score, the money
/// and the contacts; the board fills in the rest.
struct GameState {
    // A cell is five integers of `cells`. These are the places of its token's properties.
    static constexpr int kIntsPerCell = 5;
    static constexpr int kCellType = 0;
    static constexpr int kCellGrows = 1;
    static constexpr int kCellValue = 2;
    static constexpr int kCellGrowthCounter = 4;
    /// Whether a competitor has arrived in this turn, and is free at its end.
    static constexpr int kCellArrived = 3;
    /// All five integers of an empty cell, and the fourth of a token that has been on the board for a turn.
    static constexpr int kEmpty = -1;
    /// The fourth integer of a competitor that has arrived in this turn.
    static constexpr int kArrived = 1;
    static constexpr int kIntsPerStone = 2;
    /// The value of `delayedValue` while no token is kept aside.
    static constexpr int kNothingDelayed = -1;
    // What `contactsUsed` holds. A file from before the record kept it holds the first.
    static constexpr int kContactsUnknown = 0;
    static constexpr int kNoContactsUsed = 1;
    static constexpr int kContactsUsed = 2;

    int width = 0;
    int height = 0;
    int score = 0;
    int money = 0;
    int rescuePackagesUsed = 0;
    std::array<int, 3> contactIds{};
    std::array<int, 3> cooldowns{};
    /// Whether the game has called a contact, as one of the values above.
    int contactsUsed = kContactsUnknown;
    /// The moves left before competitors may arrive again.
    int shieldedMoves = 0;
    /// Row by row.
    std::vector<int> cells;
    /// The competitors still to come, each as its position and its value.
    std::vector<int> stoneQueue;
    int level = 0;
    int tokensInLevel = 0;
    int tokensTotal = 0;
    int moneySpawnCounter = 0;
    int stoneQueueSize = 0;
    float lawsuitPressure = 0;
    float nonProfitValue = 0;
    int nextValue = 0;
    int nextType = 0;
    /// The token that a contact keeps aside to come after the next one.
    int delayedValue = kNothingDelayed;
    int delayedType = 0;
    /// The next end of move charges no competitor, as after a contact.
    bool competitorsFree = false;
    /// The game stands at its bankruptcy, where the player sells the company or is rescued.
    bool bankrupt = false;
    /// Unused, but carried through the saved-game file.
    int spare = 0;

    /// Wherever a file from before a field was kept holds a zero, a value that play cannot make means what the zero
    /// means: no shield, nothing kept aside, contacts called as the slots say, no lawsuit pressure, competitors
    /// charged as ever, no bankruptcy and no competitor that has just arrived.
    void forgetWhatPlayCannotMake();
    /// Whether the lists have their sizes and every number is one that play can go on from.
    bool isPlayable() const;
    bool fitsBoard(int columns, int rows) const { return width == columns && height == rows; }

    bool operator==(const GameState&) const = default;
};

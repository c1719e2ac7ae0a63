#pragma once

#include <array>
#include <optional>
#include <vector>

#include "Game/Cell.h"
#include "Game/Operation.h"
#include "Game/TokenDefine.h"

class GameField;
class GameStategy;

namespace bot {

/// A swipe, or a tap where both cells are the same.
struct Gesture {
    Cell from;
    Cell to;
};

/// The game as a player pictures it, to try an action before making it. It knows only what the screen shows.
class Sketch {
public:
    struct Piece : TokenDefine {
        bool grows = true;
    };

    static constexpr int kSide = 5;
    /// Stands for a next token that has not been announced yet.
    static constexpr TokenDefine kUnknown{1, TokenType::Stock};
    static constexpr auto kCells = [] {
        std::array<Cell, kSide * kSide> cells;
        for (int i = 0; i < kSide * kSide; ++i) cells[i] = {i % kSide, i / kSide};
        return cells;
    }();

    Sketch(const GameField& field, int balance);

    const std::optional<Piece>& at(Cell cell) const { return _pieces[cell.x + cell.y * kSide]; }
    static bool contains(Cell cell) { return cell.x >= 0 && cell.x < kSide && cell.y >= 0 && cell.y < kSide; }
    bool holds(Cell cell, TokenType type) const { return at(cell) && at(cell)->type == type; }
    /// The cells that a long fusion would clear of rivals.
    std::vector<Cell> sweptBy(Gesture fusion) const;
    int payoutOf(Gesture fusion) const;

    std::vector<Gesture> moves() const;
    Sketch after(Gesture move) const;

    /// Where an operation can be applied. One that takes no target has a single entry.
    std::vector<Gesture> targets(Operation operation) const;
    /// Without the price. Where chance decides, `luck` picks one of the outcomes.
    Sketch after(Operation operation, Gesture target, int luck) const;

    int money = 0;
    TokenDefine next;

private:
    std::optional<Piece>& slot(Cell cell) { return _pieces[cell.x + cell.y * kSide]; }
    std::vector<Cell> cellsThatAre(bool taken) const;
    bool allows(Gesture move) const;
    bool allows(Operation operation, Gesture target) const;
    void changeValue(Cell cell, int change);
    void shift(Cell from, Cell to);
    void sell(Cell cell);
    void placeNext(Cell cell);

    std::array<std::optional<Piece>, kSide * kSide> _pieces;
    /// The token that follows the next one: unknown, unless a contact has put it off.
    TokenDefine _following = kUnknown;
    const GameStategy* _rules;
    bool _competitorsWait;
};

} // namespace bot

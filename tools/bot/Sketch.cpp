/*
 * Copies the board of a running game into values of its own and works out there what a swipe or an
 * operation would lead to, without touching the game. moves() and targets() filter one shared
 * table of straight gestures through the two allows() overloads, and the after() overloads return
 * a changed copy. after() does not check its gesture again and dereferences the pieces it expects,
 * so give it gestures that moves() or targets() returned for the same sketch. Coming tokens wait
 * in a queue of two, next and _following, which placeNext() moves on.
 */
#include "tools/bot/Sketch.h"

#include <utility>

#include "Game/GameField.h"

namespace bot {
namespace {

// The 4 is the last index on a side of Sketch::kSide, so the two must change together.
constexpr std::array<Cell, 4> kCorners{{{0, 0}, {4, 0}, {0, 4}, {4, 4}}};

/// Every gesture from a cell to itself, or along its row or column.
const std::vector<Gesture>& straightGestures() {
    // Depends on nothing but the size of the board, so it is built once, on the first call, and
    // shared by all sketches. Each of the 25 cells has 9 targets, itself, 4 in its row and 4 in
    // its column, which makes 225.
    static const auto gestures = [] {
        std::vector<Gesture> all;
        for (const Cell from : Sketch::kCells) {
            for (const Cell to : Sketch::kCells) {
                if (from.isInLineWith(to)) all.push_back({from, to});
            }
        }
        return all;
    }();
    return gestures;
}

// Every type but PlusLawsuit gives -1, so ask this only about lawsuits.
int verdictOf(TokenDefine lawsuit) { return lawsuit.type == TokenType::PlusLawsuit ? 1 : -1; }

} // namespace

// Copies the pieces but keeps a pointer to the strategy, which must outlive this sketch and its
// copies.
Sketch::Sketch(const GameField& field, int balance)
    : money(balance),
      next(field.getNextTokenDefine()),
      _rules(&field.getStrategy()),
      _competitorsWait(field.skipCompetitorCostOnce) {
    for (const Cell cell : kCells) {
        if (const auto* token = field.getTokenAtGridPos(cell)) slot(cell) = {token->getDefine(), token->grows};
    }
}

// From {0,2} to {4,2} the way is {4,0}, the length 4 and the step {1,0}, so {1,2}, {2,2} and {3,2}
// are looked at. The length is a divisor: both cells must differ. Neighbours have nothing between
// them and give an empty list.
std::vector<Cell> Sketch::sweptBy(Gesture fusion) const {
    const Cell way = fusion.to - fusion.from;
    const int length = fusion.from.stepsTo(fusion.to);
    const Cell step{way.x / length, way.y / length};
    std::vector<Cell> swept;
    for (Cell cell = fusion.from + step; cell != fusion.to; cell = cell + step) {
        // Strictly less: a rival as high as the fusing stock stays.
        if (at(cell) && at(cell)->isRival() && at(cell)->value < at(fusion.from)->value) swept.push_back(cell);
    }
    return swept;
}

// Reads the piece at `from`, so it must be asked before the move. Two stocks of 3 pay 3 under
// FusionReward::Value and 4 otherwise.
int Sketch::payoutOf(Gesture fusion) const {
    return at(fusion.from)->value + (_rules->fusionReward == GameStategy::FusionReward::Value ? 0 : 1);
}

std::vector<Gesture> Sketch::moves() const {
    std::vector<Gesture> found;
    for (const Gesture move : straightGestures()) {
        if (allows(move)) found.push_back(move);
    }
    return found;
}

bool Sketch::allows(Gesture move) const {
    const auto& moving = at(move.from);
    const auto& target = at(move.to);
    if (!moving || move.from == move.to) return false;

    const bool areNeighbours = move.from.stepsTo(move.to) == 1;
    if (moving->isLawsuit()) return areNeighbours && target && !target->isLawsuit();
    if (moving->type != TokenType::Stock) return false;
    // A stock on the target settles the matter: equal values fuse over any distance, and the cells
    // in between are not looked at.
    if (holds(move.to, TokenType::Stock)) return target->value == moving->value;
    return areNeighbours && !(target && target->isRival());
}

Sketch Sketch::after(Gesture move) const {
    Sketch result = *this;
    const Piece moving = *at(move.from);
    // Refers to this sketch, not to the copy, so it still shows what stood on the target after
    // shift() has overwritten it there.
    const auto& target = at(move.to);
    if (moving.isLawsuit()) {
        result.slot(move.from).reset();
        result.changeValue(move.to, verdictOf(moving));
    } else {
        // Comes before the changes of value below, which are meant for the stock that has arrived.
        result.shift(move.from, move.to);
        if (!target) {
            if (_rules->moveCost == GameStategy::MoveCost::One) result.money -= 1;
            if (_rules->moveCost == GameStategy::MoveCost::TokenValue) result.money -= moving.value;
        } else if (target->isLawsuit()) {
            result.changeValue(move.to, verdictOf(*target));
        } else if (target->type == TokenType::Cash) {
            result.money += target->value;
        } else {
            // Two stocks of 3 become one of 4. payoutOf() and sweptBy() ask this sketch, where the
            // fusing stock still stands at `from`.
            result.money += payoutOf(move);
            result.changeValue(move.to, 1);
            const auto swept = sweptBy(move);
            for (const Cell cell : swept) result.slot(cell).reset();
            // The first swept rival pays nothing extra and each further one 4, so three pay 8.
            if (swept.size() > 1) result.money += 4 * (static_cast<int>(swept.size()) - 1);
        }
    }

    // Looks at the board after the move: a competitor that was just swept costs nothing, and one
    // that a lawsuit changed costs its new value. The token placed below is not charged yet.
    for (const Cell cell : kCells) {
        if (!_competitorsWait && result.holds(cell, TokenType::Competitor)) result.money -= result.at(cell)->value;
    }
    // The next token fills the cell that a single step has left. A lawsuit or a longer fusion
    // brings none, and the queue stays as it is.
    if (!moving.isLawsuit() && move.from.stepsTo(move.to) == 1) result.placeNext(move.from);
    return result;
}

std::vector<Gesture> Sketch::targets(Operation operation) const {
    std::vector<Gesture> found;
    for (const Gesture target : straightGestures()) {
        if (allows(operation, target)) found.push_back(target);
    }
    return found;
}

bool Sketch::allows(Operation operation, Gesture target) const {
    const auto& piece = at(target.from);
    const int steps = target.from.stepsTo(target.to);
    const bool isStock = holds(target.from, TokenType::Stock);
    // This flag and the next include that there is a piece, so the cases below can dereference it
    // after them.
    const bool tapsToken = steps == 0 && piece;
    const bool stepsAside = steps == 1 && piece && !at(target.to);

    using enum Operation;
    switch (operation) {
        case Swap: return steps == 1 && piece && at(target.to);
        case Push: return stepsAside && !isStock;
        case Sneak: return stepsAside && isStock;
        case Split: return stepsAside && !piece->isLawsuit() && piece->value <= 6;
        case Jump: return steps > 1 && isStock && !at(target.to);
        case Sell:
        case Raise: return tapsToken;
        case Teleport: return tapsToken && !cellsThatAre(false).empty();
        case Lower: return tapsToken && (isStock || piece->isRival());
        case Takeover: return tapsToken && piece->isRival();
        case Freeze:
        case Charity: return tapsToken && piece->type == TokenType::Competitor;
        case Upgrade: return tapsToken && piece->value == 1;
        case Flip: return tapsToken && piece->isLawsuit();
        case Copy: return tapsToken && piece->value <= 5;
        case Seed:
        case Place: return steps == 0 && !piece;
        case Double: return false;
        // Operations without a target get one entry, the tap on the default cell, whatever that
        // holds.
        default: return steps == 0 && target.from == Cell{};
    }
}

Sketch Sketch::after(Operation operation, Gesture target, int luck) const {
    Sketch result = *this;
    const Cell from = target.from;
    const Cell to = target.to;
    // Refers to the slot, not to the token in it: after a shift() it is empty.
    auto& piece = result.slot(from);
    // Counts the cells as they are at the time of the call. With 3 cells a luck of 7 picks index
    // 1. Where there are none it falls back on `from`.
    const auto pick = [&](bool taken) {
        const auto cells = result.cellsThatAre(taken);
        return cells.empty() ? from : cells[luck % cells.size()];
    };

    using enum Operation;
    switch (operation) {
        case Swap: std::swap(piece, result.slot(to)); break;
        case Sell: result.sell(from); break;
        case Lower: result.changeValue(from, -1); break;
        case Upgrade:
        case Raise: result.changeValue(from, 1); break;
        case Push:
        case Jump:
            result.shift(from, to);
            result.placeNext(from);
            break;
        case Sneak: result.shift(from, to); break;
        case Teleport: result.shift(from, pick(false)); break;
        case Purge:
            // Each round counts without the tokens already gone: with five tokens, a luck of 7
            // takes index 2 of 5, then 3 of 4, then 1 of 3. On an emptied board the reset does
            // nothing.
            for (int i = 0; i < 3; ++i) result.slot(pick(true)).reset();
            break;
        case Delay: result._following = std::exchange(result.next, kUnknown); break;
        case Copy: result._following = std::exchange(result.next, *piece); break;
        case Takeover: piece->type = TokenType::Stock; break;
        case Charity: piece->type = TokenType::NonProfit; break;
        case Flip: piece->type = verdictOf(*piece) > 0 ? TokenType::MinusLawsuit : TokenType::PlusLawsuit; break;
        case Freeze: piece->grows = false; break;
        case Seed: piece = Piece{{2, TokenType::Stock}}; break;
        case Place: result.placeNext(from); break;
        case Split:
            // Lowers the piece before copying it, so a stock of 5 leaves two of 4. The lower bound
            // is 1 for a stock and 0 for other pieces, so a stock of 1 gives two of 1.
            if (piece->value > (piece->type == TokenType::Stock ? 1 : 0)) --piece->value;
            result.slot(to) = piece;
            break;
        case Bonus: result.money += 5; break;
        case Corners:
            for (const Cell corner : kCorners) result.sell(corner);
            break;
        default: break;
    }

    // A call spares the competitors' costs once: for the move that it is, or else for the next one.
    const bool isMove =
        from != to || operation == Teleport || operation == Purge || operation == Seed || operation == Place;
    // Swap and Sneak have two different cells and so count as moves, though they place no new
    // token.
    result._competitorsWait = !isMove;
    return result;
}

// Keeps the order of kCells, so that the same luck on the same board picks the same cell.
std::vector<Cell> Sketch::cellsThatAre(bool taken) const {
    std::vector<Cell> cells;
    for (const Cell cell : kCells) {
        if (at(cell).has_value() == taken) cells.push_back(cell);
    }
    return cells;
}

// The cell must hold a piece. One that the change ruins leaves the board.
void Sketch::changeValue(Cell cell, int change) {
    slot(cell)->value += change;
    if (at(cell)->isRuined()) slot(cell).reset();
}

// Empties `from` before it fills `to`, so a shift onto the same cell keeps the piece. Whatever
// else stood on `to` is lost.
void Sketch::shift(Cell from, Cell to) { slot(to) = std::exchange(slot(from), std::nullopt); }

// An empty cell pays nothing, which Corners relies on.
void Sketch::sell(Cell cell) {
    if (at(cell)) money += at(cell)->value;
    slot(cell).reset();
}

// The inner exchange takes _following and leaves kUnknown, the outer one makes that the new next
// and hands out the old. With A next and B following, A lands on the cell, B is next and the one
// after is unknown.
void Sketch::placeNext(Cell cell) { slot(cell) = Piece{std::exchange(next, std::exchange(_following, kUnknown))}; }

} // namespace bot

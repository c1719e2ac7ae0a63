// The rules of moving and combining tokens.

#include <algorithm>

#include "Game/GFCommand.h"
#include "Game/GameField.h"
#include "Game/GameStatistics.h"
#include "services/Saturate.h"
#include "services/SoundManager.h"
#include "services/Sounds.h"

using namespace engine;

namespace {

// Checks the player's moves and fusions against the rules and turns the permitted ones into
// commands. Money is paid while the rules are checked, before the commands are enqueued. A step or
// a fusion of neighbouring stocks refills the vacated cell through finishMove, while a fusion over
// a distance goes to sweepLine, which removes weaker rivals on the way. Each such group ends in an
// undo bundle that holds the number of its commands. The methods at the end only read the board,
// to list moves or find out whether there are any.
int fusionPayout(GameStategy::FusionReward reward, int value) {
    switch (reward) {
        case GameStategy::FusionReward::Value: return value;
        case GameStategy::FusionReward::ValuePlusOne: return saturatingAdd(value, 1);
        case GameStategy::FusionReward::TwiceValue: return saturatingAdd(value, value);
    }
    return 0;
}

/// For a long fusion that removes several rivals.
int comboBonus(int removed) { return removed == 3 ? 8 : 4; }

/// One step along the axis on which the cells lie further apart.
Cell stepTowards(Cell from, Cell to) {
    // From (1, 1) to (1, 4) the way is (0, 3) and the step (0, 1). A tie goes along the row.
    const Vec2 way = (to - from).toVec2();
    if (std::abs(way.y) > std::abs(way.x)) return {0, GameField::signum(way.y)};
    return {GameField::signum(way.x), 0};
}

} // namespace

bool GameField::userInteractionMoveTokenToGridPos(Token* token, Cell gridPos) {
    executeCommands();
    // A token that has left the board or a cell that is not free is refused without a shake;
    // lawsuits and competitors shake.
    if (!holds(token) || !isFree(gridPos)) return false;
    if (token->isLawsuit() || token->is(TokenType::Competitor)) {
        runInvalidMoveAnimation(token);
        return false;
    }

    const Cell from = token->getGridPos();
    if (_strategy.moveCost != GameStategy::MoveCost::Free) {
        // Held as a double, so that changing the sign cannot overflow; saturatingCast brings it
        // back to an int. A token of value 3 costs 3 and is paid as -3, or as -1 when each move
        // costs one.
        const double cost = _strategy.moveCost == GameStategy::MoveCost::One ? 1 : token->getValue();
        pay(saturatingCast(-cost), from);
    }
    finishMove(GFCommandMoveTo::create(token, gridPos, this), from);
    return true;
}

// The caller vouches that the two are in line and passes the steps between them. Lawsuits and cash
// combine with neighbours only, stocks of equal value over any distance. False means refused, and
// a swipe then shakes the token.
bool GameField::userInteractionMixTokens(Token* moving, Token* target, int distance) {
    executeCommands();
    if (!holds(moving) || !holds(target) || moving == target) return false;
    const bool movesStock = moving->is(TokenType::Stock);
    const bool areNeighbours = distance == 1;

    if (moving->isLawsuit() && target->isLawsuit()) return false;
    if (movesStock && target->getDefine().isRival()) return false;

    if (moving->isLawsuit() || target->isLawsuit()) {
        if (!areNeighbours) return false;
    } else if (movesStock && target->is(TokenType::Cash)) {
        if (!areNeighbours) return false;
        pay(target->getValue(), target->getGridPos());
    } else if (movesStock && target->is(TokenType::Stock)) {
        if (moving->getValue() != target->getValue()) return false;
        // Two stocks of 5 pay 5, 6 or 10, depending on the strategy's reward.
        pay(fusionPayout(_strategy.fusionReward, moving->getValue()), target->getGridPos());
    } else {
        return true; // The pair has no rule: nothing is refused, and nothing happens.
    }

    auto mix = GFCommandMix::create(moving, target, this);
    // Only two stocks get here without being neighbours. The mix is enqueued first, because the
    // bundle in sweepLine counts it. This path neither refills the cell nor draws a new next
    // token.
    if (!areNeighbours) {
        enqueue(std::move(mix));
        sweepLine(*moving, *target);
    } else if (movesStock) {
        finishMove(std::move(mix), moving->getGridPos());
    } else {
        // Here a lawsuit moves, or another token that is no stock runs into one. The cell it
        // leaves is not refilled, but the delegate still hears of the move.
        enqueue(std::move(mix));
        _delegate->madeUserMoveOperation(Operation::None);
    }
    return true;
}

void GameField::pay(int amount, Cell gridPos) {
    addMoney(amount);
    spawnValueParticle(amount, gridPos);
}

// The move goes before the spawn, so that the cell is empty when the refill arrives. The bundle
// comes last and covers both, hence the 2.
void GameField::enqueueWithRefill(std::unique_ptr<GFCommand> move, Cell vacated, TokenDefine refill) {
    enqueue(std::move(move));
    enqueue(GFCommandSpawn::create(vacated, refill, this));
    enqueue(GFCommandUndoBundle::create(2, this));
}

void GameField::finishMove(std::unique_ptr<GFCommand> move, Cell vacated) {
    // _nextToken is handed over before a new one is generated; the other way round, the player
    // would get a different token from the one announced.
    enqueueWithRefill(std::move(move), vacated, _nextToken);
    _delegate->madeUserMoveOperation(Operation::None);
    generateNewNextToken();
}

void GameField::sweepLine(const Token& moving, const Token& target) {
    const auto record = [this](const char* key, int count) {
        if (countsStatistics) GameStatistics::getInstance().increaseValue(key, count);
    };
    const Cell end = target.getGridPos();
    const Cell way = end - moving.getGridPos();
    const Cell step = stepTowards(moving.getGridPos(), end);

    int removed = 0;
    Cell cell = moving.getGridPos();
    // Visits just the cells in between: from (0, 2) to (4, 2) it starts with 3 left and looks at
    // columns 1, 2 and 3.
    for (int left = std::max(std::abs(way.x), std::abs(way.y)) - 1; left > 0; --left) {
        cell = cell + step;
        auto* token = getTokenAtGridPos(cell);
        // A rival goes only if its value is below that of the moving token; an equal one stays.
        // The fusion therefore must not have changed that value yet.
        if (!token || !token->getDefine().isRival() || token->getValue() >= moving.getValue()) continue;

        record(statistic::removalsOf(token->getDefine().type), 1);
        enqueue(GFCommandRemove::create(token, this));
        ++removed;
    }
    // One more than the removals, for the mix that was enqueued before. It is needed even if no
    // rival was removed.
    enqueue(GFCommandUndoBundle::create(removed + 1, this));

    if (removed > 0) record(statistic::kTokensRemoved, removed);
    // A single removal earns nothing extra. Two bring 4 and three bring 8, shown one cell short of
    // the target, where the payout of the fusion already has its label.
    if (removed > 1) {
        SoundManager::getInstance().playSound(sound::kCombo);
        makeFlash(target.getColor(), 0.5f, end.toVec2(), 3);
        addMoney(comboBonus(removed));
        spawnComboParticle(comboBonus(removed), end - step);
    }
}

bool GameField::isStockOfValue(Cell gridPos, int value) const {
    const auto* token = getTokenAtGridPos(gridPos);
    return token && token->getDefine() == TokenDefine{value, TokenType::Stock};
}

std::vector<Cell> GameField::getPossibleMovesForGridPos(Cell gridPos) const {
    std::vector<Cell> cells;
    const auto* token = getTokenAtGridPos(gridPos);
    if (!token) return cells;

    // Lawsuits can only step onto other tokens, never into an empty cell. Stocks enter empty
    // cells, lawsuits and cash; a neighbouring stock of the same value is left to addPartner.
    const auto mayEnter = [&](Cell cell) {
        const auto* other = getTokenAtGridPos(cell);
        if (token->isLawsuit()) return other && !other->isLawsuit();
        if (!token->is(TokenType::Stock)) return false;
        return other ? other->isLawsuit() || other->is(TokenType::Cash) : isGridPosValid(cell);
    };
    if (permits(permission::kMoves)) {
        for (const Cell step : step::kAll) {
            if (mayEnter(gridPos + step)) cells.push_back(gridPos + step);
        }
    }

    const auto addPartner = [&](Cell cell) {
        // Row and column cross in the token's own cell alone, so skipping it also keeps the list
        // free of duplicates. Tokens in between do not block a partner.
        if (cell != gridPos && isStockOfValue(cell, token->getValue())) cells.push_back(cell);
    };
    if (permits(permission::kFusions)) {
        for (int y = 0; y < rows(); ++y) addPartner({gridPos.x, y});
        for (int x = 0; x < columns(); ++x) addPartner({x, gridPos.y});
    }
    return cells;
}

// Searches up, down, right and left in that order and returns the nearest match in the first
// direction that has one. The type of the given token is not checked, so callers pass a stock.
Token* GameField::getPossibleFusionTokenForToken(const Token* token) const {
    for (const Cell step : {step::kUp, step::kDown, step::kRight, step::kLeft}) {
        for (Cell cell = token->getGridPos() + step; isGridPosValid(cell); cell = cell + step) {
            if (isStockOfValue(cell, token->getValue())) return getTokenAtGridPos(cell);
        }
    }
    return nullptr;
}

// Looks at stocks only: one has to have a partner in line or a free neighbouring cell. Steps onto
// cash or lawsuits do not count, nor do those that a lawsuit could make.
bool GameField::hasPossibleMoves() const {
    return std::ranges::any_of(_tokens, [this](const Token* token) {
        if (!token->is(TokenType::Stock)) return false;
        return getPossibleFusionTokenForToken(token) != nullptr ||
               std::ranges::any_of(step::kAll, [&](Cell step) { return isFree(token->getGridPos() + step); });
    });
}

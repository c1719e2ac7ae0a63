// What the contacts do to the board.

#include <algorithm>
#include <iterator>
#include <vector>

#include "Game/GFCommand.h"
#include "Game/GameField.h"
#include "services/Random.h"
#include "services/Saturate.h"
#include "services/SoundManager.h"
#include "services/Sounds.h"

using namespace engine;

namespace {

// Applies a contact's operation to the board. runOperation calls executeCommands before it looks
// at a cell, then lets applyOperation choose: an empty starting cell can only be filled, while a
// token has to pass accepts and is then moved or changed. Moves, swaps and spawns are enqueued as
// commands, whereas values and types change on the token at once. Success ends in a sound and a
// call to the delegate, failure in a shake for the operations that show one. The removals at the
// end skip these checks.
constexpr int kMaxSplitValue = 6;
constexpr TokenDefine kSeedStock{2, TokenType::Stock};

/// Whether the operation takes a token from one cell to another.
bool needsTwoCells(Operation operation) {
    using enum Operation;
    return operation == Swap || operation == Push || operation == Split || operation == Jump || operation == Sneak;
}

/// Whether the gesture has to end in the cell in which it began.
bool needsOneCell(Operation operation) {
    using enum Operation;
    return operation == Flip || operation == Charity || operation == Teleport || operation == Copy;
}

/// Whether a token that the operation fails on shakes.
bool showsRefusal(Operation operation) {
    using enum Operation;
    // Teleport is absent, so it fails without a shake, for instance on a full board. Sell and
    // Raise take any token and therefore fail only where there is none.
    constexpr std::array kShaking{Swap,  Lower, Push,  Takeover, Freeze,  Upgrade, Seed,
                                  Split, Jump,  Sneak, Flip,     Charity, Copy,    Place};
    return std::ranges::find(kShaking, operation) != kShaking.end();
}

/// Whether the operation works on such a token.
bool accepts(Operation operation, const Token& token) {
    using enum Operation;
    // Seed and Place end in the default, which keeps them off occupied cells; fillCell handles
    // them on empty ones. Upgrade and Raise both add one later on, and differ only here: Upgrade
    // wants a value of exactly 1.
    switch (operation) {
        case Swap:
        case Sell:
        case Raise:
        case Teleport: return true;
        case Jump:
        case Sneak: return token.is(TokenType::Stock);
        case Freeze:
        case Charity: return token.is(TokenType::Competitor);
        case Lower: return token.is(TokenType::Stock) || token.getDefine().isRival();
        case Push: return !token.is(TokenType::Stock);
        case Takeover: return token.getDefine().isRival();
        case Upgrade: return token.getValue() == 1;
        case Split: return !token.isLawsuit() && token.getValue() <= kMaxSplitValue;
        case Flip: return token.isLawsuit();
        case Copy: return token.getValue() <= operation::kLargestCopy;
        default: return false;
    }
}

// The value drops by one and the type stays: a Stock of 4 gives 3. A Stock stops at 1 and a
// Competitor at 0, while other types may go below zero.
TokenDefine halfOf(TokenDefine whole) {
    const int value = saturatingAdd(whole.value, -1);
    if (whole.type == TokenType::Stock) return {std::max(value, 1), whole.type};
    if (whole.type == TokenType::Competitor) return {std::max(value, 0), whole.type};
    return {value, whole.type};
}

} // namespace

bool GameField::runOperation(Operation operation, Cell from, Cell to) {
    executeCommands();
    if (!applyOperation(operation, from, to)) {
        if (showsRefusal(operation)) runInvalidMoveAnimation(getTokenAtGridPos(from));
        return false;
    }
    SoundManager::getInstance().playSound(sound::kCashRegister, 1, 0, 0.5f);
    _delegate->madeUserMoveOperation(operation);
    return true;
}

// The first of two taps: returns the token to select, or null. An empty cell or an operation that
// needs no second cell gives null quietly; a token that the operation does not accept shakes as
// well.
Token* GameField::selectTapContact(Operation operation, Cell gridPos) {
    executeCommands();
    auto* token = getTokenAtGridPos(gridPos);
    if (!token || !needsTwoCells(operation)) return nullptr;
    if (accepts(operation, *token)) return token;

    runInvalidMoveAnimation(token);
    return nullptr;
}

// False means that the operation was not carried out, and runOperation then tells the delegate
// nothing. A cell off the board has no token and ends in false too.
bool GameField::applyOperation(Operation operation, Cell from, Cell to) {
    if (isFree(from)) return fillCell(operation, from);

    auto* token = getTokenAtGridPos(from);
    if (!token || !accepts(operation, *token)) return false;
    if (needsOneCell(operation) && from != to) return false;
    return needsTwoCells(operation) ? moveToken(operation, *token, to) : changeToken(operation, *token);
}

bool GameField::fillCell(Operation operation, Cell gridPos) {
    if (operation != Operation::Seed && operation != Operation::Place) return false;

    // The spawn has to be created before generateNewNextToken replaces _nextToken, or the token
    // placed would not be the one announced. Seed leaves the next token as it is.
    enqueue(GFCommandSpawn::create(gridPos, operation == Operation::Seed ? kSeedStock : _nextToken, this));
    if (operation == Operation::Place) generateNewNextToken();
    return true;
}

bool GameField::moveToken(Operation operation, Token& token, Cell to) {
    // Noted before anything is enqueued, because the refill belongs in the cell that the token
    // leaves.
    const Cell from = token.getGridPos();
    if (!isGridPosValid(to)) return false;
    // A Jump must land at least two steps away in a straight line, and what stands in between is
    // not looked at. Every other move goes exactly one step.
    const bool isInReach =
        operation == Operation::Jump ? from.stepsTo(to) >= 2 && from.isInLineWith(to) : from.stepsTo(to) == 1;
    if (!isInReach) return false;

    auto* occupant = getTokenAtGridPos(to);
    // Settled before the test for an occupant, since Swap is the one move that needs an occupied
    // target.
    if (operation == Operation::Swap) {
        if (occupant) enqueue(GFCommandSwap::create(&token, occupant, this));
        return occupant != nullptr;
    }
    if (occupant) return false;

    auto move = GFCommandMoveTo::create(&token, to, this);
    if (operation == Operation::Sneak) {
        enqueue(std::move(move));
    } else if (operation == Operation::Split) {
        // The value is lowered before the define is read for the refill, so both cells end up
        // alike: a Stock of 4 becomes a 3 that moves and a 3 that stays behind.
        token.setValue(halfOf(token.getDefine()).value);
        enqueueWithRefill(std::move(move), from, token.getDefine());
    } else {
        enqueueWithRefill(std::move(move), from, _nextToken);
        generateNewNextToken();
    }
    return true;
}

bool GameField::changeToken(Operation operation, Token& token) {
    using enum Operation;
    switch (operation) {
        case Sell: removeTokenCompletely(&token, true); break;
        case Lower:
            changeValue(token, -1);
            // Judged on the value after the decrease. A ruined token goes the way of a sold one,
            // payout included.
            if (token.getDefine().isRuined()) removeTokenCompletely(&token, true);
            break;
        case Upgrade:
        case Raise: changeValue(token, 1); break;
        case Takeover: changeType(token, TokenType::Stock); break;
        case Charity: changeType(token, TokenType::NonProfit); break;
        case Flip:
            changeType(token, token.is(TokenType::PlusLawsuit) ? TokenType::MinusLawsuit : TokenType::PlusLawsuit);
            break;
        case Freeze:
            token.grows = false;
            token.setStoneRingLevel(0);
            runWobbleAnimations(&token);
            break;
        case Copy:
            // The token that was due next is kept in _delayedToken before the copy takes its
            // place; in the other order it would be lost.
            _delayedToken = _nextToken;
            _nextToken = token.getDefine();
            _delegate->updateNextToken();
            runWobbleAnimations(&token);
            break;
        case Teleport: {
            // Without an empty cell nothing is enqueued, and false keeps the operation from
            // counting as made.
            const auto cell = getRandomEmptyField();
            if (cell) enqueue(GFCommandMoveTo::create(&token, *cell, this));
            return cell.has_value();
        }
        default: return false;
    }
    return true;
}

void GameField::changeValue(Token& token, int change) {
    token.setValue(saturatingAdd(token.getValue(), change));
    spawnArrowSprite(token.getGridPos(), change);
    runWobbleAnimations(&token);
}

void GameField::changeType(Token& token, TokenType type) {
    token.setType(type);
    // A former competitor would wear its ring for good.
    token.setStoneRingLevel(0);
    runWobbleAnimations(&token);
}

void GameField::removeCorners() {
    executeCommands();
    const int right = columns() - 1;
    const int top = rows() - 1;
    // On a board with a single row or column some corners coincide. The second visit then finds no
    // token, and removeTokenCompletely returns early on null.
    for (const Cell corner : {Cell{0, top}, Cell{right, top}, Cell{0, 0}, Cell{right, 0}}) {
        removeTokenCompletely(getTokenAtGridPos(corner), true);
    }
}

void GameField::removeRandomStocks(int count) {
    executeCommands();
    // In the order of the cells, which a resumed game has too, so that the same chances pick the same tokens.
    std::vector<Token*> candidates;
    std::ranges::copy_if(_grid, std::back_inserter(candidates), [](const Token* token) { return token != nullptr; });
    int removed = 0;
    // takeAtRandom also takes the token out of the candidates, so none is picked twice. Tokens of
    // any type can be hit. With a count of 5 and 3 tokens on the board, 3 go, and the bundle gets
    // that 3.
    for (; removed < count && !candidates.empty(); ++removed) blowUp(takeAtRandom(candidates));
    enqueue(GFCommandUndoBundle::create(removed, this));
}

void GameField::removeAllCompetitors() {
    executeCommands();
    for (auto* token : _tokens) {
        if (token->is(TokenType::Competitor)) blowUp(token);
    }
    // Counted after the removals are enqueued, so this relies on the tokens still being in _tokens
    // at that point, as does the loop above.
    enqueue(GFCommandUndoBundle::create(count(TokenType::Competitor), this));
}

// Burst and sound come at once, the removal as a command. Nothing is paid here, unlike in
// removeTokenCompletely.
void GameField::blowUp(Token* token) {
    spawnExplosion(token->getGridPos(), 10);
    playImpact(sound::kHeavyImpact, token->getValue());
    enqueue(GFCommandRemove::create(token, this));
}

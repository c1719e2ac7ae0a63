// Executing commands, and the end of move that follows them.

#include <algorithm>

#include "Game/GFCommand.h"
#include "Game/GameField.h"
#include "services/Random.h"
#include "services/Saturate.h"

using namespace engine;

namespace {

/// From the end of the longest animation to the end of the move.
constexpr float kSettleSeconds = 0.1f;
/// In commands. The history has to end somewhere, because the menu's board plays for ever.
constexpr std::size_t kHistoryLength = 3000;

// These count ends of move.
constexpr int kCashPeriod = 36;
constexpr int kGrowthPeriod = 20;

constexpr int kGrowthScore = 100;
constexpr int kCashValue = 7;
constexpr int kCashTries = 5;

} // namespace

void GameField::enqueue(std::unique_ptr<GFCommand> command) {
    _commandQueue.push(std::move(command));
    _moveUnderWay = true;
}

void GameField::executeCommands() {
    if (_commandQueue.empty()) return;

    float longest = 0;
    while (!_commandQueue.empty()) {
        auto command = std::move(_commandQueue.front());
        _commandQueue.pop();
        longest = std::max(longest, command->execute());
        _commandHistory.push_back(std::move(command));
        if (_commandHistory.size() > kHistoryLength) _commandHistory.pop_front();
    }
    scheduleEndMove(longest + kSettleSeconds);
}

void GameField::undoLastMove() {
    executeCommands();
    if (_commandHistory.empty()) return;

    dropSelection();
    const auto command = std::move(_commandHistory.back());
    _commandHistory.pop_back();
    command->undo();
}

void GameField::scheduleEndMove(float seconds) {
    _endMovePending = true;
    _endMoveTimer->stopActions();
    _endMoveTimer->run(sequence(delay(seconds), call([this] { endMove(); })));
}

void GameField::endMoveAtOnce() {
    // An end of move may queue cash that comes or goes, whose execution calls for a further end.
    while (!isAtRest()) {
        executeCommands();
        _endMoveTimer->stopActions();
        endMove();
    }
    // Those on their way out are gone, and the others stand where the grid says, as they are.
    for (const auto& child : std::vector(children())) {
        auto* token = dynamic_cast<Token*>(child.get());
        if (!token) continue;
        if (!holds(token)) {
            token->removeFromParent();
            continue;
        }
        token->settle();
        token->setPosition(getPointPostionForGridPos(token->getGridPos()));
    }
}

void GameField::cancelMove() {
    _commandQueue = {};
    _endMoveTimer->stopActions();
    _endMovePending = false;
    _moveUnderWay = false;
}

void GameField::endMove() {
    // A move made in this very frame schedules an end of its own, which then stands for both.
    if (!_commandQueue.empty()) return;
    _endMovePending = false;

    if (!skipCompetitorCostOnce) chargeCompetitors();
    skipCompetitorCostOnce = false;
    _delegate->endMove();
    updateBackgroundColors();
    decreaseRandomMoney();

    _moneySpawnCounter = saturatingAdd(_moneySpawnCounter, 1);
    if (_moneySpawnCounter >= kCashPeriod) {
        _moneySpawnCounter = 0;
        spawnRandomMoney();
    }
    // What this end of move has queued is the board's own.
    _moveUnderWay = false;
    _delegate->moveSettled();
}

void GameField::chargeCompetitors() {
    for (auto* token : _tokens) {
        // A competitor is free for the turn in which it arrives.
        if (token->is(TokenType::Competitor) && token->getValue() > 0 && !token->isNew) {
            pay(-token->getValue(), token->getGridPos());
        }
        token->isNew = false;
    }
}

void GameField::decreaseRandomMoney() {
    const bool competitorsGrow = _delegate->GFgetScore() >= kGrowthScore;
    for (auto* token : _tokens) {
        if (token->is(TokenType::Cash)) {
            token->setValue(saturatingAdd(token->getValue(), -1));
            if (token->getValue() < 0) enqueue(GFCommandRemove::create(token, this));
        } else if (token->is(TokenType::Competitor) && token->grows && competitorsGrow) {
            growCompetitor(*token);
        }
    }
}

void GameField::growCompetitor(Token& competitor) {
    competitor.growthCounter = saturatingAdd(competitor.growthCounter, 1);
    if (competitor.growthCounter >= kGrowthPeriod) {
        competitor.growthCounter = 0;
        changeValue(competitor, 1);
    }
    competitor.showGrowth();
}

void GameField::spawnRandomMoney() {
    for (int misses = 0; misses < kCashTries; ++misses) {
        const int column = randomBelow(columns());
        const int row = randomBelow(rows());
        if (isFree({column, row})) {
            enqueue(GFCommandSpawn::create({column, row}, {kCashValue - misses, TokenType::Cash}, this));
            return;
        }
    }
}

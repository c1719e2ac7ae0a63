// Into and out of a saved game, and from one board to another.

#include <algorithm>

#include "Game/GameField.h"
#include "Game/GameState.h"

using namespace engine;

namespace {

void writeToken(const Token& token, int* cell) {
    cell[GameState::kCellType] = static_cast<int>(token.getDefine().type);
    cell[GameState::kCellGrows] = token.grows ? 1 : 0;
    cell[GameState::kCellValue] = token.getValue();
    // Only a competitor is charged, and only one that a contact has placed is still new once its move has ended.
    cell[GameState::kCellArrived] =
        token.isNew && token.is(TokenType::Competitor) ? GameState::kArrived : GameState::kEmpty;
    cell[GameState::kCellGrowthCounter] = token.growthCounter;
}

Token* readToken(const int* cell) {
    // The record does not say what the token started as, so its initial value is 1. Unless it says that the token has
    // just arrived, it has been on the board for a move at least, so a competitor pays from the first end of move on.
    auto* token = Token::create(1, TokenType::Stock);
    token->isNew = cell[GameState::kCellArrived] == GameState::kArrived;
    token->setType(TokenType{cell[GameState::kCellType]});
    token->setValue(cell[GameState::kCellValue]);
    token->growthCounter = cell[GameState::kCellGrowthCounter];
    token->grows = cell[GameState::kCellGrows] != 0;
    token->showGrowth();
    return token;
}

} // namespace

void GameField::loadIntoGameState(GameState& state) {
    executeCommands();
    state.width = columns();
    state.height = rows();
    state.level = _level;
    state.tokensInLevel = _tokensInLevel;
    state.tokensTotal = _tokensTotal;
    state.lawsuitPressure = _lawsuitPressure;
    state.nonProfitValue = _nonProfitValue;
    state.moneySpawnCounter = _moneySpawnCounter;
    state.nextValue = _nextToken.value;
    state.nextType = static_cast<int>(_nextToken.type);
    state.delayedValue = _delayedToken.value;
    state.delayedType = static_cast<int>(_delayedToken.type);
    state.competitorsFree = skipCompetitorCostOnce;

    state.stoneQueueSize = static_cast<int>(_stoneQueue.size());
    state.stoneQueue.clear();
    for (const auto& stone : _stoneQueue)
        state.stoneQueue.insert(state.stoneQueue.end(), {stone.position, stone.value});

    state.cells.assign(_grid.size() * GameState::kIntsPerCell, GameState::kEmpty);
    for (std::size_t i = 0; i < _grid.size(); ++i) {
        if (_grid[i]) writeToken(*_grid[i], &state.cells[i * GameState::kIntsPerCell]);
    }
}

void GameField::loadFromGameState(const GameState& state) {
    clear();
    // The record may come from a mode with a longer table.
    _level = std::clamp(state.level, 0, static_cast<int>(_strategy.stoneLevels.size()) - 1);
    _tokensInLevel = state.tokensInLevel;
    _tokensTotal = state.tokensTotal;
    _lawsuitPressure = state.lawsuitPressure;
    _nonProfitValue = state.nonProfitValue;
    _moneySpawnCounter = state.moneySpawnCounter;
    _nextToken = {state.nextValue, TokenType{state.nextType}};
    _delayedToken = {state.delayedValue, TokenType{state.delayedType}};
    skipCompetitorCostOnce = state.competitorsFree;

    _stoneQueue.clear();
    for (std::size_t i = 0; i + 1 < state.stoneQueue.size(); i += GameState::kIntsPerStone) {
        _stoneQueue.push_back({state.stoneQueue[i], state.stoneQueue[i + 1]});
    }
    std::ranges::stable_sort(_stoneQueue, sortStoneQueue);

    const std::size_t cells = std::min(state.cells.size() / GameState::kIntsPerCell, _grid.size());
    for (std::size_t i = 0; i < cells; ++i) {
        const int* cell = &state.cells[i * GameState::kIntsPerCell];
        if (cell[GameState::kCellType] == GameState::kEmpty) continue;
        addNewTokenAtGridPos(getGridPosForIndex(static_cast<int>(i)), readToken(cell));
    }
}

void GameField::copy(GameField& other) {
    other.executeCommands();
    clear();
    for (const auto* model : other._tokens) {
        auto* token = Token::create(model->getDefine());
        token->setGlobalZToZero();
        addNewTokenAtGridPos(model->getGridPos(), token);
    }
    updateBackgroundColors();
}

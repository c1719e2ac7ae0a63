// Placing tokens, and asking where they are.

#include <algorithm>
#include <cassert>

#include "Game/GameField.h"
#include "services/Random.h"

using namespace engine;

// Keeps two records of the tokens in step: _grid finds a token by its cell, and _tokens lists them
// in the order in which they were added. Adding and removing a token update both, whereas
// setTokenAtGridPos touches the grid alone, so its callers answer for the list. A token meant for
// a cell that is not free is not added, and the caller is not told.
void GameField::addNewTokenAtGridPos(Cell gridPos, Token* token) {
    if (!isFree(gridPos)) return;

    token->setGridPos(gridPos);
    token->setPosition(getPointPostionForGridPos(gridPos));
    token->setContentSize(_tileSize);
    add(token, 1);
    setTokenAtGridPos(gridPos, token);
    _tokens.push_back(token);
}

void GameField::addTokens(std::span<const Placement> placements) {
    for (const auto& [cell, token] : placements) addNewTokenAtGridPos(cell, Token::create(token));
}

void GameField::setTokenAtGridPos(Cell gridPos, Token* token) {
    assert(isGridPosValid(gridPos));
    _grid[getIndexForGridPos(gridPos)] = token;
}

// Deselecting comes first, while the token is still listed and gets its opacity and scale back.
// The cell is cleared only if it still holds this very token. The node stays in the scene until it
// is removed separately.
void GameField::removeToken(Token* token) {
    if (token == _selectedToken) deselectToken();
    if (getTokenAtGridPos(token->getGridPos()) == token) setTokenAtGridPos(token->getGridPos(), nullptr);
    std::erase(_tokens, token);
}

// Null for cells off the board, so callers may probe neighbours without checking the range.
Token* GameField::getTokenAtGridPos(Cell gridPos) const {
    return isGridPosValid(gridPos) ? _grid[getIndexForGridPos(gridPos)] : nullptr;
}

Token* GameField::getTokenAtIndex(std::size_t index) const {
    assert(index < _tokens.size());
    return _tokens[index];
}

bool GameField::holds(const Token* token) const { return std::ranges::find(_tokens, token) != _tokens.end(); }

std::optional<Cell> GameField::getRandomEmptyField() const {
    std::vector<Cell> cells;
    for (int i = 0; i < cellCount(); ++i) {
        if (!_grid[i]) cells.push_back(getGridPosForIndex(i));
    }
    if (cells.empty()) return std::nullopt;
    return cells[randomBelow(cells.size())];
}

std::optional<Cell> GameField::getEmptyFieldNearTo(Cell gridPos) const {
    std::vector<Cell> steps(step::kAll.begin(), step::kAll.end());
    while (!steps.empty()) {
        // Each direction is drawn once, so the loop ends even when no neighbour is free.
        const Cell neighbour = gridPos + takeAtRandom(steps);
        if (isFree(neighbour)) return neighbour;
    }
    return std::nullopt;
}

int GameField::count(int type, int value) const {
    return static_cast<int>(std::ranges::count_if(_tokens, [=](const Token* token) {
        return (type == kAny || token->is(TokenType{type})) && (value == kAny || token->getValue() == value);
    }));
}

int GameField::getHighestMarketValue() const {
    int highest = 0;
    for (const auto* token : _tokens) {
        if (token->is(TokenType::Stock)) highest = std::max(highest, token->getValue());
    }
    return highest;
}

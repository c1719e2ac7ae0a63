#include "Game/GameState.h"

#include <algorithm>
#include <cmath>
#include <span>

#include "Game/Contact.h"
#include "Game/TokenDefine.h"

namespace {

// Far beyond what play reaches, and far enough below the limit of an int for play to go on.
constexpr int kMaxSide = 16;
constexpr int kMaxCount = 100'000;
constexpr int kMaxTotal = 1'000'000'000;

bool within(int value, int lowest, int highest) { return value >= lowest && value <= highest; }

bool isCount(int value) { return within(value, 0, kMaxCount); }

bool isTokenType(int code) {
    switch (static_cast<TokenType>(code)) {
        case TokenType::Stock:
        case TokenType::Competitor:
        case TokenType::Cash:
        case TokenType::NonProfit:
        case TokenType::PlusLawsuit:
        case TokenType::MinusLawsuit: return true;
    }
    return false;
}

/// Contacts can push a value below 0.
bool isToken(int type, int value) { return isTokenType(type) && within(value, -kMaxCount, kMaxCount); }

bool hasSoundCells(const GameState& state) {
    if (!within(state.width, 1, kMaxSide) || !within(state.height, 1, kMaxSide)) return false;
    if (std::ssize(state.cells) != std::ptrdiff_t{state.width} * state.height * GameState::kIntsPerCell) return false;

    // A contact can take every token away, and that game is still to be finished.
    for (std::span cell(state.cells); !cell.empty(); cell = cell.subspan(GameState::kIntsPerCell)) {
        if (cell[GameState::kCellType] == GameState::kEmpty) continue;
        if (!isToken(cell[GameState::kCellType], cell[GameState::kCellValue])) return false;
        if (!isCount(cell[GameState::kCellGrowthCounter])) return false;
    }
    return true;
}

bool hasSoundSupply(const GameState& state) {
    const auto counts = {state.level, state.tokensInLevel, state.moneySpawnCounter, state.stoneQueueSize};
    return std::ranges::all_of(counts, isCount) && within(state.tokensTotal, 0, kMaxTotal) &&
           std::ssize(state.stoneQueue) == std::ptrdiff_t{state.stoneQueueSize} * GameState::kIntsPerStone &&
           std::ranges::all_of(state.stoneQueue, isCount) && isToken(state.nextType, state.nextValue) &&
           (state.delayedValue == GameState::kNothingDelayed || isToken(state.delayedType, state.delayedValue)) &&
           state.nonProfitValue >= 0 && state.nonProfitValue <= kMaxCount &&
           std::abs(state.lawsuitPressure) <= static_cast<float>(kMaxCount);
}

bool hasSoundPlayer(const GameState& state) {
    const auto isContact = [](int id) { return id == Contact::kNoID || isCount(id); };
    return within(state.score, 0, kMaxTotal) && within(state.money, -kMaxTotal, kMaxTotal) &&
           isCount(state.rescuePackagesUsed) && std::ranges::all_of(state.contactIds, isContact) &&
           std::ranges::all_of(state.cooldowns, isCount) &&
           within(state.contactsUsed, GameState::kContactsUnknown, GameState::kContactsUsed) &&
           isCount(state.shieldedMoves);
}

bool hasSoundEnding(const GameState& state) {
    return !state.ending || (within(state.ending->score, 0, kMaxTotal) && isCount(state.ending->marketValue) &&
                             within(state.ending->gamesBefore, 0, kMaxTotal));
}

} // namespace

bool GameState::isPlayable() const {
    return hasSoundCells(*this) && hasSoundSupply(*this) && hasSoundPlayer(*this) && hasSoundEnding(*this);
}

#include "Game/GameState.h"

#include <algorithm>
#include <span>

#include "Game/Contact.h"
#include "Game/GameStategy.h"
#include "Game/Operation.h"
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

/// Of every mode.
template <class Measure>
int highest(Measure measure) {
    int most = 0;
    for (const auto* rules : {&GameStategy::getClassicStrategy(), &GameStategy::getMonopolStrategy(),
                              &GameStategy::getTaxhavenStrategy(), &GameStategy::getGlobalPlayerStrategy()}) {
        most = std::max(most, measure(*rules));
    }
    return most;
}

int highestStone() {
    return highest([](const GameStategy& rules) {
        int most = 0;
        for (const auto& level : rules.stoneLevels) {
            for (const int value : level) most = std::max(most, value);
        }
        return most;
    });
}

/// What a contact can keep aside: a next token, which the supply draws or a copy makes.
bool canComeNext(int type, int value) {
    if (!isToken(type, value)) return false;
    switch (static_cast<TokenType>(type)) {
        case TokenType::Stock:
        case TokenType::PlusLawsuit:
        case TokenType::MinusLawsuit: return within(value, 1, operation::kLargestCopy);
        case TokenType::Cash: return within(value, 0, operation::kLargestCopy);
        case TokenType::Competitor: return within(value, 0, std::max(highestStone(), operation::kLargestCopy));
        // Weaker by one than the best stock, which may be none.
        case TokenType::NonProfit: return value >= -1;
    }
    return false;
}

/// The pressure rises by 1 with each lawsuit while it is below the mode's cap, and falls by a tenth with each draw
/// while it is above 0.
bool isPressure(float pressure) {
    const int cap = highest([](const GameStategy& rules) { return rules.lawsuitCap; });
    return pressure >= -0.1f && pressure <= static_cast<float>(cap);
}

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
           state.nonProfitValue >= 0 && state.nonProfitValue <= kMaxCount;
}

bool hasSoundPlayer(const GameState& state) {
    const auto isContact = [](int id) { return id == Contact::kNoID || isCount(id); };
    return within(state.score, 0, kMaxTotal) && within(state.money, -kMaxTotal, kMaxTotal) &&
           isCount(state.rescuePackagesUsed) && std::ranges::all_of(state.contactIds, isContact) &&
           std::ranges::all_of(state.cooldowns, isCount);
}

} // namespace

void GameState::forgetWhatPlayCannotMake() {
    if (!within(contactsUsed, kContactsUnknown, kContactsUsed)) contactsUsed = kContactsUnknown;
    if (!within(shieldedMoves, 0, operation::kShieldedMoves)) shieldedMoves = 0;
    if (delayedValue != kNothingDelayed && !canComeNext(delayedType, delayedValue)) {
        delayedValue = kNothingDelayed;
        delayedType = 0;
    }
    if (!isPressure(lawsuitPressure)) lawsuitPressure = 0;
    if (money >= 0) bankrupt = false;

    for (std::span cell(cells); cell.size() >= kIntsPerCell; cell = cell.subspan(kIntsPerCell)) {
        const bool isCompetitor = cell[kCellType] == static_cast<int>(TokenType::Competitor);
        if (cell[kCellArrived] != kArrived || !isCompetitor) cell[kCellArrived] = kEmpty;
    }
}

bool GameState::isPlayable() const { return hasSoundCells(*this) && hasSoundSupply(*this) && hasSoundPlayer(*this); }

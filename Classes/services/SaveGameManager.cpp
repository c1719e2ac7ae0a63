#include "services/SaveGameManager.h"

#include <algorithm>
#include <bit>

#include "Game/GameStategy.h"
#include "engine/core/Bytes.h"
#include "engine/core/Files.h"
#include "services/Modes.h"
#include "services/Saturate.h"

using namespace engine;

namespace {

constexpr int kFormatTag = 1;
constexpr std::size_t kHeaderBytes = 30 * sizeof(int);
/// In the reserved integer that follows the header's fields, where an older build marked a game that had ended: the
/// next four hold its ending.
constexpr int kEndingTag = 0x21444E45;
/// A flag that is set. Any other value is a flag that is not, as the zero of a file from before it was kept.
constexpr int kYes = 1;
/// Where the header's last two integers begin, after the room for an ending. They hold the lawsuit pressure and what
/// the next non-profit's value has beyond its whole number, each as the bits of a float, so that a game goes on with
/// exactly the chances it had. A file from before they were kept holds zeros there, which are the float 0.
constexpr std::size_t kFractionsBytes = 28 * sizeof(int);

const GameStategy& rulesOf(const std::string& mode) {
    if (mode == mode::kMonopol) return GameStategy::getMonopolStrategy();
    if (mode == mode::kTaxhaven) return GameStategy::getTaxhavenStrategy();
    if (mode == mode::kGlobalPlayer) return GameStategy::getGlobalPlayerStrategy();
    return GameStategy::getClassicStrategy();
}

/// The integers of the header between the format tag and the reserved rest, in the order of the file.
template <class State, class Integer>
auto headerFields(State& state, Integer& wholeNonProfitValue) {
    return std::array{&state.width,
                      &state.height,
                      &state.score,
                      &state.money,
                      &state.rescuePackagesUsed,
                      &state.nextValue,
                      &state.nextType,
                      &state.spare,
                      &state.tokensTotal,
                      &state.moneySpawnCounter,
                      &state.tokensInLevel,
                      &state.level,
                      &state.stoneQueueSize,
                      &wholeNonProfitValue,
                      &state.contactIds[0],
                      &state.contactIds[1],
                      &state.contactIds[2],
                      &state.cooldowns[0],
                      &state.cooldowns[1],
                      &state.cooldowns[2],
                      &state.contactsUsed,
                      &state.shieldedMoves};
}

/// Takes as many of `count` integers as there are, so that a false header never asks for more than the file holds.
std::vector<int> takeIntegers(std::string_view& bytes, double count) {
    std::vector<int> integers;
    for (int left = saturatingCast(count); left > 0 && bytes.size() >= sizeof(int); --left) {
        integers.push_back(engine::bytes::takeNumber<int>(bytes));
    }
    return integers;
}

} // namespace

SaveGameManager& SaveGameManager::getInstance() {
    static auto* instance = new SaveGameManager;
    return *instance;
}

std::string SaveGameManager::pathFor(const std::string& mode) { return files::writablePath("gss_" + mode + ".sg"); }

bool SaveGameManager::fitsRules(const GameState& state, const std::string& mode) {
    const auto& rules = rulesOf(mode);
    return state.fitsBoard(rules.width, rules.height) && state.level < std::ssize(rules.stoneLevels);
}

void SaveGameManager::saveGameStateForMode(const GameState& state, const std::string& mode) const {
    files::change(
        pathFor(mode), [bytes = encode(state)] { return bytes; }, this);
}

bool SaveGameManager::hasStateForMode(const std::string& mode) const {
    GameState state;
    return getGameStateForMode(mode, state);
}

bool SaveGameManager::getGameStateForMode(const std::string& mode, GameState& state) const {
    const auto saved = decode(files::read(pathFor(mode), kMaxFileBytes).value_or(""));
    if (!saved || !fitsRules(*saved, mode)) return false;
    state = *saved;
    return true;
}

void SaveGameManager::removeCurrentState(const std::string& mode) const {
    files::change(
        pathFor(mode), [] { return std::nullopt; }, this);
}

bool SaveGameManager::isHeld(const std::string& mode) const { return files::isHeld(pathFor(mode)); }

std::string SaveGameManager::encode(const GameState& state) {
    std::string bytes;
    engine::bytes::appendNumber(bytes, kFormatTag);
    const int wholeNonProfitValue = saturatingCast(state.nonProfitValue);
    for (const int* field : headerFields(state, wholeNonProfitValue)) engine::bytes::appendNumber(bytes, *field);
    // A reserved zero, the token kept aside, one above its value so that 0 is none, and two flags.
    for (const int integer : {0, saturatingAdd(state.delayedValue, 1), state.delayedType,
                              state.competitorsFree ? kYes : 0, state.bankrupt ? kYes : 0}) {
        engine::bytes::appendNumber(bytes, integer);
    }
    bytes.resize(kFractionsBytes);
    engine::bytes::appendNumber(bytes, std::bit_cast<int>(state.lawsuitPressure));
    engine::bytes::appendNumber(bytes,
                                std::bit_cast<int>(state.nonProfitValue - static_cast<float>(wholeNonProfitValue)));

    for (const int integer : state.cells) engine::bytes::appendNumber(bytes, integer);
    for (const int integer : state.stoneQueue) engine::bytes::appendNumber(bytes, integer);
    return bytes;
}

std::optional<GameState> SaveGameManager::decode(std::string_view bytes, std::optional<OldEnding>* oldEnding) {
    if (bytes.size() < kHeaderBytes) return std::nullopt;

    GameState state;
    auto header = bytes.substr(sizeof kFormatTag);
    int wholeNonProfitValue = 0;
    for (int* field : headerFields(state, wholeNonProfitValue)) *field = engine::bytes::takeNumber<int>(header);
    state.nonProfitValue = static_cast<float>(wholeNonProfitValue);
    if (engine::bytes::takeNumber<int>(header) == kEndingTag) {
        if (!oldEnding) return std::nullopt;
        auto& ending = oldEnding->emplace();
        for (int& field : ending) field = engine::bytes::takeNumber<int>(header);
    } else {
        state.delayedValue = saturatingAdd(engine::bytes::takeNumber<int>(header), -1);
        state.delayedType = engine::bytes::takeNumber<int>(header);
        state.competitorsFree = engine::bytes::takeNumber<int>(header) == kYes;
        state.bankrupt = engine::bytes::takeNumber<int>(header) == kYes;
    }

    auto fractions = bytes.substr(kFractionsBytes);
    state.lawsuitPressure = std::bit_cast<float>(engine::bytes::takeNumber<int>(fractions));
    // Only a fraction is one, and a file from before held none.
    if (const float fraction = std::bit_cast<float>(engine::bytes::takeNumber<int>(fractions));
        fraction >= 0 && fraction < 1) {
        state.nonProfitValue += fraction;
    }

    auto body = bytes.substr(kHeaderBytes);
    state.cells = takeIntegers(body, static_cast<double>(state.width) * state.height * GameState::kIntsPerCell);
    state.stoneQueue = takeIntegers(body, static_cast<double>(state.stoneQueueSize) * GameState::kIntsPerStone);
    state.forgetWhatPlayCannotMake();
    if (!body.empty() || !state.isPlayable()) return std::nullopt;
    return state;
}

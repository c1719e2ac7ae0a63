#include "services/SaveGameManager.h"

#include <algorithm>
#include <bit>

#include "Game/GameStategy.h"
#include "engine/core/Files.h"
#include "services/Modes.h"
#include "services/Saturate.h"
#include "vmk/LittleEndian.h"

using namespace engine;

namespace {

constexpr int kFormatTag = 1;
constexpr std::size_t kHeaderBytes = 30 * sizeof(int);
/// In the reserved integers that follow the header's fields: the next four hold an ending.
constexpr int kEndingTag = 0x21444E45;
/// A flag that is set. Any other value is a flag that is not, as the zero of a file from before it was kept.
constexpr int kYes = 1;
/// Where the header's last two integers begin, after the room for an ending. They hold the lawsuit pressure and what
/// the next non-profit's value has beyond its whole number, each as the bits of a float, so that a game goes on with
/// exactly the chances it had. A file from before they were kept holds zeros there, which are the float 0.
constexpr std::size_t kFractionsBytes = 28 * sizeof(int);

std::string pathFor(const std::string& mode) { return files::writablePath("gss_" + mode + ".sg"); }

/// Its format tag, then each ending's mode and saved game, each after its length in bytes.
std::string parkedPath() { return files::writablePath("endings.sg"); }
/// The same for the games that end while the parked games' file cannot be read, which end after those.
std::string parkedLaterPath() { return files::writablePath("endings_later.sg"); }
constexpr int kParkedFormat = 1;

void appendPiece(std::string& bytes, std::string_view piece) {
    vmk::appendNumber(bytes, static_cast<int>(piece.size()));
    bytes += piece;
}

/// Takes a piece that `appendPiece` wrote, if the bytes hold it whole.
std::optional<std::string_view> takePiece(std::string_view& bytes) {
    if (bytes.size() < sizeof(int)) return std::nullopt;
    const int size = vmk::takeNumber<int>(bytes);
    if (size < 0 || static_cast<std::size_t>(size) > bytes.size()) return std::nullopt;
    const auto piece = bytes.substr(0, static_cast<std::size_t>(size));
    bytes.remove_prefix(piece.size());
    return piece;
}

const GameStategy& rulesOf(const std::string& mode) {
    if (mode == mode::kMonopol) return GameStategy::getMonopolStrategy();
    if (mode == mode::kTaxhaven) return GameStategy::getTaxhavenStrategy();
    if (mode == mode::kGlobalPlayer) return GameStategy::getGlobalPlayerStrategy();
    return GameStategy::getClassicStrategy();
}

/// Whether `state` is a game that the mode's rules can play.
bool fitsRules(const GameState& state, const std::string& mode) {
    const auto& rules = rulesOf(mode);
    return state.fitsBoard(rules.width, rules.height) && state.level < std::ssize(rules.stoneLevels);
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
        integers.push_back(vmk::takeNumber<int>(bytes));
    }
    return integers;
}

} // namespace

SaveGameManager& SaveGameManager::getInstance() {
    static auto* instance = new SaveGameManager;
    return *instance;
}

files::Outcome SaveGameManager::saveGameStateForMode(const GameState& state, const std::string& mode) const {
    return files::replace(pathFor(mode), encode(state));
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

files::Outcome SaveGameManager::removeCurrentState(const std::string& mode) const {
    return files::remove(pathFor(mode));
}

bool SaveGameManager::isHeld(const std::string& mode) const { return files::isHeld(pathFor(mode)); }

SaveGameManager::Endings SaveGameManager::getParkedEndings() const {
    const auto read = [](const std::string& path) {
        return decodeParked(files::read(path, kMaxParkedBytes).value_or(""));
    };
    auto endings = read(parkedPath());
    const auto later = read(parkedLaterPath());
    const bool canJoin =
        files::exists(parkedLaterPath()) && !files::isHeld(parkedPath()) && !files::isHeld(parkedLaterPath());
    // A kill after the joined file is written and before the later one goes leaves the later games at the end of both.
    if (canJoin && later.size() <= endings.size() && std::equal(later.rbegin(), later.rend(), endings.rbegin())) {
        (void)files::remove(parkedLaterPath());
        return endings;
    }
    endings.insert(endings.end(), later.begin(), later.end());
    // Once both can be read they become one file, the later games after the others.
    if (canJoin && files::landed(saveParkedEndingsIn(parkedPath(), endings))) {
        (void)files::remove(parkedLaterPath());
    }
    return endings;
}

files::Outcome SaveGameManager::saveParkedEndings(const Endings& endings) const {
    if (!files::isHeld(parkedPath())) {
        // Until the later games have joined the others, the file that holds them holds the last.
        if (files::exists(parkedLaterPath())) return files::Outcome::Held;
        return saveParkedEndingsIn(parkedPath(), endings);
    }
    // What the file holds that cannot be read ended before these.
    return saveParkedEndingsIn(parkedLaterPath(), endings);
}

files::Outcome SaveGameManager::saveParkedEndingsIn(const std::string& path, const Endings& endings) {
    if (endings.empty()) return files::remove(path);
    const std::string bytes = encodeParked(endings);
    // A file that its launch would take for damaged would lose every ending in it.
    if (bytes.size() > kMaxParkedBytes) return files::Outcome::Failed;
    return files::replace(path, bytes);
}

bool SaveGameManager::areParkedEndingsHeld() const {
    return files::isHeld(parkedPath()) || files::exists(parkedLaterPath());
}

SaveGameManager::Endings SaveGameManager::decodeParked(std::string_view bytes) {
    if (bytes.size() < sizeof kParkedFormat || vmk::takeNumber<int>(bytes) != kParkedFormat) return {};

    Endings endings;
    while (!bytes.empty()) {
        const auto mode = takePiece(bytes);
        const auto game = takePiece(bytes);
        // The mode names a file: only the modes' own names may do that.
        if (!mode || !game || std::ranges::find(mode::kAll, *mode) == mode::kAll.end()) return {};
        auto state = decode(*game);
        if (!state || !state->ending || !fitsRules(*state, std::string(*mode))) return {};
        endings.emplace_back(*mode, std::move(*state));
    }
    return endings;
}

std::string SaveGameManager::encodeParked(const Endings& endings) {
    std::string bytes;
    vmk::appendNumber(bytes, kParkedFormat);
    for (const auto& [mode, game] : endings) {
        appendPiece(bytes, mode);
        appendPiece(bytes, encode(game));
    }
    return bytes;
}

std::string SaveGameManager::encode(const GameState& state) {
    std::string bytes;
    vmk::appendNumber(bytes, kFormatTag);
    const int wholeNonProfitValue = saturatingCast(state.nonProfitValue);
    for (const int* field : headerFields(state, wholeNonProfitValue)) vmk::appendNumber(bytes, *field);
    if (const auto& ending = state.ending) {
        for (const int integer :
             {kEndingTag, ending->score, ending->marketValue, ending->gamesBefore, ending->scoresBefore}) {
            vmk::appendNumber(bytes, integer);
        }
    } else {
        // A game that goes on has room there for the token kept aside, one above its value so that 0 is none, and for
        // two flags.
        for (const int integer : {0, saturatingAdd(state.delayedValue, 1), state.delayedType,
                                  state.competitorsFree ? kYes : 0, state.bankrupt ? kYes : 0}) {
            vmk::appendNumber(bytes, integer);
        }
    }
    bytes.resize(kFractionsBytes);
    vmk::appendNumber(bytes, std::bit_cast<int>(state.lawsuitPressure));
    vmk::appendNumber(bytes, std::bit_cast<int>(state.nonProfitValue - static_cast<float>(wholeNonProfitValue)));

    for (const int integer : state.cells) vmk::appendNumber(bytes, integer);
    for (const int integer : state.stoneQueue) vmk::appendNumber(bytes, integer);
    return bytes;
}

std::optional<GameState> SaveGameManager::decode(std::string_view bytes) {
    if (bytes.size() < kHeaderBytes) return std::nullopt;

    GameState state;
    auto header = bytes.substr(sizeof kFormatTag);
    int wholeNonProfitValue = 0;
    for (int* field : headerFields(state, wholeNonProfitValue)) *field = vmk::takeNumber<int>(header);
    state.nonProfitValue = static_cast<float>(wholeNonProfitValue);
    if (vmk::takeNumber<int>(header) == kEndingTag) {
        state.ending = GameState::Ending{};
        auto& ending = *state.ending;
        for (int* field : {&ending.score, &ending.marketValue, &ending.gamesBefore, &ending.scoresBefore}) {
            *field = vmk::takeNumber<int>(header);
        }
    } else {
        state.delayedValue = saturatingAdd(vmk::takeNumber<int>(header), -1);
        state.delayedType = vmk::takeNumber<int>(header);
        state.competitorsFree = vmk::takeNumber<int>(header) == kYes;
        state.bankrupt = vmk::takeNumber<int>(header) == kYes;
    }

    auto fractions = bytes.substr(kFractionsBytes);
    state.lawsuitPressure = std::bit_cast<float>(vmk::takeNumber<int>(fractions));
    // Only a fraction is one, and a file from before held none.
    if (const float fraction = std::bit_cast<float>(vmk::takeNumber<int>(fractions)); fraction >= 0 && fraction < 1) {
        state.nonProfitValue += fraction;
    }

    auto body = bytes.substr(kHeaderBytes);
    state.cells = takeIntegers(body, static_cast<double>(state.width) * state.height * GameState::kIntsPerCell);
    state.stoneQueue = takeIntegers(body, static_cast<double>(state.stoneQueueSize) * GameState::kIntsPerStone);
    state.forgetWhatPlayCannotMake();
    if (!body.empty() || !state.isPlayable()) return std::nullopt;
    return state;
}

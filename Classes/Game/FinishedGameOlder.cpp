// The games that a build before this one left waiting: parked in two files of their own, or marked as ended in their
// modes' saved games. The first launch that can read all of it takes them over, each once and in order.

#include <algorithm>
#include <cstdint>

#include "Game/FinishedGame.h"
#include "engine/core/Bytes.h"
#include "engine/core/Files.h"
#include "services/HighscoreManager.h"
#include "services/Modes.h"
#include "services/SaveGameManager.h"
#include "services/SettingsManager.h"

using namespace engine;

namespace {

/// The games parked in the order in which they ended, and those that ended while that file could not be read.
constexpr auto kParked = "endings.sg";
constexpr auto kParkedLater = "endings_later.sg";
constexpr int kParkedFormat = 1;
constexpr std::size_t kMaxParkedBytes = 1024 * 1024;

struct OldGame {
    std::string mode;
    GameState board;
    SaveGameManager::OldEnding ending;
    bool operator==(const OldGame&) const = default;
};

/// Its format tag, then each game's mode and its saved game with its ending, each after its length in bytes. Nothing
/// when any of it is not an ended game of a mode.
std::vector<OldGame> decodeParked(std::string_view bytes) {
    if (engine::bytes::takeNumberIfAny<int>(bytes) != kParkedFormat) return {};
    std::vector<OldGame> games;
    while (!bytes.empty()) {
        const auto mode = engine::bytes::takePiece(bytes);
        const auto game = engine::bytes::takePiece(bytes);
        if (!mode || !game || std::ranges::find(mode::kAll, *mode) == mode::kAll.end()) return {};
        std::optional<SaveGameManager::OldEnding> ending;
        auto board = SaveGameManager::decode(*game, &ending);
        if (!board || !ending || !SaveGameManager::fitsRules(*board, std::string(*mode))) return {};
        games.push_back({std::string(*mode), std::move(*board), *ending});
    }
    return games;
}

/// Nothing while the file cannot be read.
std::optional<std::vector<OldGame>> readParked(const char* name) {
    const auto path = files::writablePath(name);
    const auto bytes = files::read(path, kMaxParkedBytes);
    if (!bytes && files::isHeld(path)) return std::nullopt;
    return decodeParked(bytes.value_or(""));
}

/// FNV-1a.
int fingerprint(std::string_view bytes) {
    std::uint32_t hash = 2166136261U;
    for (const char byte : bytes) hash = (hash ^ static_cast<unsigned char>(byte)) * 16777619U;
    const auto print = static_cast<int>(hash);
    return print == FinishedGame::Ending::Before::kUnknownScores ? 0 : print;
}

} // namespace

int FinishedGame::fingerprintOfScores(const std::string& mode) {
    return fingerprint(HighscoreManager::getInstance().getScoresFileForMode(mode));
}

std::optional<std::vector<FinishedGame::Ending>> FinishedGame::takeOlderEndings() {
    auto games = readParked(kParked);
    const auto later = readParked(kParkedLater);
    if (!games || !later) return std::nullopt;
    // A kill between joining the later games to the others and removing their file left them at the end of both.
    if (later->size() > games->size() || !std::equal(later->rbegin(), later->rend(), games->rbegin())) {
        games->insert(games->end(), later->begin(), later->end());
    }
    files::change(
        files::writablePath(kParked), [] { return std::nullopt; }, &waiting);
    files::change(
        files::writablePath(kParkedLater), [] { return std::nullopt; }, &waiting);

    auto& savedGames = SaveGameManager::getInstance();
    for (const std::string mode : mode::kAll) {
        std::optional<SaveGameManager::OldEnding> ending;
        const auto board = SaveGameManager::decode(
            files::read(SaveGameManager::pathFor(mode), SaveGameManager::kMaxFileBytes).value_or(""), &ending);
        if (!board || !ending || !SaveGameManager::fitsRules(*board, mode)) continue;
        savedGames.removeCurrentState(mode);
        // Parked, but killed before its saved game went: one game, not two.
        const auto twin = std::ranges::find(games->rbegin(), games->rend(), mode, &OldGame::mode);
        if (twin == games->rend() || *twin != OldGame{mode, *board, *ending}) games->push_back({mode, *board, *ending});
    }

    std::vector<Ending> endings;
    const auto name = SettingsManager::getInstance().getLastName();
    for (const auto& [mode, board, ending] : *games) {
        const auto [score, marketValue, gamesBefore, scoresBefore] = ending;
        if (score < 0 || marketValue < 0 || gamesBefore < 0) continue;
        endings.push_back({.mode = mode,
                           .board = board,
                           .score = score,
                           .marketValue = marketValue,
                           .name = name,
                           .before = Ending::Before{gamesBefore, scoresBefore}});
    }
    return endings;
}

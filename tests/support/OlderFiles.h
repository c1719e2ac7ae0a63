#pragma once

#include <string>
#include <utility>
#include <vector>

#include "Game/GameState.h"
#include "engine/core/Bytes.h"
#include "services/SaveGameManager.h"

/// What the build before the games' own files left for a finished game whose records waited: the game marked as ended
/// in its mode's saved game, and the parked games' file.
namespace older {

/// Where that build could not read the count of games or the leaderboard.
inline constexpr int kUnknownGames = 1'000'000'000;
inline constexpr int kUnknownScores = -2'147'483'647 - 1;

/// A saved game that holds `ending`: score, market value, games before and the fingerprint of the scores before.
inline std::string markedGame(const GameState& game, const SaveGameManager::OldEnding& ending) {
    std::string bytes = SaveGameManager::encode(game);
    std::string mark;
    engine::bytes::appendNumber(mark, 0x21444E45);
    for (const int number : ending) engine::bytes::appendNumber(mark, number);
    return bytes.replace(23 * sizeof(int), mark.size(), mark);
}

/// The parked games, each with its mode.
inline std::string parked(const std::vector<std::pair<std::string, std::string>>& games) {
    std::string bytes;
    engine::bytes::appendNumber(bytes, 1);
    for (const auto& [mode, marked] : games) {
        engine::bytes::appendPiece(bytes, mode);
        engine::bytes::appendPiece(bytes, marked);
    }
    return bytes;
}

} // namespace older

// The file in which a finished game waits to be recorded.

#include <algorithm>

#include "Game/FinishedGame.h"
#include "engine/core/Bytes.h"
#include "services/Modes.h"
#include "services/SaveGameManager.h"

namespace {

constexpr int kFormat = 1;
/// A name longer than a leaderboard's row can hold is cut there; one far longer is no name of ours.
constexpr std::size_t kMaxNameBytes = 4096;
/// The largest score or sum that a game can make, as the saved games have it.
constexpr int kMaxTotal = 1'000'000'000;

bool isScore(int value) { return value >= 0 && value <= kMaxTotal; }

} // namespace

/// Its format, its mode and the name for its row, each after its length in bytes; its score, market value and the
/// money that its sale earned; whether an older build counted from the games and the leaderboard before it, and what
/// they were; and its board, as its saved game held it.
std::string FinishedGame::encode(const Ending& ending) {
    std::string bytes;
    engine::bytes::appendNumber(bytes, kFormat);
    engine::bytes::appendPiece(bytes, ending.mode);
    engine::bytes::appendPiece(bytes, ending.name);
    const auto before = ending.before.value_or(Ending::Before{});
    for (const int number :
         {ending.score, ending.marketValue, ending.earnings, ending.before ? 1 : 0, before.games, before.scores}) {
        engine::bytes::appendNumber(bytes, number);
    }
    engine::bytes::appendPiece(bytes, SaveGameManager::encode(ending.board));
    return bytes;
}

std::optional<FinishedGame::Ending> FinishedGame::decode(std::string_view bytes) {
    if (engine::bytes::takeNumberIfAny<int>(bytes) != kFormat) return std::nullopt;
    Ending ending;
    const auto mode = engine::bytes::takePiece(bytes);
    const auto name = engine::bytes::takePiece(bytes);
    // The mode names files: only the modes' own names may do that.
    if (!mode || !name || name->size() > kMaxNameBytes || std::ranges::find(mode::kAll, *mode) == mode::kAll.end()) {
        return std::nullopt;
    }
    ending.mode = *mode;
    ending.name = *name;

    int hasBefore = 0;
    Ending::Before before;
    for (int* field : {&ending.score, &ending.marketValue, &ending.earnings, &hasBefore, &before.games}) {
        const auto number = engine::bytes::takeNumberIfAny<int>(bytes);
        if (!number || !isScore(*number)) return std::nullopt;
        *field = *number;
    }
    const auto scoresBefore = engine::bytes::takeNumberIfAny<int>(bytes);
    if (!scoresBefore || hasBefore > 1) return std::nullopt;
    before.scores = *scoresBefore;
    if (hasBefore == 1) ending.before = before;

    const auto board = engine::bytes::takePiece(bytes);
    auto game = board ? SaveGameManager::decode(*board) : std::nullopt;
    if (!game || !bytes.empty() || !SaveGameManager::fitsRules(*game, ending.mode)) return std::nullopt;
    ending.board = std::move(*game);
    return ending;
}

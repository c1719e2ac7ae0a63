#pragma once

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "Game/GameState.h"
#include "engine/core/Files.h"

/// Keeps one game in progress for each mode in the writable folder, and apart from them the ended games whose records
/// wait for a file that could not be read. A file that is damaged, or whose board or level the mode's rules do not
/// have, counts as no saved game.
class SaveGameManager {
public:
    /// The largest board with a whole level's competitors still to come takes about 1 kB; a longer file is damaged.
    static constexpr std::size_t kMaxFileBytes = 64 * 1024;
    /// The endings of well over a thousand games. More do not join it, and wait in their modes' saved games.
    static constexpr std::size_t kMaxParkedBytes = 1024 * 1024;

    /// Ended games, each with its mode, in the order in which they ended.
    using Endings = std::vector<std::pair<std::string, GameState>>;

    static SaveGameManager& getInstance();

    /// A failure is logged and keeps the earlier game. A file that could not be read is kept as it is until the next
    /// launch.
    engine::files::Outcome saveGameStateForMode(const GameState& state, const std::string& mode) const;
    bool hasStateForMode(const std::string& mode) const;
    /// Without a saved game this returns false and leaves `state` as it is.
    bool getGameStateForMode(const std::string& mode, GameState& state) const;
    engine::files::Outcome removeCurrentState(const std::string& mode) const;
    /// Whether the mode's file is there but could not be read.
    bool isHeld(const std::string& mode) const;

    /// Those that can be read, in order. The games that ended while the parked games' file could not be read wait in a
    /// file of their own, which joins that one at the first launch that reads both.
    Endings getParkedEndings() const;
    /// Every parked ending that is known. None removes the file.
    engine::files::Outcome saveParkedEndings(const Endings& endings) const;
    /// Whether a parked ending may be unknown: the parked games' file is there but could not be read, or the later
    /// games have not joined it. Any game may have ended after one of those.
    bool areParkedEndingsHeld() const;

    /// The bytes of a saved-game file. An ending lies in the integers that games in progress use for what an ended game
    /// no longer needs.
    static std::string encode(const GameState& state);
    /// Nothing, unless `bytes` are exactly one playable game. Where older files hold zeros, a value that play cannot
    /// make reads as the zero.
    static std::optional<GameState> decode(std::string_view bytes);
    /// None when any of it is not an ended game of a mode that keeps scores.
    static Endings decodeParked(std::string_view bytes);
    static std::string encodeParked(const Endings& endings);

private:
    SaveGameManager() = default;

    static engine::files::Outcome saveParkedEndingsIn(const std::string& path, const Endings& endings);
};

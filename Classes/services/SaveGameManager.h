#pragma once

#include <array>
#include <cstddef>
#include <optional>
#include <string>
#include <string_view>

#include "Game/GameState.h"
#include "engine/core/Files.h"

/// Keeps one game in progress for each mode in the writable folder. A file that is damaged, or whose board or level the
/// mode's rules do not have, counts as no saved game.
class SaveGameManager {
public:
    /// The largest board with a whole level's competitors still to come takes about 1 kB; a longer file is damaged.
    static constexpr std::size_t kMaxFileBytes = 64 * 1024;

    /// What a build before this one wrote in a saved game's place for a game that had ended and still had records to
    /// make: its score, its market value, the games finished before it and a fingerprint of its leaderboard before it.
    using OldEnding = std::array<int, 4>;

    static SaveGameManager& getInstance();

    /// With the next commit, as every change of a store.
    void saveGameStateForMode(const GameState& state, const std::string& mode) const;
    bool hasStateForMode(const std::string& mode) const;
    /// Without a saved game this returns false and leaves `state` as it is.
    bool getGameStateForMode(const std::string& mode, GameState& state) const;
    void removeCurrentState(const std::string& mode) const;
    /// Whether the mode's file is there but could not be read.
    bool isHeld(const std::string& mode) const;
    static std::string pathFor(const std::string& mode);

    /// The bytes of a saved-game file.
    static std::string encode(const GameState& state);
    /// Nothing, unless `bytes` are exactly one playable game. Where older files hold zeros, a value that play cannot
    /// make reads as the zero. A game that an older build marked as ended is no game in progress: it is read only
    /// with `oldEnding`, which takes its ending.
    static std::optional<GameState> decode(std::string_view bytes, std::optional<OldEnding>* oldEnding = nullptr);
    /// Whether `state` is a game that the mode's rules can play.
    static bool fitsRules(const GameState& state, const std::string& mode);

private:
    SaveGameManager() = default;
};

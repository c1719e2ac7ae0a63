#pragma once

#include <map>
#include <string>

/// What a launch finds of the player's progress, by name: the saved games, the classic leaderboard, the bests, the
/// name, the unlocked modes, the statistics, the rescue packages, the challenges and the contacts.
using Progress = std::map<std::string, std::string>;

namespace progress {

inline constexpr auto kGame = "game classic";
inline constexpr auto kLeaderboard = "leaderboard";
inline constexpr auto kMonopolLeaderboard = "leaderboard monopol";
inline constexpr auto kTaxhavenLeaderboard = "leaderboard taxhaven";
inline constexpr auto kPackages = "rescue packages";
inline constexpr auto kMoneyTotal = "money total";
inline constexpr auto kGamesPlayed = "games played";

Progress loaded();
/// As lines of a note that a child process leaves, and back.
std::string toText(const Progress& progress);
Progress fromText(const std::string& text);

} // namespace progress

#pragma once

#include <array>

/// The strings that name the game modes in file names, settings keys and leaderboards.
namespace mode {

inline constexpr auto kClassic = "classic";
inline constexpr auto kMonopol = "monopol";
inline constexpr auto kTaxhaven = "taxhaven";
inline constexpr auto kGlobalPlayer = "globalplayer";
inline constexpr auto kTutorial = "tutorial";

/// The modes that keep scores, in the order of their cards.
inline constexpr std::array kAll{kClassic, kMonopol, kTaxhaven, kGlobalPlayer};

/// Not a mode, but saved like one: the board of the best classic game.
inline constexpr auto kBestGame = "highest_score_save";

} // namespace mode

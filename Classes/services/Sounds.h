#pragma once

#include <cmath>

/// The sounds of the game.
namespace sound {

inline constexpr auto kMainTheme = "assets/sounds/maintheme.mp3";
inline constexpr auto kOdeToJoy = "assets/sounds/odetojoy.wav";

inline constexpr auto kBell = "assets/sounds/game/bwv_bell_stock_exchange_01.wav";
inline constexpr auto kCashRegister = "assets/sounds/game/cash_register_open_03.wav";
inline constexpr auto kCombo = "assets/sounds/game/plastic_interface_02.wav";
inline constexpr auto kCompetitor = "assets/sounds/stone.wav";
inline constexpr auto kDial = "assets/sounds/game/wallphone_dial03.wav";
inline constexpr auto kImpact = "assets/sounds/game/low_frequency_impact_10a.wav";
inline constexpr auto kHeavyImpact = "assets/sounds/game/low_frequency_impact_06a.wav";
inline constexpr auto kLawsuit = "assets/sounds/game/pop2b.wav";
inline constexpr auto kPop = "assets/sounds/game/pop_20.wav";
inline constexpr auto kRefused = "assets/sounds/game/glossy_click_17.wav";

// Menu sounds go by name. No file is registered for the click, so it is silent.
inline constexpr auto kButtonUp = "buttonUp";
inline constexpr auto kNewMessage = "newMessage";
inline constexpr auto kClick = "click";

/// The pitch that plays a sound `count` semitones higher.
inline float semitones(int count) { return std::exp2(static_cast<float>(count) / 12); }

} // namespace sound

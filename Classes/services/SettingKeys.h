#pragma once

#include <array>

/// The keys of the settings store that screens share. Installed games hold them, so they never change.
namespace setting {

inline constexpr auto kTutorialStep = "tut_step";
inline constexpr auto kSignedIn = "gameCenterAndroidLogIn";
inline constexpr auto kMonopolUnlocked = "monopol_unlocked";
inline constexpr auto kTaxhavenUnlocked = "taxhaven_unlocked";
inline constexpr auto kRatePromptShown = "drg0";
inline constexpr auto kShareRewarded = "didsg_0";

// Set once the player has seen the tip.
inline constexpr auto kTipLawsuits = "intro_lawsuits";
inline constexpr auto kTipNonProfit = "intro_non_profit";
inline constexpr auto kTipSave = "intro_save";
inline constexpr auto kTipFusions = "intro_saving_fusions";
inline constexpr auto kTipMonopol = "intro_monopole";
inline constexpr auto kTipTaxhaven = "intro_taxhaven";
inline constexpr auto kTipContactChange = "contact_change_intro";
inline constexpr std::array kTips{kTipLawsuits, kTipNonProfit, kTipSave,         kTipFusions,
                                  kTipMonopol,  kTipTaxhaven,  kTipContactChange};

/// Sets a flag for good. Returns whether this was the first time.
bool raiseOnce(const char* key);

} // namespace setting

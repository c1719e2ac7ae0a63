#pragma once

/// The ids of the achievements that the game unlocks outright.
namespace achievement {

inline constexpr auto kLawsuitsOnly = "remove_comp_lawsuits_only";
inline constexpr auto kSevenNonProfits = "7_non_profit_on_field";
inline constexpr auto kWithoutContacts = "500_without_contacts";
inline constexpr auto kRemove300Competitors = "remove_300_competitors";
inline constexpr auto kAllContacts = "unlock_all_contacts";

} // namespace achievement

/// The counters that fill all other achievements.
namespace counter {

inline constexpr auto kClassicPoints = "classic_points";
inline constexpr auto kClassicMarketValue = "classic_market_value";
inline constexpr auto kHighestMarketValue = "highest_marketValue";
inline constexpr auto kRemovedCompetitors = "removed_comp";

} // namespace counter

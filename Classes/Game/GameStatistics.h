#pragma once

#include <string>

#include "Game/TokenDefine.h"
#include "services/SecureData.h"

/// The keys of the statistics. Installed games hold them, so they never change.
namespace statistic {

inline constexpr auto kGamesPlayed = "games_played";
inline constexpr auto kMoneyTotal = "money_total";
inline constexpr auto kCompetitorsRemoved = "comp_removed";
inline constexpr auto kNonProfitsRemoved = "nonprofit_removed";
/// Tokens of any kind that long fusions have removed.
inline constexpr auto kTokensRemoved = "rem_comp";
inline constexpr auto kUpgradeUses = "c_id_used_1_to_2";

/// The key that counts the removed tokens of this kind. Null for a kind that long fusions pass over.
constexpr const char* removalsOf(TokenType type) {
    if (type == TokenType::Competitor) return kCompetitorsRemoved;
    return type == TokenType::NonProfit ? kNonProfitsRemoved : nullptr;
}

} // namespace statistic

/// Counters over all of the player's games. A game's changes are written with the move that makes them, as every
/// change of a store is during a game (`files::Batch`).
class GameStatistics {
public:
    static GameStatistics& getInstance();

    int getValue(const std::string& key) const { return store.getIntForKey(key); }
    void setValue(const std::string& key, int value) { store.setIntForKey(value, key); }
    /// The removed tokens also count towards their achievements.
    void increaseValue(const std::string& key, int delta);

    /// Whether the values are the player's, rather than zeros in the place of values that could not be read.
    bool knowsValues() const { return !store.isHeld(); }

private:
    GameStatistics();

    SecureData store;
};

/*
 * Checks that an unlock condition has enough parameters for its kind; a number that matches no
 * kind falls through to false.
 */
#include "Game/Contact.h"

bool Contact::UnlockCondition::isComplete() const {
    switch (type) {
        case UnlockKind::UpgradeUses: return true;
        case UnlockKind::MarketValue:
        case UnlockKind::MoneyTotal:
        case UnlockKind::Money: return !params.empty();
        case UnlockKind::Score:
        case UnlockKind::TokensRemoved: return params.size() >= 2;
        case UnlockKind::TokensOnBoard: return params.size() >= 4;
    }
    return false;
}

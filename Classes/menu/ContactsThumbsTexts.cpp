// What the contact selection says about each contact.

#include "Game/GameStatistics.h"
#include "Game/TokenDefine.h"
#include "menu/ContactsThumbs.h"
#include "services/HighscoreManager.h"
#include "services/Localization.h"
#include "services/Modes.h"
#include "services/Saturate.h"

namespace {

std::string progress(long long reached, int goal) {
    return "(" + std::to_string(reached) + "/ " + std::to_string(goal) + ")";
}

std::string statisticProgress(const char* key, int goal) {
    return progress(GameStatistics::getInstance().getValue(key), goal);
}

// A token type without a removal statistic has a null key and gives an empty text.
std::string removalProgress(TokenType type, int goal) {
    const char* key = statistic::removalsOf(type);
    return key ? statisticProgress(key, goal) : "";
}

std::string describe(const Contact& contact) {
    std::string text = Localization::get(contact.getDescText());
    if (contact.getCoolDown() <= 0) return text;
    return text + "\n" + std::to_string(contact.getCoolDown()) + " " + Localization::get("rounds cooldown");
}

} // namespace

// Positions run through pack 0 and then pack 1, the numbering that positionOf uses. Every position
// must yield a contact, since the pointer is dereferenced unchecked. The texts are built here
// once, so the unlock progress in them is that of the moment of this call.
void ContactsThumbs::initInfo() {
    for (int position = 0; position < kPacks * kCells; ++position) {
        const Contact* contact = ContactList::getInstance().getContactForIndex(position);
        contacts[position] = contact;
        iconFiles[position] = contact->getIconFile();
        priceTexts[position] = genPriceString(saturatingCast(contact->getCost()));
        nameTexts[position] = Localization::get(contact->getName());
        descriptionTexts[position] = describe(*contact);
        unlockTexts[position] = Localization::get(contact->getUnlockText()) + " " + getUnlockProgress(contact);
    }
}

std::string ContactsThumbs::genPriceString(int value) { return std::to_string(value) + "¶"; }

std::string ContactsThumbs::getUnlockProgress(const Contact* contact) {
    // This has to come before any use of params.
    if (!contact->unlockCondition.isComplete()) return "";

    const auto& params = contact->unlockCondition.params;
    const HighscoreInfo best = HighscoreManager::getInstance().getHighscorePairForMode(mode::kClassic);
    // The place of the goal depends on the kind: params[1] for Score and TokensRemoved, whose
    // params[0] is the token type, but params[0] for MarketValue and MoneyTotal. UpgradeUses has a
    // fixed goal. With no default case, a compiler that checks enum switches can report a kind
    // that is not handled.
    switch (contact->unlockCondition.type) {
        case UnlockKind::Score: return progress(best.score, params[1]);
        case UnlockKind::MarketValue: return progress(best.marketValue, params[0]);
        case UnlockKind::MoneyTotal: return statisticProgress(statistic::kMoneyTotal, params[0]);
        case UnlockKind::TokensRemoved: return removalProgress(static_cast<TokenType>(params[0]), params[1]);
        case UnlockKind::UpgradeUses:
            return statisticProgress(statistic::kUpgradeUses, Contact::UnlockCondition::kUpgradeUses);
        case UnlockKind::TokensOnBoard:
        case UnlockKind::Money: break;
    }
    return "";
}

const std::string& ContactsThumbs::getIconSourceForPackAndIndex(int pack, int cell) const {
    // A position past the last pack makes at() throw. A cell number of kCells or more in pack 0
    // does not: it lands in pack 1.
    return iconFiles.at(kCells * pack + cell);
}

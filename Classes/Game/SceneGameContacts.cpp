/*
 * Lets the player call contacts and unlocks new ones. A tap on a slot passes the checks for rest
 * and price, and the contact then either acts at once or sets the board to wait for a target.
 * `madeUserMoveOperation` charges the price and starts the rest only when the work is done, so a
 * cancelled contact costs nothing. The undo loads a recorded game before it is charged, and the
 * charged result is recorded again. The unlock checks compare each contact's condition with a
 * `Standing`, the statistics or the board.
 */
#include "Game/ContactList.h"
#include "Game/GameStatistics.h"
#include "Game/SceneGame.h"
#include "services/AchievementNames.h"
#include "services/GameManager.h"
#include "services/Localization.h"
#include "services/Random.h"
#include "services/Saturate.h"
#include "services/SoundManager.h"
#include "services/Sounds.h"
#include "ui/LabelHeader.h"
#include "ui/ThemeHelper.h"

using namespace engine;

namespace {

constexpr int kPurgedTokens = 3;
constexpr float kBonusMoney = 5;
// The texts are numbered from 0, so 4 stands for the keys that end in 0 to 3. A higher count needs
// further translations.
constexpr int kCoolDownMessages = 4;

// A contact's ID and its operation are the same number, and `madeUserMoveOperation` converts it
// back to find the contact. Renumbering either side alone would charge the wrong one.
Operation operationOf(const Contact& contact) { return static_cast<Operation>(contact.getID()); }

int statisticValue(const char* key) { return GameStatistics::getInstance().getValue(key); }

// A type without a removal statistic has no key, and its condition is never met.
bool hasRemoved(TokenType type, int count) {
    const char* key = statistic::removalsOf(type);
    return key && statisticValue(key) >= count;
}

} // namespace

void SceneGame::GameHeaderDidTapItem(int slot) {
    // A contact comes after the move that the player has made, with the further ends that its cash brings, which
    // belong to it as the undo sees it.
    if (!gameField->hasMoveUnderWay() && !gameField->isAtRest()) gameField->endMoveAtOnce();
    const Contact& contact = *gameHeader->getContactForIndex(slot);
    // The order decides the answer: a second tap on the selected slot cancels it even if the money
    // has gone, and a contact that is both resting and too expensive reports its rest. Money equal
    // to the price is enough.
    if (slot == selectedSlot) {
        cancelContact();
    } else if (coolDowns[slot] > 0) {
        showContactMessage(ContactMessage::CoolingDown, coolDowns[slot]);
    } else if (static_cast<float>(money) < contact.getCost()) {
        showContactMessage(ContactMessage::TooExpensive, 0);
    } else {
        callContact(slot);
    }
}

// A contact that was already waiting is simply replaced, without a charge. The sell button is
// hidden until `deselectSlot` lets `updateEndGameButton` decide about it again.
void SceneGame::callContact(int slot) {
    const Contact& contact = *gameHeader->getContactForIndex(slot);
    infoLabel->setTag(kPromptTag);
    showInfoLabel(Localization::get(contact.getPromptInfo()), ThemeHelper::ThemeColor("infoLabel"));
    sellButton->setVisible(false);
    selectedSlot = slot;
    gameHeader->setSelectionTo(slot);

    if (contact.hasInstantEffect()) {
        runInstantOperation(operationOf(contact));
    } else {
        SoundManager::getInstance().playSound(sound::kDial, sound::semitones(randomBelow(4) + 1), 0, 0.3f);
        gameField->setOperationState(operationOf(contact));
    }
}

void SceneGame::cancelContact() {
    hidePrompt();
    deselectSlot();
}

// The label is shared with the bankruptcy warning, and the tag keeps a prompt's removal from
// taking the warning away.
void SceneGame::hidePrompt() {
    if (infoLabel->getTag() == kPromptTag) hideInfoLabel();
}

void SceneGame::deselectSlot() {
    selectedSlot = kNoSlot;
    gameHeader->setSelectionTo(kNoSlot);
    gameField->setOperationState(Operation::None);
    updateEndGameButton();
}

void SceneGame::runInstantOperation(Operation operation) {
    SoundManager::getInstance().playSound(sound::kCashRegister, 1, 0, 0.5f);
    if (applyInstantOperation(operation)) {
        madeUserMoveOperation(operation);
    } else {
        // The prompt stays, to say when this contact does its work.
        deselectSlot();
    }
}

// True means that the contact has done its work and is to be paid for. An operation that isn't
// listed returns false, and the contact is then deselected without price or rest.
bool SceneGame::applyInstantOperation(Operation operation) {
    switch (operation) {
        case Operation::Purge: gameField->removeRandomStocks(kPurgedTokens); return true;
        case Operation::Delay:
            gameField->delayUpcomingToken();
            updateNextToken();
            return true;
        case Operation::Undo: undoMove(); return true;
        case Operation::Shield: setShield(operation::kShieldedMoves); return true;
        case Operation::Bonus: addPoints(kBonusMoney); return true;
        case Operation::Corners: gameField->removeCorners(); return true;
        default: return false;
    }
}

// Suppose three moves have ended: `moveEndState` is the game after the third and `lastMoveState`
// the game after the second, to which the undo returns. With a fourth move under way it returns to
// the game after the third.
void SceneGame::undoMove() {
    gameField->makeFlash(kWhite, 0.5f, {2, 2}, 1);
    // A move that has not ended yet is in neither record. A contact called since the move that the undo returns to
    // comes back with its price and its rest.
    loadFromSaveGame(gameField->hasMoveUnderWay() ? moveEndState : lastMoveState);
}

// With both records equal, the undo finds this same game whether or not a move is under way.
void SceneGame::startUndoHere() {
    lastMoveState = moveEndState = state;
    followsMove = false;
}

void SceneGame::madeUserMoveOperation(Operation operation) {
    if (operation == Operation::None) return;
    if (operation == Operation::Upgrade) GameStatistics::getInstance().increaseValue(statistic::kUpgradeUses, 1);

    const Contact& contact = *ContactList::getInstance().getContactForID(static_cast<int>(operation));
    hidePrompt();
    contactUsed = true;
    // The selection is read before `deselectSlot` clears it. Without one there is no slot to rest,
    // but the price is still charged.
    if (const int slot = gameHeader->getSelection(); slot != kNoSlot) setCoolDown(slot, contact.getCoolDown());
    gameField->skipCompetitorCostOnce = true;
    // The charge follows the effect, because an undo has just replaced the money with the recorded
    // amount, and an earlier charge would be lost.
    addPoints(-contact.getCost());
    deselectSlot();
    // What the move's further ends do no longer belongs to the game as the move left it, which the undo returns to.
    followsMove = false;
    // The game that the undo has returned to takes the place of the move it took back, with the undo's own price and
    // rest.
    if (operation == Operation::Undo) loadStateToGameState(moveEndState);
    saveWhenAtRest();
}

// The permissions are replaced as a whole: 15 without the competitors' 4 gives 11, and 0 moves
// bring back 15. Setting them together with the count keeps the two in step.
void SceneGame::setShield(int moves) {
    restrictedMoves = moves;
    gameField->setPermissions(moves > 0 ? permission::kAll & ~permission::kCompetitors : permission::kAll);
}

void SceneGame::setCoolDown(int slot, int moves) {
    coolDowns[slot] = moves;
    gameHeader->setCoolDownTimeForIndex(moves, slot);
}

bool SceneGame::hasContact(Operation operation) const {
    for (int slot = 0; slot < GameHeader::kSlots; ++slot) {
        if (operationOf(*gameHeader->getContactForIndex(slot)) == operation) return true;
    }
    return false;
}

void SceneGame::showContactMessage(ContactMessage kind, int value) {
    const auto notify = [this](const std::string& title, const std::string& text) {
        showMessage(title, text, {Localization::get("Ok")}, 0.7f, OverlayTag::Notice);
    };
    switch (kind) {
        case ContactMessage::TooExpensive:
            notify(Localization::get("Contact"), Localization::get("CONTACT_NOT_ENOUGHT_MONEY"));
            break;
        case ContactMessage::CoolingDown: {
            const auto key = "CONTACT_COOL_DOWN_MESSAGE_" + std::to_string(randomBelow(kCoolDownMessages));
            notify(Localization::get("Cooldown"), ReplaceAll(Localization::get(key), "%D", std::to_string(value)));
            break;
        }
        case ContactMessage::OtherContacts:
            notify(Localization::get("Nice rival:"), Localization::get("CONTACT_CHANGE_MESSAGE"));
            break;
    }
}

bool SceneGame::isUnlockConditionMet(const Contact& contact, const Standing& standing) const {
    const Contact::UnlockCondition& condition = contact.unlockCondition;
    // An incomplete condition is never met, and `params` is read only past this test.
    if (!condition.isComplete()) return false;

    const auto& params = condition.params;
    // The threshold's place depends on the kind: `Score` and `TokensRemoved` have it in
    // `params[1]`, `TokensOnBoard` in `params[3]`, and `UpgradeUses` takes a constant instead.
    switch (condition.type) {
        case UnlockKind::Score: return standing.score >= params[1];
        case UnlockKind::MarketValue: return marketValue >= params[0];
        case UnlockKind::MoneyTotal:
            // Earnings not yet in the statistics count too: 950 recorded and 60 pending meet a
            // condition of 1000. The sum stops at the type's limit rather than overflowing.
            return saturatingAdd(statisticValue(statistic::kMoneyTotal), standing.earnings) >= params[0];
        case UnlockKind::TokensOnBoard: return gameField->count(params[1], params[0]) >= params[3];
        case UnlockKind::TokensRemoved: return hasRemoved(static_cast<TokenType>(params[0]), params[1]);
        case UnlockKind::Money: return standing.money >= params[0];
        case UnlockKind::UpgradeUses:
            return statisticValue(statistic::kUpgradeUses) >= Contact::UnlockCondition::kUpgradeUses;
    }
    return false;
}

void SceneGame::checkContactsUnlocks(const Standing& standing) {
    for (const Contact* contact : contactsToUnlock) {
        if (isUnlockConditionMet(*contact, standing)) unlockContactWithID(contact->getID());
    }
    // Dropped in a second pass, since erasing within the loop above would invalidate its
    // iterators.
    std::erase_if(contactsToUnlock, [](const Contact* contact) { return contact->isUnlocked(); });

    // The achievement needs an empty list and is granted once. A list that was empty from the
    // start also gets here, so a missing achievement is made up for at the next check.
    if (!contactsToUnlock.empty() || isAchieved(achievement::kAllContacts)) return;
    auto& manager = GameManager::getInstance();
    manager.getAC().unlockAchievement(achievement::kAllContacts);
    // Points also come outside a move, and then no end of move would save this.
    manager.saveState();
}

void SceneGame::unlockContactWithID(int id) {
    auto& roster = ContactList::getInstance();
    roster.unlockContactID(id);
    announce(Localization::get(roster.getContactForID(id)->getName()), Localization::get("Contact unlocked"),
             "assets/rewards/rew_tut.png");
}

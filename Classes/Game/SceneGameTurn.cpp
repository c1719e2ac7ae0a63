#include <array>
#include <utility>

#include "Game/GameStatistics.h"
#include "Game/SceneGame.h"
#include "Game/TippOverlay.h"
#include "engine/core/Preferences.h"
#include "services/AchievementNames.h"
#include "services/GameManager.h"
#include "services/Localization.h"
#include "services/Saturate.h"
#include "services/SettingKeys.h"
#include "ui/CoinParticle.h"
#include "ui/LabelHeader.h"
#include "ui/OverlayManager.h"
#include "ui/ThemeHelper.h"

using namespace engine;

namespace {

/// With this much money or less the player is warned.
constexpr int kNearBankruptcy = 5;

/// In the order of `Tip`.
constexpr std::array kTipKeys{setting::kTipLawsuits, setting::kTipNonProfit, setting::kTipSave,
                              setting::kTipMonopol,  setting::kTipFusions,   setting::kTipTaxhaven};

} // namespace

int SceneGame::plus(int total, float amount) { return saturatingCast(static_cast<double>(total) + amount); }

int SceneGame::earnings(int scoreAfter, float amount) {
    // A game that has hardly begun earns nothing yet.
    return amount > 0 && scoreAfter > kOpeningScore ? saturatingCast(amount) : 0;
}

void SceneGame::addPoints(float amount) {
    const bool gain = amount > 0;
    if (gain) {
        score = plus(score, amount);
        gameHeader->setScore(score);
    }
    if (!bankrupt) {
        money = plus(money, amount);
        gameHeader->setMoney(money);
    }

    if (!isTutorial()) {
        // What the sale earns is counted once, with its records.
        if (!ending) {
            GameStatistics::getInstance().increaseValue(statistic::kMoneyTotal, earnings(score, amount));
        }
        checkContactsUnlocks(standing());
    }

    if (!bankrupt) {
        updateBankruptcyWarning();
    } else if (gain) {
        burstCoinsFromScore();
    }
}

void SceneGame::burstCoinsFromScore() {
    auto* coins = add(make<CoinParticle>(5));
    coins->setPosition(gameHeader->getScoreLabelPosition());
    coins->setColor(kWhite);
    coins->emitter.angle = {90, 90};
    coins->emitter.gravity = {0, -150};
    coins->emitter.life.mean = 1.3f;
}

void SceneGame::updateBankruptcyWarning() {
    if (money > kNearBankruptcy) {
        if (infoLabel->isVisible()) hideInfoLabel();
        return;
    }
    // A contact's prompt keeps its place. The warning shares its place with "End Game", and is no help once that is
    // all there is to do.
    const int shown = infoLabel->getTag();
    if (shown == kWarningTag || shown == kPromptTag || isTutorial() || ending || sellButton->isVisible()) return;
    infoLabel->setTag(kWarningTag);
    showInfoLabel(Localization::get("Near bankrupcy, do more fusions!"), ThemeHelper::ThemeColor("red"));
}

void SceneGame::updateNextToken() {
    nextToken = gameField->getNextTokenDefine();
    gameHeader->updateToken(nextToken);
    if (nextToken.type == TokenType::NonProfit) offerTip(Tip::NonProfit);
    if (nextToken.isLawsuit()) offerTip(Tip::Lawsuits);
}

void SceneGame::offerTip(Tip tip) {
    noticeOnce(kTipKeys.at(static_cast<std::size_t>(tip)), [this, tip] { showTipp(tip); });
}

void SceneGame::noticeOnce(const char* key, std::function<void()> show) {
    if (Preferences::shared().getBool(key)) return;
    // A player who leaves before it shows has not seen it, and two causes in one second show it once.
    run(sequence(delay(kNoticeDelay), call([key, show = std::move(show)] {
                     if (setting::raiseOnce(key)) show();
                 })));
}

void SceneGame::showTipp(Tip tip) {
    auto* overlay = make<TippOverlay>(tip);
    overlay->setDelegate(this);
    overlay->setTag(OverlayTag::Tip);
    OverlayManager::getInstance().pushFrontOverlay(overlay);
}

void SceneGame::endMove() {
    // Cash that comes or goes ends a further move, even after the game has ended.
    if (!isInPlay()) return;

    countMoveDown();
    gameHeader->setMoney(money);
    gameHeader->setScore(score);

    if (money < 0) {
        // Also while the player leaves, when the screen no longer changes: it is the bankruptcy that is saved.
        bankrupt = true;
        setGameState(State::Bankrupt);
    } else {
        // The further end of move that cash brings is not a move to undo.
        if (gameField->hasMoveUnderWay()) {
            lastMoveState = moveEndState;
            followsMove = true;
        }
        // The board has still to age its cash and grow its competitors, and a resumed game goes on from there.
        isSaveDue = true;
        if (isClassic()) checkClassicAchievements();
        updateEndGameButton();
    }
}

void SceneGame::moveSettled() {
    if (followsMove && isInPlay()) loadStateToGameState(moveEndState);
    // A move is saved whole, with the further ends that its cash brings. A bankruptcy is saved with what each end of
    // move after it does to the board, so that a resume meets it as it is.
    if (!gameField->isAtRest()) return;
    if ((std::exchange(isSaveDue, false) && isInPlay()) || isAtBankruptcy()) saveGame();
}

void SceneGame::countMoveDown() {
    for (int slot = 0; slot < GameHeader::kSlots; ++slot) {
        if (coolDowns[slot] > 0) setCoolDown(slot, coolDowns[slot] - 1);
    }
    if (restrictedMoves > 0) setShield(restrictedMoves - 1);
}

bool SceneGame::isAchieved(const std::string& id) {
    const auto* achievement = GameManager::getInstance().getAC().getAchievementByCommonID(id);
    return achievement && achievement->isUnlocked();
}

void SceneGame::checkClassicAchievements() {
    auto& achievements = GameManager::getInstance().getAC();
    const auto unlockWhen = [&achievements](bool earned, bool& done, const char* id) {
        if (!earned || done) return;
        done = true;
        achievements.unlockAchievement(id);
    };

    achievements.setValueForCounter(counter::kClassicPoints, static_cast<float>(score));
    unlockWhen(gameField->count(TokenType::NonProfit) >= 7, nonProfitAchievementDone, achievement::kSevenNonProfits);
    unlockWhen(GameStatistics::getInstance().getValue(statistic::kCompetitorsRemoved) >= 300,
               competitorsAchievementDone, achievement::kRemove300Competitors);
    unlockWhen(score > 500 && !contactUsed, noContactsAchievementDone, achievement::kWithoutContacts);
    trackMarketValue();
}

void SceneGame::trackMarketValue() {
    const int highest = gameField->getHighestMarketValue();
    if (highest <= marketValue) return;
    marketValue = highest;
    GameManager::getInstance().getAC().setValueForCounter(counter::kClassicMarketValue, static_cast<float>(highest));
}

void SceneGame::updateEndGameButton() {
    if (isTutorial() || !isInPlay()) return;
    // A move under way is judged at its end.
    const bool stuck = selectedSlot == kNoSlot && gameField->isAtRest() && !gameField->hasPossibleMoves();
    sellButton->setVisible(stuck);
    if (!stuck) return;
    sellButton->setText(Localization::get("End Game"));
    sellButton->setPosition(endGameButtonPosition);
    hideInfoLabel();
}

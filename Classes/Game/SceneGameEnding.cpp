/*
 * Takes a game from bankruptcy or a chosen end to the game-over view. Both ways stop play and lead
 * to the CountDown state, unless a rescue package puts a bankrupt game back in play. The count
 * down freezes the final board, tops it up, works out what the sale will pay and only then lets
 * the animation run. A timed sequence on the scene sets GameOver, after which the result is
 * recorded and a share may earn another package.
 */
#include <algorithm>

#include "Game/FinishedGame.h"
#include "Game/GameOverView.h"
#include "Game/GameStatistics.h"
#include "Game/RescuePackageButton.h"
#include "Game/SceneGame.h"
#include "Game/ShareImage.h"
#include "engine/core/Preferences.h"
#include "services/Localization.h"
#include "services/Saturate.h"
#include "services/SecureData.h"
#include "services/SettingKeys.h"
#include "services/SettingsManager.h"
#include "services/SoundManager.h"
#include "services/Sounds.h"
#include "ui/LabelHeader.h"
#include "vmk/Config.h"

using namespace engine;

namespace {

/// The finished games after which rescues are offered.
constexpr int kGamesBeforeRescues = 3;
/// The board is topped up to this many tokens for the sale.
constexpr int kTokensSold = 25;
constexpr float kSaleSeconds = 10;

int gamesPlayed() { return GameStatistics::getInstance().getValue(statistic::kGamesPlayed); }

/// A good score in every tenth game from the 11th to the 61st, until a share has been rewarded.
bool deservesShareOffer(int score, int games) {
    // A score of 400 in game 21 qualifies, since 21 % 10 is 1; game 20 does not, nor does a score
    // of exactly 350.
    return score > 350 && games >= 11 && games <= 61 && games % 10 == 1 &&
           !Preferences::shared().getBool(setting::kShareRewarded);
}

// The button starts a full screen height plus its own height below its place, so the slide begins
// out of sight. Earlier actions are stopped first, or an unfinished slide would compete with this
// one.
void slideInFromBelow(Node& button, Vec2 place, float wait) {
    button.stopActions();
    button.setVisible(true);
    button.setPosition(place - Vec2{0, visibleSize().height + button.boundingBox().height});
    button.run(sequence(delay(wait), moveTo(0.5f, place)));
}

} // namespace

/// What bankruptcy and "End Game" have in common.
void SceneGame::stopPlay() {
    cancelContact();
    hideInfoLabel();
    pauseButton->setVisible(false);
    gameField->setUserInteractionEnabled(false);
    gameField->stopActions();
    // Stopping the actions may have cut short the fade-in of a restarted game, which would leave
    // the board half transparent.
    gameField->setOpacity(kOpaque);
    gameHeader->stopActions();
    gameHeader->hideSubHeader();
    gameHeader->setUpcomingTokenVisible(false);
}

void SceneGame::showPreGameOverScreen() {
    // From here on addPoints leaves money alone and only lets gains raise the score.
    bankrupt = true;
    stopPlay();
    SoundManager::getInstance().setMusicVolume(0.2f);

    // The board drops past its end position by a hundredth of its height, then creeps back up.
    const Vec2 overshoot{0, 0.01f * gameField->contentSize().height};
    gameField->run(sequence(delay(0.5f), moveTo(0.5f, boardEndPosition - overshoot), moveTo(2.7f, boardEndPosition)));
    const Vec2 bounce{0, 0.01f * visibleSize().height};
    gameHeader->setInfoLabelVisible(true, Localization::get("BANKRUPCY"));
    gameHeader->run(sequence(moveTo(0.5f, headerEndPosition + bounce), moveTo(0.2f, headerEndPosition - 0.5f * bounce),
                             moveTo(0.1f, headerEndPosition)));

    sellButton->setText(Localization::get("SELL_BUTTON_TEXT"));
    slideInFromBelow(*sellButton, sellButtonPosition, 0.75f);
    // One rescue per game: useRescuePackage raises the count, and reset clears it for the next
    // game.
    if (gamesPlayed() >= kGamesBeforeRescues && rescuePackagesUsed == 0) {
        slideInFromBelow(*rescueButton, rescueButtonPosition, 0.5f);
    }
}

void SceneGame::didTapButton(UIButton* button) {
    if (button != sellButton) return;
    // One button serves two cases. After a bankruptcy header and board have already been sent to
    // their end positions, so the sale can start; during play endGame has to move them first.
    if (gameState == State::Bankrupt) {
        setGameState(State::CountDown);
    } else if (gameState == State::Playing && isInPlay()) {
        endGame();
    }
}

void SceneGame::endGame() {
    ending = true;
    stopPlay();
    hideButtons();
    gameField->run(moveTo(0.5f, boardEndPosition));
    // The change of state is the last step of the header's own sequence, so stopping the header's
    // actions before it arrives also cancels the sale.
    gameHeader->run(sequence(moveTo(0.5f, headerEndPosition), call([this] { setGameState(State::CountDown); })));
}

void SceneGame::runScoreCountDown() {
    ending = true;
    // A move under way is finished first, so that the final state and the shared picture show its
    // outcome.
    if (!gameField->isAtRest()) gameField->endMoveAtOnce();
    // Recorded before the top-up, so the board kept with the finished game holds no tokens added
    // for the sale.
    loadStateToGameState(finalState);
    shareImage->copyGameField(*gameField);

    hideButtons();
    gameHeader->setInfoLabelVisible(false, "");
    gameHeader->setBankBalanceVisible(false);
    gameHeader->setScoreYAbsolutePosition(1);
    if (hasContact(Operation::Double)) gameField->doublePayout = true;

    // With 18 tokens on the board 7 are spawned and the sale waits 2.1 seconds; with 25 or more
    // none are added and it waits 0.3.
    const int missing = kTokensSold - gameField->getNumberOfToken();
    if (missing > 0) gameField->spawnRandomTokens(missing);
    // Has to come after the top-up and before the removal, because it reads the payouts from the
    // board.
    decideSale();
    const float leadIn = missing > 0 ? 2.1f : 0.3f;
    gameField->stopActions();
    gameField->run(sequence(delay(leadIn), call([this] { gameField->removeAllWithAnimation(9); }),
                            easeInOut(4, moveTo(8, boardCountDownPosition))));

    SoundManager::getInstance().setMusicVolume(0.05f);
    const auto playClosingMusic = [] {
        SoundManager::getInstance().setMusicVolume(kMusicVolume);
        SoundManager::getInstance().playMusicIfNotPlayingAlready(sound::kOdeToJoy, false);
    };
    // GameOver follows 12.1 seconds from now after a top-up, otherwise 10.3. The board's 8 second
    // move starts after the same lead-in and is over 2 seconds earlier.
    run(sequence(delay(leadIn), call(playClosingMusic), delay(kSaleSeconds),
                 call([this] { setGameState(State::GameOver); })));
}

void SceneGame::decideSale() {
    // Leaving the sale by any way brings back its end, never a second sale: what it pays is known now.
    int soldFor = score;
    int moneyAfter = money;
    int earned = 0;
    for (const int payout : gameField->salePayouts()) {
        const auto amount = static_cast<float>(payout);
        // Follows the rules of addPoints without touching the live totals. From a score of 100,
        // payouts of 50 and -20 give 150, while the money of a solvent game rises by 30.
        if (payout > 0) soldFor = plus(soldFor, amount);
        if (!bankrupt) moneyAfter = plus(moneyAfter, amount);
        // The score already includes this payout, as in addPoints, so the one that lifts it past
        // kOpeningScore counts in full.
        earned = saturatingAdd(earned, earnings(soldFor, amount));
    }
    // So is what it unlocks, which is written with it.
    checkContactsUnlocks({.score = soldFor, .money = moneyAfter, .earnings = earned});

    // The number is kept so that updatePlayerName can find this game again.
    endingNumber = FinishedGame::begin({.mode = getGameModeString(),
                                        .board = finalState,
                                        .score = soldFor,
                                        .marketValue = marketValue,
                                        .earnings = earned,
                                        .name = SettingsManager::getInstance().getLastName(),
                                        .before = std::nullopt});
}

void SceneGame::showGameOverView() {
    gameHeader->stopActions();
    gameHeader->run(moveTo(0.5f, headerPosition + Vec2{0, visibleSize().height}));
    gameField->stopActions();
    gameField->run(sequence(fadeOut(0.5f), vanish()));
    pauseButton->setVisible(true);
    gameOverView->setScoreAndHighestMarketValue(score, marketValue);
    gameOverView->show();

    FinishedGame::recordWaiting();
    rewardGame();
}

void SceneGame::rewardGame() {
    // The visible hint is also the condition for the reward: didShare grants nothing without it.
    if (deservesShareOffer(score, gamesPlayed())) gameOverView->shareHint->setVisible(true);
    rescuePackChanged();
}

void SceneGame::rescueButtonUsePack() {
    // Nothing is spent here; the package is removed in useRescuePackage.
    if (SecureData::getInstance().getAmountOfRescuePackages() < 1) return;
    showMessage(Localization::get("Confirm"),
                Localization::get("Do you really want to use one Government Rescue Package?"),
                {Localization::get("Yes"), Localization::get("No")}, 0.8f, OverlayTag::RescueConfirmation);
}

void SceneGame::useRescuePackage() {
    // Play has to resume before the rescue money is paid, since addPoints does not change money
    // while the game is bankrupt.
    beginPlay();
    ++rescuePackagesUsed;
    dropHeaderIn();
    gameField->run(moveTo(0.5f, boardPosition));
    SoundManager::getInstance().playSound(sound::kBell);

    auto& store = SecureData::getInstance();
    if (store.getAmountOfRescuePackages() > 0) store.removeRescuePackage();
    rescuePackChanged();
    // The debt is wiped first, so a player at -12 ends up with the same kRescueMoney as one at 0.
    money = std::max(money, 0);
    addPoints(RescuePackageButton::kRescueMoney);
    gameField->removeAllCompetitors();

    // Neither leaving nor an undo may lead back to the debt. The package is spent with the move that removes the
    // competitors, or with nothing to remove at once.
    loadStateToGameState(state);
    startUndoHere();
    saveWhenAtRest();
}

void SceneGame::grantRescuePackage() {
    SecureData::getInstance().addRescuePackage(1);
    rescuePackChanged();
}

void SceneGame::rescuePackChanged() {
    // A stored amount below zero is shown as 0.
    rescueButton->setNumberOfPacks(std::max(SecureData::getInstance().getAmountOfRescuePackages(), 0));
}

void SceneGame::shareTwitter() {
    // Remembered because render is not told the network; shareImageSaved reads it to choose the
    // share function.
    shareNetwork = vmk::ShareNetwork::Twitter;
    shareImage->render(score, marketValue);
}

void SceneGame::shareFacebook() {
    shareNetwork = vmk::ShareNetwork::Facebook;
    shareImage->render(score, marketValue);
}

void SceneGame::shareImageSaved() {
    const auto& config = vmk::Config::getInstance();
    const auto text = "I just scored " + std::to_string(score) + " points in " + config.getValueForKey("shareHandle");
    const auto share =
        shareNetwork == vmk::ShareNetwork::Twitter ? vmk::Share::shareTwitter : vmk::Share::shareFacebook;
    share(text, config.getValueForKey("website"), shareImage->getFilePath(), this);
}

void SceneGame::didShare(vmk::ShareNetwork /*network*/) {
    if (!gameOverView->shareHint->isVisible()) return;
    // Hidden before the grant, so a second report of a share stops at the check above.
    gameOverView->shareHint->setVisible(false);
    grantRescuePackage();
    // Once raised, this setting makes deservesShareOffer refuse every later game.
    setting::raiseOnce(setting::kShareRewarded);
    showMessage(Localization::get("Thank you!"),
                Localization::get("Thank you for sharing, you extra Rescue Package has been added!"), {"Ok"}, 0.7f,
                OverlayTag::None);
    files::commit();
}

void SceneGame::updatePlayerName() {
    const std::string& name = gameOverView->getNameTextFieldContent();
    // decideSale also puts this name on the next finished game.
    SettingsManager::getInstance().setLastName(name);
    // On the row of the game on show, made or still to make, whatever other games have been recorded since.
    FinishedGame::recordWaiting();
    FinishedGame::rename(endingNumber, name);
    files::commit();
}

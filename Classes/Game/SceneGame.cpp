/*
 * Carries a game screen from its construction through play, pause, bankruptcy and sale until it
 * fades to another scene. `setGameState` is where a state begins and `enterState` does what the
 * new state needs, while `beginPlay` goes round both to force a return to play. Touches, the back
 * key and the overlays' answers arrive here too and lead to a pause, a new game, a rescue or the
 * menu. `leaveFor` saves first and then sets `leaving`, after which no state can begin.
 */
#include "Game/SceneGame.h"

#include <utility>

#include "Game/ContactList.h"
#include "Game/FinishedGame.h"
#include "Game/GameOverView.h"
#include "Game/PauseOverlay.h"
#include "Game/ShareImage.h"
#include "menu/SceneMenu.h"
#include "services/AchievementNames.h"
#include "services/EventNames.h"
#include "services/Modes.h"
#include "services/SoundManager.h"
#include "ui/BlurBuffer.h"
#include "ui/MessageOverlay.h"
#include "ui/OverlayManager.h"
#include "ui/SceneChange.h"
#include "ui/ThemeHelper.h"
#include "ui/UINotificationManager.h"

using namespace engine;

namespace {

/// The first option of a question.
constexpr int kYes = 0;

} // namespace

// Both are defined here, where `PauseOverlay` is a complete type: the header only declares it, and
// the reference that owns it may need the whole class.
SceneGame::SceneGame() = default;
SceneGame::~SceneGame() = default;

std::string SceneGame::getGameModeString() const { return mode::kClassic; }
const GameStategy& SceneGame::getStrategy() const { return GameStategy::getClassicStrategy(); }
bool SceneGame::isClassic() const { return getGameModeString() == mode::kClassic; }
bool SceneGame::isTutorial() const { return getGameModeString() == mode::kTutorial; }

// The order matters: the views are added before `reset` sets up a fresh game, the saved game then
// replaces that, and the layout runs on the result.
void SceneGame::init() {
    listen(Input::TouchAllAtOnce);
    listen(Input::Keys);
    if (isTutorial()) {
        // What it counts is written as it goes to the background, and its moves play on.
        onEvent(event::kShouldSave, [] { files::commit(); });
    } else {
        listenToEvents();
    }

    nonProfitAchievementDone = isAchieved(achievement::kSevenNonProfits);
    noContactsAchievementDone = isAchieved(achievement::kWithoutContacts);
    competitorsAchievementDone = isAchieved(achievement::kRemove300Competitors);
    contactsToUnlock = ContactList::getInstance().getContactsToUnlock();
    shareImage = &ShareImage::getInstance();

    addScenery();
    addButtons();
    addOverlays();
    addBoard();

    reset(false);
    restoreSavedGame();
    if (isClassic()) offerTip(Tip::Saving);
    setContentSizePublic(visibleSize());
    // The bankruptcy screen moves from where the layout has put everything.
    if (state.bankrupt) setGameState(State::Bankrupt);
    // The graphics driver prepares for this once, better now than when the first overlay is opening.
    BlurBuffer::getInstance().renderInNode(this);
}

void SceneGame::listenToEvents() {
    onEvent(event::kOrientationChanged, [this] { orientationChanged(); });
    onEvent(event::kRestart, [this] { startNewGame(); });
    onEvent(event::kNameChange, [this] { updatePlayerName(); });
    onEvent(event::kUseRescuePackage, [this] { rescueButtonUsePack(); });
    onEvent(event::kShareFacebook, [this] { shareFacebook(); });
    onEvent(event::kShareTwitter, [this] { shareTwitter(); });
    onEvent(event::kSavedShareImage, [this] { shareImageSaved(); });
    onEvent(event::kRescuePackagesChanged, [this] { rescuePackChanged(); });
    onEvent(event::kShouldSave, [this] { saveBeforeTheEnd(); });
}

// `previousGameState` is the state to return to. Suppose play is paused and bankruptcy follows:
// `gameState` stays `Paused`, `previousGameState` becomes `Bankrupt`, and its screen is prepared
// at once. The later resume finds `next` equal to `previousGameState`, makes it current and skips
// `enterState`, so that the screen isn't shown twice.
void SceneGame::setGameState(State next) {
    if (leaving) return;
    const bool resumes = isPaused() && next == previousGameState;
    if (isPaused() && !resumes) {
        previousGameState = next;
    } else {
        previousGameState = std::exchange(gameState, next);
    }
    if (!resumes) enterState(next);
}

void SceneGame::enterState(State entered) {
    switch (entered) {
        case State::Bankrupt: showPreGameOverScreen(); break;
        case State::CountDown: runScoreCountDown(); break;
        case State::GameOver: showGameOverView(); break;
        case State::Playing:
        case State::Paused: break;
    }
}

// The fields are written directly because `setGameState` would only note `Playing` for later if
// the game were paused, and would leave `bankrupt` and `ending` as they are.
void SceneGame::beginPlay() {
    previousGameState = State::Playing;
    gameState = State::Playing;
    bankrupt = false;
    ending = false;
    showPlayingScreen();
    SoundManager::getInstance().setMusicVolume(kMusicVolume);
}

void SceneGame::pauseGame() {
    // A second pause would make `Paused` the state to return to, and no resume could leave it.
    if (isPaused()) return;
    setGameState(State::Paused);
    OverlayManager::getInstance().pushFrontOverlay(pauseOverlay);
}

void SceneGame::resumeGame() {
    if (isPaused()) setGameState(previousGameState);
}

void SceneGame::onTouchesEnded(Touch& touch) {
    // The area around the button is wide enough for a swipe on the board to end in it.
    if (!touch.isTap() || (!isInPlay() && gameState != State::GameOver)) return;
    // The reach is twice the button's width around its position: a button 40 wide answers to taps
    // less than 80 away.
    if (distance(touch.location, pauseButton->position()) < 2 * pauseButton->boundingBox().width) pauseGame();
}

void SceneGame::onKeyReleased(Key key) {
    if (key != Key::Back) return;
    // With overlays queued but none current, the key does nothing, so a press between two overlays
    // doesn't leave the game.
    if (!overlayManagerView->getNumberOfQueuedOverlays()) {
        leaveToMenu();
    } else if (auto* overlay = overlayManagerView->getCurrentOverlay()) {
        overlayViewShouldDismiss(overlay);
    }
}

void SceneGame::leaveToMenu() {
    gameOverView->confirmName();
    // A sale that the player leaves has been decided, and is on the menu's leaderboard.
    if (ending) FinishedGame::recordWaiting();
    leaveFor(SceneMenu::createScene(), ThemeHelper::ThemeColor("main"));
}

void SceneGame::leaveFor(Scene* scene, Color fadeColor) {
    // The board stops with the scene, and would leave the move under way half done.
    saveBeforeTheEnd();
    // Set only after the save, since ending the move may still bring a new state, which
    // `setGameState` would now refuse.
    leaving = true;
    stopActions();
    fadeToScene(scene, fadeColor);
}

// An answer comes back to `overlayViewEvent` as the option's index, with `tag` on the overlay to
// tell which question it belongs to. The option that agrees must therefore come first, as `kYes`
// is 0.
void SceneGame::showMessage(const std::string& title, const std::string& text, const std::vector<std::string>& options,
                            float textScale, OverlayTag tag) {
    Message message(title, text);
    message.setOptions(options);
    message.setTextScale(textScale);
    message.setColor({160, 160, 160});
    MessageOverlay::present(message, this, tag);
}

void SceneGame::announce(const std::string& title, const std::string& text, const std::string& image) {
    UINotificationManager::getInstance().addNotificationToQueue(
        {.image = image, .title = title, .text = text, .displayTime = 4, .delay = kNoticeDelay});
}

void SceneGame::willDisplayOverlay(OverlayView* /*overlay*/) { BlurBuffer::getInstance().renderInNode(this); }

// Only the pause has a state to end. A question that is dismissed counts as unanswered, and
// nothing is done.
void SceneGame::overlayViewShouldDismiss(OverlayView* overlay) {
    if (overlay == pauseOverlay) resumeGame();
    OverlayManager::getInstance().popFront();
}

void SceneGame::overlayViewEvent(OverlayView* overlay, const std::string& /*event*/, int index, void* /*data*/) {
    // The answered overlay goes first, so that one pushed by the choice itself can't be popped in
    // its place.
    OverlayManager::getInstance().popFront();
    if (overlay == pauseOverlay) {
        if (index == PauseOverlay::kMenu) leaveToMenu();
        if (index == PauseOverlay::kReplay) startNewGame();
    } else if (overlay->getTag() == OverlayTag::RescueConfirmation && index == kYes) {
        useRescuePackage();
    }
}

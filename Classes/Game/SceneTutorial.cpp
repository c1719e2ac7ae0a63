/*
 * Runs the tutorial as numbered steps and shows their texts above an ordinary game board. setStep
 * is the hub: init, the Next button, a finished mission and the pause overlay all lead to it, and
 * it comes back here for setInfoConfig or showClosingScreen. waitingState decides whether the
 * button goes forward or repeats the step, and whether endMove tests the mission. The texts are
 * timed action sequences placed inside infoNode, so that node needs its size before setInfoConfig
 * runs. The board is locked while a mission text appears and again once missionDone is set.
 */
#include "Game/SceneTutorial.h"

#include "Game/Contact.h"
#include "Game/PauseOverlay.h"
#include "engine/draw/Sprite.h"
#include "menu/SceneMenu.h"
#include "services/Localization.h"
#include "services/Modes.h"
#include "services/SoundManager.h"
#include "ui/LabelHeader.h"
#include "ui/OverlayManager.h"
#include "ui/ThemeHelper.h"

using namespace engine;

std::string SceneTutorial::getGameModeString() const { return mode::kTutorial; }

void SceneTutorial::init() {
    // First, because the game scene's own building ends with the layout, which places these too.
    addTextArea();
    addHints();
    SceneGame::init();

    // Swap sits in slot 0, the one that GameHeaderDidTapItem compares with; the other two stay
    // empty.
    gameHeader->setContacts(static_cast<int>(Operation::Swap), Contact::kNoID, Contact::kNoID);
    gameHeader->setUpcomingTokenVisible(false);
    setStep(0, false);
    SoundManager::getInstance().setMusicVolume(0.2f);
}

void SceneTutorial::addTextArea() {
    const float height = visibleSize().height;
    infoNode = add(make<Node>(), 20);
    titleLabel = addText("Title", 0.03f * height, ThemeHelper::ThemeColor("mainColor"), 0);
    descriptionLabel = addText("Desc", 0.02f * height, ThemeHelper::ThemeColor("textWeaker"), 2);
    descriptionLabel->setLineHeight(1.1f * 0.02f * height);
    // Anchored at its top edge, a longer description grows downwards; the mission label, anchored
    // at its bottom edge, grows up from the button.
    descriptionLabel->setAnchor({0.5f, 1});
    missionLabel = addText("Mission", 0.02f * height, kWhite, 3);
    missionLabel->setAnchor({0.5f, 0});

    nextButton = infoNode->add(UIButton::create("assets/menuUI/buttonShort.png", ""), 4);
    nextButton->setText(Localization::get("NEXT"));
    nextButton->setAnchor({0.5f, 0});
    nextButton->setColor(ThemeHelper::ThemeColor("button"));
    nextButton->setTextColor(ThemeHelper::ThemeColor("button"));
    nextButton->setCascadeOpacity(true);
    nextButton->setDelegate(this);
}

LabelHeader* SceneTutorial::addText(const std::string& text, float size, Color color, int localZ) {
    auto* label = infoNode->add(LabelHeader::create(text, size), localZ);
    label->setAlignment(Align::Centre);
    label->setWrapWidth(0.9f * visibleSize().width);
    label->setColor(color);
    label->setOpacity(0);
    return label;
}

void SceneTutorial::setContentSizePublic(Size size) {
    SceneGame::setContentSizePublic(size);

    gameHeader->setPosition({gameHeader->position().x, size.height - 0.05f * size.width});
    pauseButton->place({0.5f, 0}, gameHeader->position() + gameHeader->contentSize().at(0.5f, -0.55f));

    const float boardWidth = gameField->contentSize().width;
    sizeTextArea(1.1f);
    descriptionLabel->setWrapWidth(boardWidth);
    missionLabel->setWrapWidth(boardWidth);
    nextButton->setWidth(0.6f * boardWidth);
    doneSprite->place({0, 0}, gameField->position());
    doneSprite->scaleToWidth(boardWidth);
}

void SceneTutorial::sizeTextArea(float share) {
    const Rect board = gameField->boundingBox();
    // The header's position counts as its top edge. With a header bottom at 800 and a board top at
    // 600, a share of 0.925 makes the area 185 high.
    const float headerBottom = gameHeader->position().y - gameHeader->getRealContentSize().height;
    infoNode->setPosition({board.x, board.top()});
    infoNode->setContentSize({board.width, share * (headerBottom - board.top())});
}

void SceneTutorial::setInfoConfig(const std::string& title, Title titleStyle, const std::string& description,
                                  std::optional<Mission> newMission) {
    const Size area = infoNode->contentSize();
    setWaitingState(newMission ? Waiting::ForMission : Waiting::ForNext);
    // Must come before belowTitle, which measures the height of the new title text.
    const float wait = presentTitle(title, titleStyle);

    const float belowTitle = titleStyle == Title::Kept ? 1.2f * titleLabel->boundingBox().height : 0;
    // Timed against the title: for a kept one, the fade of 0.5 s and the wait of 3.2 s bring the
    // description in at 3.7 s, half a second after the title has reached its place.
    descriptionLabel->stopActions();
    descriptionLabel->run(sequence(fadeOut(0.5f), moveTo(0, area.at(0.5f, 0.8f)),
                                   call([this, description] { descriptionLabel->setString(description); }), delay(wait),
                                   together(fadeIn(0.5f), moveTo(0.5f, area.at(0.5f, 0.95f) - Vec2(0, belowTitle)))));

    nextButton->stopActions();
    nextButton->setPosition({area.width / 2, 0.3f * nextButton->boundingBox().height});
    // didTapButton ignores the button while it is hidden. It returns at wait + 1, when a mission
    // text has been up since wait + 0.5, so Reset comes after the board has opened.
    nextButton->setVisible(false);
    nextButton->run(sequence(delay(wait + 1), appear()));

    missionLabel->stopActions();
    // Set before setStep starts the swipe hint, which then stays hidden until the callback in
    // presentMission clears this.
    missionAppearing = newMission.has_value();
    if (newMission) {
        presentMission(*newMission, wait);
    } else {
        missionLabel->run(fadeOut(0.2f));
    }
}

float SceneTutorial::presentTitle(const std::string& title, Title style) {
    titleLabel->stopActions();
    if (style == Title::None) {
        titleLabel->run(fadeOut(0.5f));
        return 0;
    }

    const Size area = infoNode->contentSize();
    const bool kept = style == Title::Kept;
    titleLabel->setOpacity(0);
    titleLabel->setString(title);
    titleLabel->setPosition(area.at(0.5f, kept ? 0.5f : 0.6f) + Vec2(0, titleLabel->boundingBox().height));
    if (kept) {
        titleLabel->run(sequence(delay(0.5f), fadeIn(1.2f), delay(1), moveTo(0.5f, area.at(0.5f, 0.95f))));
        // The length of the sequence above: 0.5 + 1.2 + 1 + 0.5.
        return 3.2f;
    }
    titleLabel->run(sequence(fadeIn(1.2f), delay(1), fadeOut(0.5f)));
    return 2.7f;
}

void SceneTutorial::presentMission(Mission newMission, float wait) {
    mission = newMission;
    // Takes back what setWaitingState has just allowed; the callback below opens the board once
    // the text is readable.
    gameField->setUserInteractionEnabled(false);
    missionLabel->setPosition({infoNode->contentSize().width / 2, 1.7f * nextButton->boundingBox().height});
    missionLabel->setString(Localization::get("Mission") + ": " + Localization::get(missionText(mission)));
    missionLabel->run(sequence(delay(wait + 0.3f), fadeIn(0.2f), call([this] {
                                   missionAppearing = false;
                                   gameField->setUserInteractionEnabled(true);
                                   updateHintVisibility();
                               })));
}

void SceneTutorial::setWaitingState(Waiting waiting) {
    waitingState = waiting;
    gameField->setUserInteractionEnabled(waiting == Waiting::ForMission);
    nextButton->setText(waiting == Waiting::ForMission ? Localization::get("Reset") : Localization::get("Next"));
}

void SceneTutorial::showClosingScreen() {
    const Size screen = visibleSize();
    // With the area spread over the whole screen, the texts can be placed by shares of the screen.
    infoNode->setPosition({0, 0});
    infoNode->setContentSize(screen);
    setWaitingState(Waiting::ForNext);
    missionLabel->setVisible(false);

    titleLabel->setString(Localization::get("END_END_TITLE"));
    titleLabel->setPosition(screen.at(0.5f, 0.825f));
    titleLabel->run(fadeIn(1.2f));

    descriptionLabel->stopActions();
    descriptionLabel->setString(Localization::get("END_END_DESC"));
    descriptionLabel->setLineSpacing(15);
    descriptionLabel->setOpacity(0);
    descriptionLabel->place({0.5f, 0.5f}, screen.at(0.5f, 0.55f));
    descriptionLabel->run(together(fadeIn(2.25f), moveTo(2.5f, screen.centre())));

    gameField->stopActions();
    gameField->run(fadeOut(0.2f));
    gameHeader->run(moveBy(0.5f, {0, screen.height}));
    pauseButton->setVisible(false);

    nextButton->stopActions();
    nextButton->setText(Localization::get("Start Game"));
    nextButton->setPosition({screen.width / 2, 2 * nextButton->boundingBox().height});
    nextButton->setOpacity(0);
    nextButton->run(sequence(delay(2), fadeIn(1)));
}

void SceneTutorial::changeLabelAnimatedTo(LabelHeader* label, const std::string& text, float seconds) {
    label->run(sequence(fadeOut(0.4f * seconds), call([label, text] { label->setString(text); }),
                        fadeIn(0.6f * seconds), call(updateLabelPositions)));
}

void SceneTutorial::didTapButton(UIButton* button) {
    // After a finished mission the next step is already scheduled. Without the missionDone test, a
    // tap in that pause would cancel it and lay the same board again.
    if (button != nextButton || !nextButton->isVisible() || missionDone) return;
    const bool again = waitingState == Waiting::ForMission;
    setStep(again ? step : step + 1, again);
}

void SceneTutorial::endMove() {
    // The check comes last because it also moves the hint, which must not happen outside a mission
    // or after its end.
    if (waitingState != Waiting::ForMission || missionDone || !checkIfMissionIsComplete()) return;

    missionDone = true;
    hideSwapAnimation();
    endTapAnimation();
    gameField->setUserInteractionEnabled(false);
    showDoneSprite(1.5f);
    // Run on infoNode so that setStep can cancel it, as when the tutorial restarts from the pause
    // overlay. The badge of 1.5 s is over by then.
    infoNode->run(sequence(delay(2), call([this] { setStep(step + 1, false); })));
}

void SceneTutorial::onTouchesEnded(Touch& touch) {
    // While the button is away, the screen is in a state that a replay could not start from.
    if (!pauseButton->isVisible() || !touch.isTap()) return;
    if (distance(touch.location, pauseButton->position()) >= 1.5f * pauseButton->boundingBox().width) return;

    // Read before the state changes: a paused game is about to resume and gets its button back, a
    // running one loses it.
    nextButton->setEnabled(isPaused());
    if (isPaused()) {
        resumeGame();
    } else {
        pauseGame();
    }
}

void SceneTutorial::overlayViewShouldDismiss(OverlayView* overlay) {
    nextButton->setEnabled(true);
    SceneGame::overlayViewShouldDismiss(overlay);
}

void SceneTutorial::overlayViewEvent(OverlayView* overlay, const std::string& /*event*/, int index, void* /*data*/) {
    overlayViewShouldDismiss(overlay);
    if (overlay != pauseOverlay) return;

    if (index == PauseOverlay::kMenu) {
        leaveFor(SceneMenu::createScene(), ThemeHelper::ThemeColor("bg"));
    } else {
        // Any other choice in the pause overlay starts the tutorial again from its first step.
        setStep(0, false);
    }
}

/*
 * Offers the menu and replay buttons during a pause and reports which one was tapped. A touch that
 * begins on a button marks it as pressed, and its end either chooses the button or, for a tap
 * outside, asks to dismiss the overlay. The report follows the button's animation, and `chosen`
 * blocks other choices until then.
 */
#include "Game/PauseOverlay.h"

#include "engine/draw/Sprite.h"
#include "services/SoundManager.h"
#include "services/Sounds.h"
#include "ui/Motions.h"
#include "ui/ThemeHelper.h"

using namespace engine;

PauseOverlay::PauseOverlay() {
    const Size view = visibleSize();
    place({0.5f, 0.5f}, view.centre());
    menuButton = addButton("assets/sprites/button_menu.png");
    replayButton = addButton("assets/sprites/button_replay.png");

    menuButton->scaleToHeight(0.25f * view.height);
    buttonScale = menuButton->scaleY();
    replayButton->setScale(buttonScale);
    // A button 200 high has its centre 150 from the middle of the view, which leaves 50 between
    // its near edge and the middle.
    menuButton->setPosition(view.centre() + Vec2{0, 0.75f * menuButton->boundingBox().height});
    replayButton->setPosition(view.centre() - Vec2{0, 0.75f * replayButton->boundingBox().height});
    OverlayView::setVisible(false);
}

Sprite* PauseOverlay::addButton(const std::string& picture) {
    auto* button = add(Sprite::create(picture), 2);
    button->setColor(ThemeHelper::ThemeColor("menuIcons"));
    button->setOpacity(230);
    button->setGlobalZ(kContentZ);
    return button;
}

void PauseOverlay::show() {
    setVisible(true);
    setOpacity(0);
    setScale(0.8f);
    run(springUp());
}

void PauseOverlay::dismiss() {
    run(sequence(fadeOut(0.2f), vanish()));
    // Touches are let go at once rather than after the fade, so the overlay does not hold them for
    // its last 0.2 seconds.
    setSwallowsTouches(false);
    listen(Input::TouchOneByOne, false);
}

void PauseOverlay::willBecomeVisible(bool /*visible*/) {
    // A choice that the last close cut short must not be reported in this pause.
    for (auto* button : {menuButton, replayButton}) {
        // Stopping an action leaves the button at the size it had reached, so the scale is then
        // restored by hand.
        button->stopActions();
        button->setScale(buttonScale);
    }
    pressed = false;
    chosen = false;
}

Sprite* PauseOverlay::buttonUnder(const Touch& touch) const {
    for (auto* button : {menuButton, replayButton}) {
        // The hit area is a circle: a button 200 high is hit less than 100 from its centre.
        if (distance(toLocal(touch.location), button->position()) < button->boundingBox().height / 2) return button;
    }
    return nullptr;
}

bool PauseOverlay::onTouchBegan(Touch& touch) {
    if (auto* button = buttonUnder(touch); button && !chosen) {
        button->run(scaleTo(0.1f, 0.95f * buttonScale));
        pressed = true;
    }
    return OverlayView::onTouchBegan(touch);
}

void PauseOverlay::onTouchMoved(Touch& touch) {
    if (pressed && !touch.isTap()) releaseButtons();
}

void PauseOverlay::onTouchEnded(Touch& touch) {
    if (chosen) return;
    OverlayView::onTouchEnded(touch);

    // Copied first, because `releaseButtons` clears `pressed`.
    const bool beganOnButton = pressed;
    auto* button = buttonUnder(touch);
    releaseButtons();
    if (!touch.isTap()) return;
    if (beganOnButton && button) choose(button);
    if (!beganOnButton && !touch.stopped) requestDismiss();
}

void PauseOverlay::onTouchCancelled() {
    if (pressed) releaseButtons();
}

void PauseOverlay::releaseButtons() {
    pressed = false;
    for (auto* button : {menuButton, replayButton}) button->run(scaleTo(0.1f, buttonScale));
}

void PauseOverlay::choose(Sprite* button) {
    chosen = true;
    SoundManager::getInstance().playMenuSound(sound::kClick);
    // `releaseButtons` has just started a scaling on this button, which would compete with the
    // sequence below.
    button->stopActions();
    button->run(sequence(scaleTo(0.08f, 0.8f * buttonScale), scaleTo(0.04f, 1.05f * buttonScale),
                         scaleTo(0.02f, buttonScale), delay(0.1f),
                         call([this, button] { finishedAnimationOf(button); })));
}

void PauseOverlay::finishedAnimationOf(const Node* node) {
    chosen = false;
    report(kTapEvent, node == menuButton ? kMenu : kReplay);
}

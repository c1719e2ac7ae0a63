/*
 * Builds a full-view window with a backdrop and a close icon, and passes what the player does on
 * it to a delegate. Taps and subclasses go through requestDismiss and report, and both ask
 * audience for the listener, so the checks on phase and lifetime sit in one place. The overlay
 * never closes itself: it only asks, and its host changes the phase.
 */
#include "ui/OverlayView.h"

#include "engine/draw/Sprite.h"
#include "services/SoundManager.h"
#include "services/Sounds.h"
#include "ui/ThemeHelper.h"

using namespace engine;

namespace {

/// On a view wider than this, lines across the whole width would be too long to read.
constexpr float kWidestFullColumn = 0.65f;

} // namespace

OverlayView::OverlayView() : margin(0.05f * visibleSize().height) {
    const Size view = visibleSize();
    Node::setContentSize(view);
    setGlobalZ(kGlobalZ);
    setCascadeOpacity(true);
    OverlayView::setVisible(true);

    background = add(Sprite::create("white2x2.png"));
    background->setPosition(view.centre());
    background->stretchTo(view);
    background->setFlippedY(true);
    // One below the overlay's own global Z, so that the backdrop stays behind everything else on
    // it.
    background->setGlobalZ(kGlobalZ - 1);

    closeIcon = add(Sprite::create("close.png"), 345);
    closeIcon->place({1, 1}, view.at(1, 1) - margin);
    closeIcon->scaleToHeight(0.036f * view.height);
    closeIcon->setColor(ThemeHelper::ThemeColor("menuIcons"));
    closeIcon->setGlobalZ(300);
}

void OverlayView::setDelegate(OverlayViewDelegate* newDelegate) {
    // An expired weak pointer looks the same as one that was never set. This flag lets isOrphaned
    // tell them apart.
    hasDelegate = newDelegate != nullptr;
    delegate = newDelegate ? newDelegate->self : nullptr;
}

void OverlayView::setAnimations(OverlayViewAnimation show, float showSeconds, OverlayViewAnimation hide,
                                float hideSeconds) {
    showAnimation = show;
    showDuration = showSeconds;
    hideAnimation = hide;
    hideDuration = hideSeconds;
}

void OverlayView::setCloseIconVisible(bool visible) { closeIcon->setVisible(visible); }

void OverlayView::setBackground(ColorF color, Texture* texture) {
    if (!texture) return;
    background->setTexture(texture);
    background->setColor(color.rgb());
    background->stretchTo(visibleSize());
}

void OverlayView::setVisible(bool visible) {
    Node::setVisible(visible);
    listen(Input::TouchOneByOne, visible);
    setSwallowsTouches(visible);
}

void OverlayView::onTouchEnded(Touch& touch) {
    const Vec2 end = toLocal(touch.location);
    // The icon is anchored at its top right corner, so the reach is a circle around that corner
    // with the icon's width as its radius.
    if (!touch.isTap() || distance(end, closeIcon->position()) >= closeIcon->boundingBox().width) return;

    SoundManager::getInstance().playMenuSound(sound::kClick, -4);
    touch.stopPropagation();
    requestDismiss();
}

void OverlayView::requestDismiss() {
    if (auto* listener = audience()) listener->overlayViewShouldDismiss(this);
}

void OverlayView::report(const std::string& event, int value) {
    if (auto* listener = audience()) listener->overlayViewEvent(this, event, value, nullptr);
}

OverlayViewDelegate* OverlayView::audience() const {
    // A second tap during the exit therefore cannot ask for another dismissal.
    if (phase == Phase::Hiding || phase == Phase::Closing) return nullptr;
    const auto alive = delegate.lock();
    return alive ? *alive : nullptr;
}

float OverlayView::textWidth() const {
    const Size view = visibleSize();
    // With a height of 1000 the margin is 50. A view 800 wide has an aspect of 0.8 and gets a
    // column of 600, which leaves 500 for text; a view 600 wide uses its full width and also ends
    // at 500.
    const float column = view.aspect() > kWidestFullColumn ? 0.6f * view.height : view.width;
    return column - 2 * margin;
}

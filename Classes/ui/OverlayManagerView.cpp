/*
 * Puts overlays on screen for one scene and takes them off again. An overlay arrives through
 * showOverlay, which makes it a child and starts its entrance. It leaves through
 * sendCurrentOverlayOut, which empties currentOverlay at once, while the overlay stays a child
 * until its motion ends and overlayDidHide or overlayDidClose detaches it. The children are
 * therefore the overlay shown plus those still leaving, and the host listens for touches until
 * there are none. Both onExit and the destructor call retire, which cuts all this short.
 */
#include "ui/OverlayManagerView.h"

#include "ui/BlurBuffer.h"
#include "ui/Motions.h"
#include "ui/OverlayManager.h"

using namespace engine;

namespace {

constexpr int kHostLocalZ = 100;

void popIn(Node& overlay) {
    overlay.place({0.5f, 0.5f}, visibleSize().centre());
    overlay.setScale(0.8f);
    overlay.run(springUp());
}

void dropIn(Node& overlay) {
    const auto above = [](float share) { return visibleSize().at(0, share); };
    overlay.place({0, 0}, above(1));
    // The moves last 0.2 + 0.1 + 0.05 + 0.04 + 0.01 = 0.4 s, as long as the fade. The two rebounds
    // are 5% and 2% of the view's height.
    overlay.run(
        together(fadeIn(0.4f), sequence(moveTo(0.2f, above(0)), moveTo(0.1f, above(0.05f)), moveTo(0.05f, above(0)),
                                        moveTo(0.04f, above(0.02f)), moveTo(0.01f, above(0)))));
}

Action slideOut(Node& overlay) {
    // popIn leaves the anchor at the centre. Back at the corner, a move by 1.1 view heights takes
    // the whole overlay out of view.
    overlay.place({0, 0}, {0, 0});
    return together(fadeOut(0.4f), moveTo(0.2f, visibleSize().at(0, -1.1f)));
}

} // namespace

OverlayManagerView* OverlayManagerView::install(Node* scene, OverlayManagerViewDelegate* delegate, Color tint) {
    auto* host = make<OverlayManagerView>();
    host->setBackground(ColorF::from(tint), BlurBuffer::getInstance().getTexture());
    host->setDelegate(delegate);
    scene->addChild(host, kHostLocalZ);
    // Comes after the background and the delegate are set, because showOverlay uses both.
    OverlayManager::getInstance().setOverlayManagerView(host);
    return host;
}

OverlayManagerView::OverlayManagerView() {
    setGlobalZOrder(OverlayView::kGlobalZ);
    setSwallowsTouches(true);
    // A scene that is fading away can still queue an overlay here. Once it is gone, nobody else would close that.
    schedule(kEveryFrame, [this](float) {
        if (currentOverlay && currentOverlay->isOrphaned()) closeCurrentOverlay();
    });
}

OverlayManagerView::~OverlayManagerView() { retire(); }

void OverlayManagerView::onExit() { retire(); }

void OverlayManagerView::setBackground(ColorF color, Texture* texture) {
    backgroundColor = color;
    backgroundTexture = texture;
}

bool OverlayManagerView::getNumberOfQueuedOverlays() const {
    return manager && (currentOverlay || manager->getNumberOfQueuedOverlays() > 0);
}

void OverlayManagerView::showOverlay(OverlayView* overlay) {
    if (!overlay) return;
    // Left on screen, the other one would swallow every touch with nobody to close it.
    if (currentOverlay != overlay) hideCurrentOverlay();
    // This reference also keeps the overlay alive through the detach below.
    currentOverlay = overlay;
    overlay->phase = OverlayView::Phase::Shown;
    overlay->detach();
    addChild(overlay);
    overlay->setVisible(true);
    overlay->willBecomeVisible(true);
    // An overlay shown again while it is leaving still has its exit running. The call at the end
    // of that would detach it once more.
    overlay->stopActions();
    refreshBackground(*overlay);
    listen(Input::TouchOneByOne);

    if (overlay->showAnimation == OverlayViewAnimation::PopIn) {
        popIn(*overlay);
    } else {
        dropIn(*overlay);
    }
}

void OverlayManagerView::refreshBackground(OverlayView& overlay) {
    overlay.setBackground(backgroundColor, backgroundTexture);
    if (!delegate) return;
    // Neither this overlay nor one that is still leaving belongs in the picture.
    setVisible(false);
    delegate->willDisplayOverlay(&overlay);
    setVisible(true);
}

void OverlayManagerView::closeCurrentOverlay() {
    sendCurrentOverlayOut(OverlayView::Phase::Closing, &OverlayManagerView::overlayDidClose);
}

void OverlayManagerView::hideCurrentOverlay() {
    sendCurrentOverlayOut(OverlayView::Phase::Hiding, &OverlayManagerView::overlayDidHide);
}

void OverlayManagerView::sendCurrentOverlayOut(OverlayView::Phase phase, Ending ending) {
    if (!currentOverlay) return;
    // From here on a second close or hide finds no current overlay and returns early.
    const Ref<OverlayView> overlay = std::move(currentOverlay);
    overlay->phase = phase;
    // It may still be on its way in.
    overlay->stopActions();
    // A popIn cut short would otherwise leave the overlay smaller than the view.
    overlay->setScale(1);

    Action motion = overlay->hideAnimation == OverlayViewAnimation::FadeOut ? fadeOut(0.2f) : slideOut(*overlay);
    // The overlay runs this action itself, so a plain pointer to it is enough; a Ref would make
    // the overlay keep itself alive.
    overlay->run(sequence(std::move(motion), call([this, ending, gone = overlay.get()] { (this->*ending)(*gone); })));
}

void OverlayManagerView::overlayDidHide(OverlayView& overlay) {
    overlay.phase = OverlayView::Phase::Off;
    overlay.stopActions();
    overlay.setVisible(false);
    overlay.detach();
    // Another overlay may be shown or still leaving, and the scene must not get touches until that
    // is gone too.
    listen(Input::TouchOneByOne, !children().empty());
}

void OverlayManagerView::overlayDidClose(OverlayView& overlay) {
    // Detaching may release the last other reference, and the manager is still to be told about
    // the overlay.
    const Ref<OverlayView> held = &overlay;
    overlayDidHide(overlay);
    if (isBound()) {
        manager->overlayClosed(&overlay);
    } else if (manager) {
        // What waited behind it here must not turn up in the next scene.
        manager->drop(&overlay);
    }
}

bool OverlayManagerView::isBound() const { return manager && manager->host() == this; }

void OverlayManagerView::retire() {
    // Unbinding comes before the loop, since overlayDidClose asks isBound whether to report an
    // overlay as closed or just to drop it.
    if (manager) manager->unbind(*this);
    currentOverlay = nullptr;
    while (!children().empty()) {
        // The cast relies on every child being an OverlayView. Each pass detaches the last child,
        // so the loop ends.
        auto& overlay = static_cast<OverlayView&>(*children().back());
        if (overlay.isWaiting()) {
            overlayDidHide(overlay);
        } else {
            overlayDidClose(overlay);
        }
    }
    if (manager) manager->drop(nullptr);
}

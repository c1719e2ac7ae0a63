#pragma once

#include "engine/draw/Texture.h"
#include "ui/OverlayView.h"
#include "ui/SNode.h"

class OverlayManager;

/// The scene behind the overlays.
class OverlayManagerViewDelegate {
public:
    /// The moment to render the scene into `BlurBuffer`. All overlays are out of the picture during the call.
    virtual void willDisplayOverlay(OverlayView* overlay) = 0;

protected:
    ~OverlayManagerViewDelegate() = default;
};

/// A scene's host for overlays: it animates them in and out, and keeps touches from the scene while it holds one.
class OverlayManagerView : public SNode {
public:
    /// Adds a host above everything else in `scene`, with the blur buffer's picture in `tint`, and binds it.
    static OverlayManagerView* install(Node* scene, OverlayManagerViewDelegate* delegate, engine::Color tint);

    OverlayManagerView();
    ~OverlayManagerView() override;

    void setDelegate(OverlayManagerViewDelegate* newDelegate) { delegate = newDelegate; }
    /// For the overlays that it shows from now on.
    void setBackground(engine::ColorF color, engine::Texture* texture);

    /// Whether any overlay is shown or queued. False for a host that was never bound.
    bool getNumberOfQueuedOverlays() const;
    /// Null from the moment at which an overlay starts to leave.
    OverlayView* getCurrentOverlay() const { return currentOverlay; }
    void setCurrentOverlay(OverlayView* overlay) { currentOverlay = overlay; }

    // --- For the manager

    /// In place of the one that it shows, which animates out and waits if it is still queued.
    void showOverlay(OverlayView* overlay);
    /// Animates the overlay out, after which it leaves the queue.
    void closeCurrentOverlay();
    /// Animates the overlay out, and leaves it waiting in the queue.
    void hideCurrentOverlay();

    bool onTouchBegan(engine::Touch& /*touch*/) override { return true; }

protected:
    void onExit() override;

private:
    friend class OverlayManager;

    using Ending = void (OverlayManagerView::*)(OverlayView&);

    bool isBound() const;
    void refreshBackground(OverlayView& overlay);
    void sendCurrentOverlayOut(OverlayView::Phase phase, Ending ending);
    void overlayDidClose(OverlayView& overlay);
    void overlayDidHide(OverlayView& overlay);
    /// The scene is over: unbinds, and finishes at once with every overlay that is shown or leaving.
    void retire();

    engine::ColorF backgroundColor = engine::ColorF::from(engine::kWhite);
    engine::Ref<engine::Texture> backgroundTexture;
    OverlayManager* manager = nullptr;
    OverlayManagerViewDelegate* delegate = nullptr;
    engine::Ref<OverlayView> currentOverlay;
};

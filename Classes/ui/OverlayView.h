#pragma once

#include <memory>
#include <string>

#include "engine/scene/Node.h"
#include "ui/OverlayTag.h"

namespace engine {
class Sprite;
class Texture;
} // namespace engine
class OverlayView;

enum class OverlayViewAnimation { SlideIn = 1, SlideOut = 2, PopIn = 3, FadeOut = 4 };

/// Hears what the player does on an overlay. It may be destroyed at any time; its overlays are then dropped.
class OverlayViewDelegate {
public:
    virtual void willShowOverlay(OverlayView* /*overlay*/) {}
    /// The player wants the overlay closed, which `OverlayManager::popFront` does.
    virtual void overlayViewShouldDismiss(OverlayView* overlay) = 0;
    /// The player chose something: `value` is the index of the option.
    virtual void overlayViewEvent(OverlayView* overlay, const std::string& event, int value, void* data) = 0;

    OverlayViewDelegate(const OverlayViewDelegate&) = delete;
    OverlayViewDelegate& operator=(const OverlayViewDelegate&) = delete;

protected:
    OverlayViewDelegate() = default;
    ~OverlayViewDelegate() = default;

private:
    friend class OverlayView;

    /// Overlays outlive scenes in the queue, so they reach their delegate through a weak copy of this.
    std::shared_ptr<OverlayViewDelegate*> self = std::make_shared<OverlayViewDelegate*>(this);
};

/// A modal window that covers the view and claims every touch. Hand it to `OverlayManager`, never to a scene.
class OverlayView : public engine::Node {
public:
    /// The global Z of an overlay and its host, and that of what stands on an overlay.
    static constexpr int kGlobalZ = 200;
    static constexpr int kContentZ = 202;

    OverlayView();

    void setDelegate(OverlayViewDelegate* newDelegate);
    void setTag(OverlayTag tag) { Node::setTag(static_cast<int>(tag)); }
    OverlayTag getTag() const { return static_cast<OverlayTag>(Node::getTag()); }
    /// False marks an overlay that its creator holds in a `Ref` and queues again. The queue always lets go of its own.
    void setAutorelease(bool release) { releaseOnClose = release; }
    bool isAutorelease() const { return releaseOnClose; }

    /// The host has its own timings; the durations are only kept.
    void setAnimations(OverlayViewAnimation show, float showSeconds, OverlayViewAnimation hide, float hideSeconds);
    /// A hidden icon still answers taps at its place.
    void setCloseIconVisible(bool visible);
    /// `texture` is that of a render target, and so upside down. The alpha is ignored; no texture changes nothing.
    void setBackground(engine::ColorF color, engine::Texture* texture);
    /// The overlay hears and swallows touches exactly while it is visible.
    void setVisible(bool visible) override;

    /// Called by the host each time it is about to show the overlay.
    virtual void willBecomeVisible(bool /*visible*/) {}

    bool onTouchBegan(engine::Touch& /*touch*/) override { return true; }
    /// A tap on the close icon asks for dismissal and sets `touch.stopped`.
    void onTouchEnded(engine::Touch& touch) override;

protected:
    // The ways to the delegate. Both do nothing while the overlay animates out, or once the delegate is gone.
    void requestDismiss();
    void report(const std::string& event, int value);

    /// The width that texts and buttons may take: a centred column less the margins.
    float textWidth() const;

    OverlayViewAnimation showAnimation = OverlayViewAnimation::SlideIn;
    OverlayViewAnimation hideAnimation = OverlayViewAnimation::SlideOut;
    engine::Sprite* closeIcon = nullptr;
    float margin = 0;

private:
    friend class OverlayManager;
    friend class OverlayManagerView;

    enum class Phase { Off, Shown, Hiding, Closing };

    /// Whether it was given a delegate that has since been destroyed.
    bool isOrphaned() const { return hasDelegate && delegate.expired(); }
    bool isWaiting() const { return phase == Phase::Off || phase == Phase::Hiding; }
    /// The delegate, if there is one and it may be told anything.
    OverlayViewDelegate* audience() const;

    bool releaseOnClose = true;
    float showDuration = 0;
    float hideDuration = 0;
    engine::Sprite* background = nullptr;
    std::weak_ptr<OverlayViewDelegate*> delegate;
    bool hasDelegate = false;
    Phase phase = Phase::Off;
};

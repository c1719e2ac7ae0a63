#pragma once

#include "ui/OverlayView.h"

/// Offers the way to the menu and a new game while a game is paused. A tap beside them asks for dismissal. A finger
/// that goes further than a tap neither chooses nor asks, and the button that it pressed rises at once.
class PauseOverlay : public OverlayView {
public:
    // The event that reports a choice, and its values.
    static constexpr auto kTapEvent = "tap";
    static constexpr int kMenu = 0;
    static constexpr int kReplay = 1;

    PauseOverlay();

    // For use without the queue, which has animations of its own.
    void show();
    void dismiss();

    void willBecomeVisible(bool visible) override;
    bool onTouchBegan(engine::Touch& touch) override;
    void onTouchMoved(engine::Touch& touch) override;
    void onTouchEnded(engine::Touch& touch) override;
    void onTouchCancelled() override;

private:
    engine::Sprite* addButton(const std::string& picture);
    engine::Sprite* buttonUnder(const engine::Touch& touch) const;
    void releaseButtons();
    void choose(engine::Sprite* button);
    void finishedAnimationOf(const Node* node);

    engine::Sprite* menuButton = nullptr;
    engine::Sprite* replayButton = nullptr;
    /// The touch began on a button.
    bool pressed = false;
    /// A choice is about to be reported, and no other may overtake it.
    bool chosen = false;
    float buttonScale = 1;
};

#pragma once

#include <string>

#include "menu/TitledPage.h"
#include "ui/OverlayView.h"
#include "ui/UIButton.h"

class SoundBar;

/// The page with the volumes, the games service, and the ways to clear the scores and to replay the tutorial.
class PageSettings : public TitledPage, public OverlayViewDelegate, private UIButtonDelegate {
public:
    PageSettings();

    /// This page's line is only as wide as its column.
    void addSeperator() override;

    void overlayViewShouldDismiss(OverlayView* overlay) override;
    void overlayViewEvent(OverlayView* overlay, const std::string& event, int value, void* data) override;

private:
    void addLevelRow();
    SoundBar* addBar(const std::string& caption, int level, engine::Vec2 position);
    UIButton* addButton(const std::string& caption, engine::Color color, float y);

    void onTap(engine::Touch& touch) override;
    void didTapButton(UIButton* button) override;
    /// A long hold on the button that clears the scores offers, in riddles, to delete the games in progress.
    void didHoldButton(UIButton* button, float heldTenths) override;
    void askToClearScores();

    engine::Sprite* arrow = nullptr;
    engine::Sprite* gamesServiceIcon = nullptr;
    SoundBar* soundBar = nullptr;
    SoundBar* musicBar = nullptr;
    UIButton* clearScoresButton = nullptr;
    UIButton* tutorialButton = nullptr;
};

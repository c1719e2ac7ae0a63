#pragma once

#include <vector>

#include "menu/ModusContainer.h"

class PageController;

/// The page below the main page: a card for each mode, from which its game starts.
class PageLevel : public MenuPage, public ModusContainerDelegate {
public:
    PageLevel();

    void willEnter(bool animated) override;
    void didEnter() override;
    void didExit() override;

    /// Turns all cards to their leaderboards, or back.
    void switchModes();
    void hideLeaderboards();

    /// The very first game of any mode is the tutorial.
    void openLevel(int level, ModusContainer* card) override;

private:
    void addBackArrow();
    void addCards();
    void showLeaderboards(bool show);

    void onTap(engine::Touch& touch) override;

    /// Hidden; its height sizes the arrow.
    LabelHeader* titleLabel = nullptr;
    engine::Sprite* backArrow = nullptr;
    std::vector<ModusContainer*> cards;
    PageController* pageController = nullptr;
    bool showingLeaderboards = false;
};

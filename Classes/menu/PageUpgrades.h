#pragma once

#include "menu/TitledPage.h"

class ContactsThumbs;

/// The page on which the player picks the three contacts for the next game.
class PageUpgrades : public TitledPage {
public:
    PageUpgrades();

    // The header makes way for an open selection, and comes back.
    void lockPage();
    void unlockPage();

    ContactsThumbs* contactsThumbs = nullptr;

private:
    void onTap(engine::Touch& touch) override;
    /// The contacts let the finger go a little further, and tell their taps themselves.
    bool isTap(const engine::Touch& /*touch*/) const override { return true; }
};

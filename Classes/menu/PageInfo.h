#pragma once

#include <string>
#include <vector>

#include "menu/TitledPage.h"
#include "ui/OverlayView.h"
#include "ui/UIButton.h"

class TileButton;

/// The page about the game's maker, with links to their other games and their accounts, and the credits.
class PageInfo : public TitledPage, public UIButtonDelegate, public OverlayViewDelegate {
public:
    /// What a tile opens.
    enum class Link { Twitter = 1, Facebook = 2, Orbisk = 4, Calvane = 5 };

    PageInfo();

    // Each adds a tile to its row, which stays centred. `color` tints the glow behind the icon.
    void addOtherGameSprite(const std::string& frame, Link tag, engine::Color color);
    void addSocialSprite(const std::string& frame, Link tag, engine::Color color);

    void didTapButton(UIButton* button) override;
    void overlayViewShouldDismiss(OverlayView* overlay) override;
    void overlayViewEvent(OverlayView* overlay, const std::string& event, int value, void* data) override;

private:
    LabelHeader* addLabel(const std::string& text, float y);
    LabelHeader* addFaintLabel(const std::string& text, float y);
    void addCreditsLabel();
    TileButton* addTile(const std::string& frame, Link tag, engine::Color color);
    static void arrangeRow(const std::vector<TileButton*>& row, const LabelHeader& caption);

    void onTap(engine::Touch& touch) override;
    void showCredits();

    LabelHeader* createdByLabel = nullptr;
    LabelHeader* otherGamesLabel = nullptr;
    LabelHeader* followLabel = nullptr;
    LabelHeader* creditsLabel = nullptr;
    std::vector<TileButton*> socialTiles;
    std::vector<TileButton*> otherGameTiles;
    /// Never shown, but a tap at its place leads back.
    engine::Sprite* arrow = nullptr;
};

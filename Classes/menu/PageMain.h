#pragma once

#include <array>

#include "Game/GameField.h"
#include "menu/MenuPage.h"

class StockLine;

/// The page that the menu opens on: the title, the play button, and the player's best board playing by itself.
class PageMain : public MenuPage, private GameField::Onlooker {
public:
    PageMain();

    void setContentSize(engine::Size size) override;
    /// A hidden page is paused.
    void setVisible(bool visible) override;
    /// What the menu draws over its chart, as one picture with it: the ground and the title, and the board's tiles.
    std::array<engine::CachedPart*, 2> chartCovers() const { return {cover, gameField->floor()}; }

private:
    void addBoard();
    void fillBoard();
    void addTicker();
    /// False also when the whole row of pages is hidden, of which its pages are not told.
    bool isShown() const;
    void playByItself();
    /// Fuses the stock or else moves it. False when it can do neither.
    bool playStock(Token* stock);

    void onTap(engine::Touch& touch) override;

    StockLine* stockLine = nullptr;
    engine::Sprite* playButton = nullptr;
    engine::Sprite* title = nullptr;
    engine::Sprite* background = nullptr;
    engine::CachedPart* cover = nullptr;
    GameField* gameField = nullptr;
};

#pragma once

#include <string>

#include "menu/MenuPage.h"

namespace engine {
class Sprite;
}
class LabelHeader;
class ModusContainer;
class ScoreCard;
class ScoreTableView;

/// Hears that a card's play button was tapped.
class ModusContainerDelegate {
public:
    /// A mode has one level, number 0.
    virtual void openLevel(int level, ModusContainer* card) = 0;

protected:
    ~ModusContainerDelegate() = default;
};

/// The card of one mode: its best score and its play button, or its leaderboard, or else what unlocks it.
class ModusContainer : public MenuPage {
public:
    /// The two numbers are only kept.
    ModusContainer(int columns, int rows);

    void setContainerDelegate(ModusContainerDelegate* newDelegate) { containerDelegate = newDelegate; }
    void setContentSize(engine::Size size) override;
    /// `index` is a place in `mode::kAll`. Call this once: a card that is locked stays so.
    void setMode(unsigned index);
    unsigned getMode() const { return mode; }
    void setTitle(const std::string& text);

    void showLeaderBoards(bool show);
    void willBecomeVisible() override;

private:
    void addLock();
    void lock(const std::string& hint);
    void placeListIcon();
    void parkScoreCard();
    void flyInScoreCard();

    void onTap(engine::Touch& touch) override;

    engine::Size gridSize;
    bool locked = false;
    unsigned mode = 0;
    bool showingLeaderboards = false;
    engine::Sprite* listIcon = nullptr;
    engine::Sprite* playButton = nullptr;
    LabelHeader* title = nullptr;
    LabelHeader* lockLabel = nullptr;
    engine::Sprite* lockSprite = nullptr;
    ScoreTableView* scoreTable = nullptr;
    ScoreCard* scoreCard = nullptr;
    ModusContainerDelegate* containerDelegate = nullptr;
};

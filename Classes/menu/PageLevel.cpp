/*
 * Builds the page of mode cards and starts a game from the card chosen. The constructor fills a
 * pager with a card for each entry of kModeCards, and a card's index there travels with it through
 * setMode() and getMode() until openLevel() picks the scene. Entering and leaving the page switch
 * the pager on and lock or unlock its swipes. The flag showingLeaderboards is shared by all cards,
 * so they turn together.
 */
#include "menu/PageLevel.h"

#include "Game/SceneGame.h"
#include "Game/SceneGameGlobalPlayer.h"
#include "Game/SceneGameMonopol.h"
#include "Game/SceneGameTaxhaven.h"
#include "Game/SceneTutorial.h"
#include "engine/core/Preferences.h"
#include "engine/draw/Sprite.h"
#include "engine/scene/Events.h"
#include "services/EventNames.h"
#include "services/Localization.h"
#include "services/Modes.h"
#include "services/SettingKeys.h"
#include "services/SoundManager.h"
#include "services/Sounds.h"
#include "ui/LabelHeader.h"
#include "ui/PageController.h"
#include "ui/SceneChange.h"
#include "ui/ThemeHelper.h"

using namespace engine;

namespace {

// Pairs a card's title with the function that builds its game. A mode added to `mode::kAll` needs
// an entry here too, or its createScene would be null.
struct ModeCard {
    const char* title;
    Scene* (*createScene)();
};

/// In the order of `mode::kAll`.
constexpr std::array<ModeCard, mode::kAll.size()> kModeCards{{
    {"C L A S S I C", &SceneGame::createScene},
    {"M O N O P O L E", &SceneGameMonopol::createScene},
    {"T A X  H A V E N", &SceneGameTaxhaven::createScene},
    {"G L O B A L  P L A Y E R", &SceneGameGlobalPlayer::createScene},
}};

} // namespace

PageLevel::PageLevel() {
    onEvent(event::kSwitchLeaderBoardMode, [this] { switchModes(); });
    addBackArrow();
    addCards();
}

void PageLevel::addBackArrow() {
    const Size view = visibleSize();
    titleLabel = add(LabelHeader::create(Localization::get("Level"), 0.06f * view.height));
    titleLabel->place({0, 1}, {margin(), view.height - margin()});
    titleLabel->setVisible(false);

    backArrow = add(Sprite::create("navArrow.png"));
    backArrow->scaleToHeight(0.75f * titleLabel->contentSize().height);
    backArrow->setRotation(-90);
    backArrow->setColor(ThemeHelper::ThemeColor("main"));
    backArrow->setPosition(view.at(0.5f, 0.95f) - Vec2{0, backArrow->boundingBox().height / 2 + 0.8f * margin()});
}

void PageLevel::addCards() {
    const Size view = visibleSize();
    pageController = add(make<PageController>());
    pageController->setContentSize(view);

    // On a view of 1000 by 2000 a card is 800 by 1000 and stands at x 100, y 400. On a wider view
    // of 1500 by 2000 it is a square of 1000.
    const Size size{view.aspect() > 0.65f ? 0.5f * view.height : 0.8f * view.width, 0.5f * view.height};
    for (unsigned index = 0; index < kModeCards.size(); ++index) {
        auto* card = make<ModusContainer>(3, 3);
        card->setContentSize(size);
        card->setPosition({(view.width - size.width) / 2, 0.2f * view.height});
        card->setContainerDelegate(this);
        card->setMode(index);
        card->setTitle(kModeCards[index].title);
        pageController->addPage(card);
        cards.push_back(card);
    }
    // The pager stays inactive until didEnter() turns it on.
    pageController->setActive(false);
    pageController->reorderPages(false);
}

void PageLevel::willEnter(bool animated) {
    MenuPage::willEnter(animated);
    // Undoes the lock that didExit() leaves behind; without this the cards could not be swiped on
    // a second visit.
    pageController->setCurrentPageLocked(false);
}

void PageLevel::didEnter() { pageController->setActive(true); }

void PageLevel::didExit() {
    MenuPage::didExit();
    // A pager follows swipes anywhere on the screen, so those of the row above would turn the cards too.
    pageController->setCurrentPageLocked(true);
}

void PageLevel::switchModes() {
    // The event is chosen by the state before the flip: leaderboards that are about to go brighten
    // the chart again, those about to come dim it.
    sendEvent(showingLeaderboards ? event::kHideBlur : event::kSetBlur);
    showLeaderboards(!showingLeaderboards);
}

void PageLevel::hideLeaderboards() {
    // Sends no event for the chart, unlike switchModes(), so a caller that wants it bright must
    // see to that.
    if (showingLeaderboards) showLeaderboards(false);
}

void PageLevel::showLeaderboards(bool show) {
    showingLeaderboards = show;
    for (auto* card : cards) card->showLeaderBoards(show);
}

// Only the card's mode counts, not the level. A tutorial step of 0 marks the first game, and it is
// read before the step becomes 1, so this happens once.
void PageLevel::openLevel(int /*level*/, ModusContainer* card) {
    auto& settings = Preferences::shared();
    const bool isFirstGame = settings.getInt(setting::kTutorialStep) == 0;
    fadeToScene(isFirstGame ? SceneTutorial::createScene() : kModeCards[card->getMode()].createScene(),
                ThemeHelper::ThemeColor("bg"));
    if (isFirstGame) settings.setInt(setting::kTutorialStep, 1);
    SoundManager::getInstance().playSound(sound::kBell, 1, 0, 0.5f);
}

void PageLevel::onTap(Touch& touch) {
    if (isNear(*backArrow, toLocal(touch.location))) sendAction(pageAction::kBack);
}

/*
 * Assembles the menu and steers between its pages. A row of five pages lies above the page of
 * modes, with the stock chart behind them all; pages ask for a move through actionFromPage(), and
 * the back key takes its own path through the same controllers. Events and page changes dim or
 * brighten the chart. Overlays are shown by a host outside the content node, over a rendering of
 * that node, and their answers come back to this scene as their delegate.
 */
#include "menu/SceneMenu.h"

#include "Game/GameStatistics.h"
#include "engine/scene/Director.h"
#include "menu/Ambience.h"
#include "menu/ContactsThumbs.h"
#include "menu/PageChallenges.h"
#include "menu/PageInfo.h"
#include "menu/PageLevel.h"
#include "menu/PageMain.h"
#include "menu/PageSettings.h"
#include "menu/PageUpgrades.h"
#include "menu/StockDiagram.h"
#include "menu/StorePage.h"
#include "services/EventNames.h"
#include "services/HighscoreManager.h"
#include "services/Localization.h"
#include "services/Modes.h"
#include "services/SecureData.h"
#include "services/SettingKeys.h"
#include "ui/BlurBuffer.h"
#include "ui/CrossController.h"
#include "ui/MessageOverlay.h"
#include "ui/OverlayManager.h"
#include "ui/ThemeHelper.h"

using namespace engine;
using Position = CrossController::Position;

namespace {

// Places in the row of pages.
constexpr int kInfoPage = 0;
// These places must match the order in which addPages() adds the pages.
constexpr int kMainPage = 2;
constexpr int kContactsPage = 3;

constexpr int kChartColumns = 60;
constexpr int kBrightChart = 150;
constexpr int kDimChart = 50;
constexpr Color kOverlayAmber{253, 151, 48};

// Only a player beyond both of these is asked for a rating.
constexpr int kGamesBeforeRating = 15;
// Both limits must be passed: 15 games or 500 points are not enough, 16 games and 501 points are.
constexpr unsigned kScoreBeforeRating = 500;
constexpr int kDeclineRating = 0;

} // namespace

Scene* SceneMenu::createScene() { return Scene::create(create()); }

SceneMenu::SceneMenu() {
    listen(Input::Keys);
    onEvent(event::kSetBlur, [this] { setBlur(); });
    onEvent(event::kHideBlur, [this] { hideBlur(); });
    onEvent(event::kLockPage, [this] { lockPage(); });
    onEvent(event::kUnlockPage, [this] { unlockPage(); });

    // The order counts: the background and the pages hang on this node, addPages() also needs the
    // backdrop, and the rating prompt comes after the overlay host that is to show it.
    content = add(make<Node>());
    addBackground();
    addPages();
    addOverlayHost();
    askForRatingOnce();
    playMenuMusic();
}

void SceneMenu::addBackground() {
    // What lies under the pages changes a few times a second, the chart's quotes more often than the main page's tiles,
    // and the chart's picture costs the most to draw. So the chart keeps one of its own within that of all of it.
    backdrop = content->add(make<CachedLayer>());
    stockDiagram = backdrop->add(make<StockDiagram>(kChartColumns));
    stockDiagram->place({0.5f, 1}, contentSize().at(0.5f, 1));
    stockDiagram->setContentSize(contentSize());
    stockDiagram->setOpacity(kBrightChart);
    // The background is handed to the chart as its ground and is not added as a node of its own.
    background = createBackdrop("assets/menuUI/background.png");
    stockDiagram->setGround(background);
}

void SceneMenu::addPages() {
    crossController = content->add(make<CrossController>(), 1);
    pageMain = make<PageMain>();
    pageInfo = make<PageInfo>();
    pageSettings = make<PageSettings>();
    pageLevel = make<PageLevel>();
    pageUpgrades = make<PageUpgrades>();
    pageChallenges = make<PageChallenges>();

    // The order gives the pages their indexes: info 0, challenges 1, main 2, contacts 3, settings
    // 4. A page put in between shifts those after it, and the constants above with them.
    for (Page* page : std::initializer_list<Page*>{pageInfo, pageChallenges, pageMain, pageUpgrades, pageSettings}) {
        page->setDelegate(this);
        pager().addPage(page);
    }
    // The page of modes is not in the row but below it, so it is reached by a vertical move and
    // needs its delegate set here.
    pageLevel->setDelegate(this);
    crossController->setLowerPage(pageLevel);
    for (CachedPart* cover : pageMain->chartCovers()) backdrop->include(cover);

    // This first jump comes before the delegate is set, so it starts no fade; the chart already
    // has the brightness that suits the main page.
    pager().goToPage(kMainPage, false);
    pager().setDelegate(this);
    pager().setPageDotColor(kWhite, false);
    pager().setPageDotDistance(1.5f);
}

void SceneMenu::addOverlayHost() {
    auto& blur = BlurBuffer::getInstance();
    blur.setColor(kOverlayAmber, 0.5f);
    // A copy of the menu that is not blurred would compete with the overlay, so it is masked.
    const Color tint = blur.shaderUnavailable ? ThemeHelper::ThemeColor("bg") : kWhite;
    overlayManagerView = OverlayManagerView::install(this, this, tint);
}

PageController& SceneMenu::pager() const { return *crossController->getPageController(); }

// --- Finding the way

void SceneMenu::actionFromPage(const std::string& action, Page* page) {
    // Any page may ask to go back, but the other actions count only when they come from the main
    // page.
    if (action == pageAction::kBack) goBackFrom(page);
    if (page != pageMain) return;

    if (action == pageAction::kPlay) {
        crossController->setVerticalPage(Position::Lower, false);
        SoundManager::getInstance().playMenuSound(sound::kButtonUp);
    } else if (action == pageAction::kInfo) {
        pager().goToPage(kInfoPage, true);
    } else if (action == pageAction::kUpgrades) {
        pager().goToPage(kContactsPage, true);
    }
}

// The way back depends on the page: the modes are left vertically, info and settings along the
// row. For other pages only the chart brightens and the sound plays.
void SceneMenu::goBackFrom(const Page* page) {
    hideBlur();
    SoundManager::getInstance().playMenuSound(sound::kButtonUp, -3);
    if (page == pageLevel) {
        leaveModes(true);
    } else if (page == pageInfo || page == pageSettings) {
        pager().goToPage(kMainPage, true);
    }
}

void SceneMenu::leaveModes(bool bounce) {
    // The cards are turned back first, so the next visit starts with the modes and not with the
    // leaderboards.
    pageLevel->hideLeaderboards();
    crossController->setVerticalPage(Position::Middle, bounce);
}

// Back undoes the topmost thing first: an open overlay, then the page of modes, then any side
// page. Only on the main page with nothing above it does the key end the app.
void SceneMenu::onKeyReleased(Key key) {
    if (key != Key::Back) return;

    const int page = pager().getIndexOfCurrentPage();
    if (overlayManagerView->getNumberOfQueuedOverlays()) {
        OverlayManager::getInstance().popFront();
    } else if (crossController->getVerticalPage() != Position::Middle) {
        leaveModes(false);
    } else if (page == kMainPage) {
        Director::shared().end();
    } else {
        if (page == kContactsPage) pageUpgrades->contactsThumbs->close();
        pager().goToPage(kMainPage, true);
    }
}

// Only the contacts page can be locked this way; the event does nothing while another page is
// current. Unlocking makes no such check.
void SceneMenu::lockPage() {
    if (pager().getIndexOfCurrentPage() == kContactsPage) pager().setCurrentPageLocked(true);
}

void SceneMenu::unlockPage() { pager().setCurrentPageLocked(false); }

// --- The chart

void SceneMenu::PageControllerWillShowPage(Page* /*page*/, unsigned index) {
    // Index 2 fades the chart to 150, every other index to 50.
    fadeChartTo(index == kMainPage ? kBrightChart : kDimChart);
}

void SceneMenu::setBlur() { fadeChartTo(kDimChart); }

void SceneMenu::hideBlur() { fadeChartTo(kBrightChart); }

void SceneMenu::fadeChartTo(int opacity) {
    // A fade still under way must stop first, or two fades would pull the opacity to different
    // values. This ends any other action on the chart too.
    stockDiagram->stopActions();
    stockDiagram->run(fadeTo(0.4f, opacity));
}

// --- Overlays

void SceneMenu::willDisplayOverlay(OverlayView* /*overlay*/) { BlurBuffer::getInstance().renderInNode(content); }

void SceneMenu::overlayViewShouldDismiss(OverlayView* /*overlay*/) { OverlayManager::getInstance().popFront(); }

void SceneMenu::overlayViewEvent(OverlayView* overlay, const std::string& /*event*/, int value, void* /*data*/) {
    OverlayManager::getInstance().popFront();
    // The tag keeps the reward to the rating prompt. The thank-you message also reports here but
    // does not carry that tag, so it is merely closed and does not earn a second package.
    if (overlay->getTag() == OverlayTag::RatePrompt && value != kDeclineRating) rewardRating();
}

void SceneMenu::askForRatingOnce() {
    if (GameStatistics::getInstance().getValue(statistic::kGamesPlayed) <= kGamesBeforeRating) return;
    if (HighscoreManager::getInstance().getHighscorePairForMode(mode::kClassic).score <= kScoreBeforeRating) return;
    // This check comes last because it uses up the one prompt; made earlier, it would spend it on
    // a player who does not qualify yet.
    if (!setting::raiseOnce(setting::kRatePromptShown)) return;

    Message message("Rate",
                    "Enjoying Pennyfold? Please rate Pennyfold on the appstore and receive an extra Rescue Package.");
    // The refusal must stay first, since its index 0 is kDeclineRating; Rate arrives as 1.
    message.setOptions({"No thanks", "Rate"});
    MessageOverlay::present(message, this, OverlayTag::RatePrompt);
}

void SceneMenu::rewardRating() {
    SecureData::getInstance().addRescuePackage(1);
    openStorePage("googleID");

    Message message(Localization::get("Thank you!"),
                    Localization::get("Thank you for rating, you extra Rescue Package has been added!"));
    message.setOptions({"Ok"});
    MessageOverlay::present(message, this);
}

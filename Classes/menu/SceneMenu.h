#pragma once

#include <string>

#include "engine/draw/CachedLayer.h"
#include "engine/scene/Node.h"
#include "ui/OverlayManagerView.h"
#include "ui/PageController.h"

class CrossController;
class PageChallenges;
class PageInfo;
class PageLevel;
class PageMain;
class PageSettings;
class PageUpgrades;
class StockDiagram;

/// The hub between the intro and the games: a row of five pages over a stock chart, with the modes below them.
class SceneMenu : public engine::Layer,
                  public PageDelegate,
                  public OverlayViewDelegate,
                  public OverlayManagerViewDelegate,
                  public PageControllerDelegate {
public:
    static SceneMenu* create() { return engine::make<SceneMenu>(); }
    static engine::Scene* createScene();

    SceneMenu();

    void actionFromPage(const std::string& action, Page* page) override;
    void PageControllerWillShowPage(Page* page, unsigned index) override;
    /// Each press of the back key leads one step out, and from the main page out of the application.
    void onKeyReleased(engine::Key key) override;

    void willDisplayOverlay(OverlayView* overlay) override;
    void overlayViewShouldDismiss(OverlayView* overlay) override;
    void overlayViewEvent(OverlayView* overlay, const std::string& event, int value, void* data) override;

private:
    void addBackground();
    void addPages();
    void addOverlayHost();
    PageController& pager() const;
    void goBackFrom(const Page* page);
    void leaveModes(bool bounce);

    // Dim the chart, and brighten it again.
    void setBlur();
    void hideBlur();
    void fadeChartTo(int opacity);

    /// Holds the pager on the contacts page, if it is there.
    void lockPage();
    void unlockPage();

    void askForRatingOnce();
    void rewardRating();

    PageMain* pageMain = nullptr;
    PageInfo* pageInfo = nullptr;
    PageSettings* pageSettings = nullptr;
    PageLevel* pageLevel = nullptr;
    PageUpgrades* pageUpgrades = nullptr;
    PageChallenges* pageChallenges = nullptr;
    CrossController* crossController = nullptr;
    OverlayManagerView* overlayManagerView = nullptr;
    engine::Sprite* background = nullptr;
    /// Everything but the overlays.
    Node* content = nullptr;
    engine::CachedLayer* backdrop = nullptr;
    StockDiagram* stockDiagram = nullptr;
};

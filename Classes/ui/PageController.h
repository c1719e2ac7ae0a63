#pragma once

#include <vector>

#include "engine/core/Clock.h"
#include "ui/Page.h"

namespace engine {
class Sprite;
}

/// Hears which page a pager turns to.
class PageControllerDelegate {
public:
    virtual void PageControllerWillShowPage(Page* page, unsigned index) = 0;

protected:
    ~PageControllerDelegate() = default;
};

/// A row of pages that follow the finger and turn on a flick, with a dot for each. It hears a touch before the buttons
/// on its pages do, and they let go of a finger that wanders. Give it its size before its pages.
class PageController : public UIView {
public:
    PageController();

    void setDelegate(PageControllerDelegate* newDelegate) { delegate = newDelegate; }
    void addPage(Page* page);

    /// An index beyond either end stands for the page at that end.
    void goToPage(int index, bool animate);
    int getIndexOfCurrentPage() const { return currentPage; }

    /// Whether the pager follows touches. Either way it announces and activates its current page once more.
    void setActive(bool on);
    /// A locked pager hides its dots and hears no touches.
    void setCurrentPageLocked(bool locked);

    /// From centre to centre, in diameters.
    void setPageDotDistance(float distance);
    void setPageDotColor(engine::Color color, bool animate);

    /// Slides the pages to their resting places, or puts them at once where the finger has dragged them.
    void reorderPages(bool animate);
    void reorderCircles();

    bool onTouchBegan(engine::Touch& touch) override;
    void onTouchMoved(engine::Touch& touch) override;
    void onTouchEnded(engine::Touch& touch) override;
    void onTouchCancelled() override;

private:
    int pageCount() const { return static_cast<int>(pages.size()); }
    float restingX(int index) const;
    void announceCurrentPage();
    void stopSliding();
    void slidePages();
    void placePages();
    void lockPages(bool locked);
    /// Ends the finger's hold on the pages, which slide to rest.
    void letGo();
    void tapDot(engine::Vec2 place);
    void flick(float distance);

    /// Hears the touches for the pager.
    Node* swipeListener;
    std::vector<Node*> pageContainers;
    std::vector<Page*> pages;
    std::vector<engine::Sprite*> pageDots;
    engine::Clock::TimePoint touchBeganTime;
    engine::Vec2 touchStart{0, 0};
    /// Whether a finger holds the pages.
    bool held = false;
    /// The touch set out vertically, so it never drags the pages.
    bool verticalLock = false;
    /// In pager widths a second.
    float pageSpeed = 3;
    float dragOffset = 0;
    int currentPage = 0;
    /// A factor on the distances that start a drag.
    float touchScale = 1;
    bool active = true;
    float dotDistance = 2;
    PageControllerDelegate* delegate = nullptr;
};

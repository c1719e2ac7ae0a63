/*
 * Lays pages out in a row, drags them with the finger and slides them to rest. Touches arrive
 * through a listener node on top: onTouchBegan takes hold, onTouchMoved sets dragOffset and places
 * the pages, and the end of the touch leads to letGo, tapDot or flick. Every change of page goes
 * through goToPage, which sets currentPage before anything is laid out, because all resting places
 * are counted from it. The page, container and dot vectors run in parallel, so one index serves
 * all three.
 */
#include "ui/PageController.h"

#include <algorithm>
#include <cmath>
#include <utility>

#include <glm/common.hpp>

#include "engine/draw/Sprite.h"
#include "ui/ThemeHelper.h"

using namespace engine;

namespace {

constexpr float kVerticalLockInches = 0.1f;

/// How much of a gesture's direction must lie along the row for it to move the pages.
constexpr float kLeastHorizontalness = 0.85f;
/// The finger's speed from which a flick turns the page, in inches so that it is the same on every screen.
constexpr float kTurningInchesPerSecond = 1.08f;
constexpr float kShortestGestureSeconds = 0.001f;
constexpr float kLongestGestureSeconds = 2.2f;
// In pager widths a second, so a slide takes 1/5 = 0.2 s at most.
constexpr float kSlowestSlide = 5;
constexpr float kWideViewPixels = 1000;
constexpr int kPageZ = 20;
constexpr int kDotZ = 2200;
constexpr int kSwipeZ = kDotZ + 1;

// The cosine of the angle to the row: a travel of (30, 40) gives 30 / 50 = 0.6. No sideways travel
// gives 0, which also avoids dividing zero by zero when the finger has not moved.
float horizontalness(Vec2 travel) { return travel.x == 0 ? 0 : std::abs(travel.x) / length(travel); }

/// Lies over the pages and hands the pager their touches before the buttons on them hear them, which swallow what
/// they hear: a swipe that sets out on a button still turns the page.
class SwipeListener : public Node {
public:
    SwipeListener() { listen(Input::TouchOneByOne); }

    bool onTouchBegan(Touch& touch) override { return pager() && pager()->onTouchBegan(touch); }
    void onTouchMoved(Touch& touch) override {
        if (pager()) pager()->onTouchMoved(touch);
    }
    void onTouchEnded(Touch& touch) override {
        if (pager()) pager()->onTouchEnded(touch);
    }
    void onTouchCancelled() override {
        if (pager()) pager()->onTouchCancelled();
    }

private:
    /// None once the pager is gone, while the rest of a touch may still come here.
    PageController* pager() const { return static_cast<PageController*>(parent()); }
};

} // namespace

PageController::PageController()
    : swipeListener(add(make<SwipeListener>(), kSwipeZ)), touchScale(visibleSize().width >= kWideViewPixels ? 2 : 1) {}

void PageController::addPage(Page* page) {
    if (pages.empty()) page->setActive(true);

    auto* dot = add(Sprite::create("pageDot.png"), kDotZ);
    dot->setColor(ThemeHelper::ThemeColor("pageControllerDots"));
    pageDots.push_back(dot);

    auto* container = make<Node>();
    container->addChild(page);
    // The page is not in the vector yet, so pageCount() is its own index: the first page lands at
    // 0, the second one width to the right.
    container->setPosition({static_cast<float>(pageCount()) * contentSize().width, page->position().y});
    pageContainers.push_back(add(container, kPageZ));
    pages.push_back(page);

    reorderCircles();
}

void PageController::goToPage(int index, bool animate) {
    if (pages.empty()) return;
    pages[currentPage]->setActive(false);
    // A flick beyond the last page ends here on the last page again, which then slides back into
    // place.
    currentPage = std::clamp(index, 0, pageCount() - 1);

    announceCurrentPage();
    pages[currentPage]->willBecomeVisible();
    pages[currentPage]->setActive(true);
    reorderPages(animate);
    reorderCircles();
}

void PageController::setActive(bool on) {
    active = on;
    if (!active) letGo();
    if (pages.empty()) return;

    announceCurrentPage();
    pages[currentPage]->setActive(true);
    pages[currentPage]->willBecomeVisible();
}

void PageController::announceCurrentPage() {
    if (delegate) delegate->PageControllerWillShowPage(pages[currentPage], static_cast<unsigned>(currentPage));
}

void PageController::setCurrentPageLocked(bool locked) {
    swipeListener->listen(Input::TouchOneByOne, !locked);
    // Lets go of a finger that is already down, so that the pages do not stay half dragged while
    // locked.
    if (locked) letGo();
    for (auto* dot : pageDots) dot->setVisible(!locked);
}

void PageController::setPageDotDistance(float distance) {
    dotDistance = distance;
    reorderCircles();
}

void PageController::setPageDotColor(Color color, bool animate) {
    for (auto* dot : pageDots) {
        // A tint still running would paint over the new colour.
        dot->stopActions();
        if (animate) {
            dot->run(tintTo(0.5f, color));
        } else {
            dot->setColor(color);
        }
    }
}

void PageController::reorderPages(bool animate) {
    // Also cancels the calls that hide pages at the end of a slide, which could otherwise hide a
    // page that has since come into view.
    stopSliding();
    if (animate) {
        slidePages();
    } else {
        placePages();
    }
}

void PageController::stopSliding() {
    for (auto* container : pageContainers) container->stopActions();
}

float PageController::restingX(int index) const {
    // With page 2 current and a width of 400, page 1 rests at -400 and page 3 at 400.
    return static_cast<float>(index - currentPage) * contentSize().width;
}

void PageController::slidePages() {
    // The containers stay where the finger left them, and the slide starts from there.
    dragOffset = 0;
    // A flick at 8 widths a second slides for 1/8 s. The speed is kept, so later slides that no
    // flick started use it too.
    pageSpeed = std::max(pageSpeed, kSlowestSlide);
    for (int i = 0; i < pageCount(); ++i) {
        Page* page = pages[i];
        Action slide = easeOut(1.5f, moveTo(1 / pageSpeed, {restingX(i), 0}));
        if (i == currentPage) {
            page->setVisible(true);
            pageContainers[i]->run(std::move(slide));
        } else {
            // Hidden only on arrival, so that the page being left stays in view while it slides
            // out.
            pageContainers[i]->run(sequence(std::move(slide), call([page] { page->setVisible(false); })));
        }
    }
}

void PageController::placePages() {
    // Dragging to the right uncovers the page before. At either end the neighbour is -1 or
    // pageCount(), which matches no page.
    const int neighbour = currentPage + (dragOffset > 0 ? -1 : 1);
    for (int i = 0; i < pageCount(); ++i) {
        pageContainers[i]->setPosition({dragOffset + restingX(i), 0});
        if (dragOffset == 0) {
            pages[i]->setVisible(i == currentPage);
        } else if (i == neighbour) {
            // Other pages keep their visibility during a drag, so the current page stays in view.
            pages[i]->setVisible(true);
        }
    }
}

void PageController::reorderCircles() {
    const Size size = contentSize();
    const float diameter = 0.014f * size.height;
    const float spacing = dotDistance * diameter;
    // Centres the row: three dots spaced 20 apart in a width of 400 span 40, so they stand at 180,
    // 200 and 220.
    const float left = (size.width - spacing * static_cast<float>(pageCount() - 1)) / 2;
    const float y = (visibleSize().aspect() > 0.7f ? 0.07f : 0.1f) * size.height;

    for (int i = 0; i < pageCount(); ++i) {
        const bool isCurrent = i == currentPage;
        pageDots[i]->setPosition({left + static_cast<float>(i) * spacing, y});
        pageDots[i]->scaleToHeight(isCurrent ? diameter : 0.65f * diameter);
        pageDots[i]->setOpacity(isCurrent ? kOpaque : 50);
    }
}

bool PageController::onTouchBegan(Touch& touch) {
    // A page clears its own lock when the drag ends, but one that was paused never heard of that.
    lockPages(false);
    if (active) {
        held = true;
        verticalLock = false;
        touchStart = touch.location;
        touchBeganTime = Clock::now();
        // A finger can catch the pages in mid-slide. If it then only taps, letGo starts the slide
        // to rest anew.
        stopSliding();
    }
    // Claimed even while inactive; held is false then, so the later calls for this touch do
    // nothing.
    return true;
}

void PageController::onTouchMoved(Touch& touch) {
    if (!held) return;
    const Vec2 travel = touch.location - touchStart;
    // On a wide view touchScale is 2, which halves these inches: the finger must travel 0.2 real
    // inches to count as 0.1.
    const Vec2 inches = glm::abs(travel) / (dotsPerInch() * touchScale);

    // A finger that has gone 0.15 inches down and 0.05 across locks the pages until the next touch
    // begins, even if it turns sideways later.
    if (inches.y > kVerticalLockInches && inches.x < kVerticalLockInches) verticalLock = true;
    // A travel of (60, 30) scores 0.89 and drags; (50, 40) scores 0.78 and leaves the pages where
    // they are.
    if (verticalLock || horizontalness(travel) <= kLeastHorizontalness) return;

    dragOffset = travel.x;
    reorderPages(false);
    // Waits until the finger has left the range of a tap, so that a slightly shaky tap still
    // counts on the page.
    if (inches.x > Touch::kTapInches) lockPages(true);
}

void PageController::onTouchEnded(Touch& touch) {
    if (!held) return;
    const Vec2 travel = touch.location - touchStart;

    if (touch.isTap()) {
        // Undoes any small drag first; tapDot may then replace this slide with a turn to another
        // page.
        letGo();
        tapDot(toLocal(touch.location));
    } else if (verticalLock || horizontalness(travel) < kLeastHorizontalness) {
        letGo();
    } else {
        // Cleared without letGo, because flick always ends in goToPage, which starts the slide
        // itself.
        held = false;
        flick(travel.x);
    }
}

void PageController::onTouchCancelled() { letGo(); }

void PageController::lockPages(bool locked) {
    for (auto* page : pages) page->setTouchLocked(locked);
}

void PageController::letGo() {
    // Clears the hold and tests it in one step, so callers may use this when no finger is down.
    if (std::exchange(held, false)) reorderPages(true);
}

void PageController::tapDot(Vec2 place) {
    const auto distanceIfInReach = [place](const Sprite* dot) {
        const float away = distance(dot->position(), place);
        // Dots out of reach count as infinitely far, so they win only if no dot is near, which the
        // check below catches.
        return away < 4 * dot->boundingBox().width ? away : INFINITY;
    };
    const auto nearest = std::ranges::min_element(pageDots, {}, distanceIfInReach);
    if (nearest == pageDots.end() || std::isinf(distanceIfInReach(*nearest))) return;
    goToPage(static_cast<int>(nearest - pageDots.begin()), true);
}

void PageController::flick(float distance) {
    // The lower bound avoids dividing by zero. The upper one helps slow drags: 3 inches in 5 s
    // count as 3 / 2.2 = 1.36 inches a second and turn the page, where the true 0.6 would not.
    const float seconds = std::clamp(Clock::secondsBetween(touchBeganTime, Clock::now()), kShortestGestureSeconds,
                                     kLongestGestureSeconds);
    pageSpeed = std::abs(distance) / (visibleSize().width * seconds);

    const bool turns = std::abs(distance) / (dotsPerInch() * seconds) > kTurningInchesPerSecond;
    // A finger moving left pulls in the next page.
    const int step = distance < 0 ? 1 : -1;
    goToPage(turns ? currentPage + step : currentPage, true);
}

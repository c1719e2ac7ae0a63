/*
 * Swipes, taps and slides through a row of three pages with a fourth below, and checks where the
 * pager comes to rest. Gestures go in through the driver; the results are read from the current
 * index, the pages' places and their visible and active flags. Most tests end in one shared check,
 * which waits for the slide and then requires that exactly one page is left in view.
 */
#include "tests/ui/Toolkit.h"
#include "ui/CrossController.h"

using namespace engine;
using testing::ElementsAre;
using Position = CrossController::Position;

namespace {

constexpr double kSettled = 0.25;

/// Counts its taps the way the menu's pages tell them from drags.
class TapPage : public Page {
public:
    TapPage() { listen(Input::TouchAllAtOnce); }
    void onTouchesEnded(Touch& /*touch*/) override {
        // The lock is cleared at each end of a touch, so it swallows one end and the next tap
        // counts again.
        if (!std::exchange(touchLocked, false) && active) ++taps;
    }

    int taps = 0;
};

/// Three pages in a row, starting on the middle one, and one below.
class Pager : public Toolkit, public PageControllerDelegate {
protected:
    // Options must be set before the launch, so this cannot wait for `SetUp`.
    Pager() { options.dotsPerInch = 320; }

    void SetUp() override {
        Toolkit::SetUp();
        cross = scene->add(make<CrossController>());
        pager = cross->getPageController();
        for (auto*& page : pages) pager->addPage(page = make<TapPage>());
        cross->setLowerPage(lower = make<TapPage>());
        // The start page is chosen before the delegate is set, so `announced` begins empty.
        pager->goToPage(1, false);
        pager->setDelegate(this);
    }

    void PageControllerWillShowPage(Page* /*page*/, unsigned index) override { announced.push_back(index); }

    void drag(Vec2 by, double seconds) { driver().swipe(at(0.5f, 0.6f), at(0.5f, 0.6f) + by, seconds); }
    // A page at rest on screen has its origin at (0, 0).
    static Vec2 placeOf(const Page* page) { return page->toWorld({0, 0}); }

    /// Waits for the slide, after which that page alone must be active and in view.
    void expectToRestOn(int index) {
        wait(kSettled);
        EXPECT_EQ(pager->getIndexOfCurrentPage(), index);
        EXPECT_EQ(placeOf(pages[index]), Vec2(0, 0));
        for (int i = 0; i < 3; ++i) {
            EXPECT_EQ(pages[i]->isVisible(), i == index) << i;
            EXPECT_EQ(pages[i]->isActive(), i == index) << i;
        }
    }

    CrossController* cross = nullptr;
    PageController* pager = nullptr;
    std::array<TapPage*, 3> pages{};
    TapPage* lower = nullptr;
    std::vector<unsigned> announced;
};

TEST_F(Pager, OnlyAFastAndLevelSwipeTurnsThePage) {
    // The limit of 0.64 widths a second lies between 0.33 / 0.5 = 0.66 and 0.31 / 0.5 = 0.62. The
    // long drag would reach only 0.36 over its real 4 s, but 1.45 / 2.2 gives 0.66. A slope of 0.2
    // / 0.4 still turns the page, 0.3 / 0.4 does not.
    struct Case {
        const char* what;
        int from;
        // Both parts are in widths of the view: {-0.4, 0.2} is 216 to the left and 108 up on a
        // width of 540.
        Vec2 widths;
        double seconds;
        int to;
    };
    // A page turns from 1.08 inches a second: at 320 dots per inch on 540 pixels, 0.64 widths.
    const Case cases[] = {
        {"flick left", 1, {-0.2f, 0}, 0.1, 2},
        {"flick right", 1, {0.2f, 0}, 0.1, 0},
        {"just fast enough", 1, {-0.33f, 0}, 0.5, 2},
        {"just too slow", 1, {-0.31f, 0}, 0.5, 1},
        {"a long drag counts as 2.2 s", 1, {-1.45f, 0}, 4, 2},
        {"slanted", 1, {-0.4f, 0.2f}, 0.1, 2},
        {"too steep", 1, {-0.4f, 0.3f}, 0.1, 1},
        {"past the last page", 2, {-0.4f, 0}, 0.1, 2},
        {"past the first page", 0, {0.4f, 0}, 0.1, 0},
    };
    for (const Case& swipe : cases) {
        SCOPED_TRACE(swipe.what);
        // Sets the start page without a slide, so no case depends on where the one before ended.
        pager->goToPage(swipe.from, false);
        expectToRestOn(swipe.from);
        drag(swipe.widths * visibleSize().width, swipe.seconds);
        expectToRestOn(swipe.to);
    }
}

using Screens = Stage;

TEST_F(Screens, TheSameFlickOfTheFingerDoesTheSameOnEach) {
    struct Screen {
        Size size;
        int dotsPerInch;
    };
    // One phone at two densities, a taller one and a tablet.
    const Screen screens[] = {{{540, 960}, 192}, {{1080, 1920}, 384}, {{1080, 2400}, 480}, {{1536, 2048}, 192}};
    struct Flick {
        float inches;
        double seconds;
        int to;
    };
    // 0.85 inches in 0.4 s is 2.1 inches a second, above the limit of 1.08; 0.35 inches makes 0.9,
    // below it.
    const Flick flicks[] = {{-0.85f, 0.4, 2}, {0.85f, 0.4, 0}, {-0.35f, 0.4, 1}};

    for (const Screen& screen : screens) {
        SCOPED_TRACE(testing::PrintToString(screen.size.width) + " x " + testing::PrintToString(screen.size.height));
        options.size = screen.size;
        options.dotsPerInch = screen.dotsPerInch;
        // A process can launch only once, so each screen gets a child of its own. The options are
        // set before the fork, so the child inherits them.
        inEarlierProcess([&] {
            launchGame();
            auto* pager = show()->add(make<CrossController>())->getPageController();
            for (int i = 0; i < 3; ++i) pager->addPage(make<TapPage>());
            for (const Flick& flick : flicks) {
                pager->goToPage(1, false);
                const Vec2 from = screen.size.at(0.5f, 0.6f);
                driver().swipe(from, from + Vec2(flick.inches * screen.dotsPerInch, 0), flick.seconds);
                // Read without waiting: the index changes as the finger lifts, not when the slide
                // ends.
                EXPECT_EQ(pager->getIndexOfCurrentPage(), flick.to) << flick.inches << " inches";
            }
        });
    }
}

TEST_F(Pager, ThePagesFollowTheFingerUnlessItSetOutVertically) {
    driver().down({300, 500});
    driver().move({200, 510});
    // The page takes over the 100 to the left but not the 10 upwards.
    EXPECT_EQ(placeOf(pages[1]), Vec2(-100, 0));
    EXPECT_TRUE(pages[2]->isVisible() && !pages[0]->isVisible());
    cancelTouch();
    expectToRestOn(1);

    driver().down({500, 500});
    driver().move({500, 540});
    // The first move went straight up, so even 400 sideways no longer moves the page during this
    // touch.
    driver().move({100, 540});
    EXPECT_EQ(placeOf(pages[1]), Vec2(0, 0));
    driver().up({100, 540});
    expectToRestOn(1);
}

TEST_F(Pager, GesturesOfNoLengthOrNoDurationEndOnAPage) {
    driver().down({300, 500});
    driver().move({300, 500});
    // The move before had no length, and the 200 to the left come with the lift itself. That must
    // still count as a swipe and not upset the reckoning of speed.
    driver().up({100, 500});
    expectToRestOn(2);
}

TEST_F(Pager, ATapDuringASlideLetsItFinish) {
    pager->goToPage(2, true);
    wait(0.05);
    tap(at(0.5f, 0.6f));
    expectToRestOn(2);
}

TEST_F(Pager, ATapOnADotGoesToItsPageUnlessThePagerIsLocked) {
    const Vec2 lastDot = boxOf("pageDot.png").centre();
    pager->setCurrentPageLocked(true);
    EXPECT_FALSE(sees("pageDot.png"));
    tap(lastDot);
    // Fast enough to turn to the first page if the pager were not locked.
    drag({200, 0}, 0.1);
    expectToRestOn(1);

    pager->setCurrentPageLocked(false);
    tap(lastDot);
    expectToRestOn(2);
    // Only the tap after unlocking is announced; the locked attempts leave nothing behind.
    EXPECT_THAT(announced, ElementsAre(2));
}

TEST_F(Pager, ADragIsNoTapAndCostsAPausedPageNone) {
    pages[2]->setPaused(true);
    // 100 in one second is 0.19 widths, too slow to turn the page, so the middle page sees the
    // whole drag and must not count it as a tap.
    drag({-100, 0}, 1);
    EXPECT_EQ(pages[1]->taps, 0);

    drag({-200, 0}, 0.1);
    expectToRestOn(2);
    pages[2]->setPaused(false);
    tap(at(0.5f, 0.6f));
    // The page was paused while the drag brought it in. A lock left on it by that drag would
    // swallow this first tap.
    EXPECT_EQ(pages[2]->taps, 1);
}

TEST_F(Pager, TheLowerPageTakesOverWhenItsBounceHasEnded) {
    EXPECT_FALSE(lower->isVisible());
    cross->setVerticalPage(Position::Lower, true);
    wait(0.3);
    // The page has risen 48 past its resting place and has yet to fall back, so it is in view but
    // not active.
    EXPECT_NEAR(placeOf(lower).y, 0.05f * 960, 1);
    EXPECT_TRUE(lower->isVisible() && !lower->isActive());

    wait(0.25);
    EXPECT_EQ(placeOf(lower), Vec2(0, 0));
    EXPECT_TRUE(lower->isActive() && !pager->isVisible());
    drag({-200, 0}, 0.1);
    EXPECT_EQ(pager->getIndexOfCurrentPage(), 1);

    cross->setVerticalPage(Position::Middle, false);
    expectToRestOn(1);
    EXPECT_TRUE(pager->isVisible() && !lower->isVisible() && !lower->isActive());
}

TEST_F(Pager, ANewVerticalMoveReplacesABounceUnderWay) {
    cross->setVerticalPage(Position::Lower, true);
    wait(0.2);
    cross->setVerticalPage(Position::Middle, false);
    // Together with the 0.2 s above this outlasts the whole bounce, so any part of it still
    // running would have moved the pages by now.
    wait(0.5);
    expectToRestOn(1);
}

} // namespace

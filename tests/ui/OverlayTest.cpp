/*
 * Plays the message overlays as a user would and checks which one shows, what its delegate hears
 * and what is left in the queue. Each test shows a scene with its own overlay host, while all
 * hosts draw on one shared manager. A newer overlay sends the shown one back to wait, and closing
 * one lets a waiting one return. The listener closes the front overlay with each answer, so a
 * surplus answer would also cost the overlay behind it.
 */
#include <memory>

#include "engine/core/Files.h"
#include "engine/draw/Sprite.h"
#include "tests/ui/Toolkit.h"
#include "ui/BlurBuffer.h"
#include "ui/MessageOverlay.h"
#include "ui/OverlayManager.h"
#include "ui/OverlayManagerView.h"
#include "ui/SceneChange.h"

using namespace engine;
using testing::ElementsAre;
using testing::IsEmpty;

namespace {

// In seconds, long enough for one overlay to come in or to leave. Tests wait twice as long where
// one leaves and another follows.
constexpr double kSettled = 0.5;

OverlayManager& overlays() { return OverlayManager::getInstance(); }

/// Notes every answer and closes the overlay, as the screens do.
class Listener final : public OverlayViewDelegate {
public:
    void overlayViewShouldDismiss(OverlayView* /*overlay*/) override { answer("dismiss"); }
    void overlayViewEvent(OverlayView* overlay, const std::string& event, int value, void* /*data*/) override {
        // Reads as "button 1 of 22": the event, its value and the overlay's tag, which is 22 for
        // `ResetScores`.
        answer(event + " " + std::to_string(value) + " of " + std::to_string(static_cast<int>(overlay->getTag())));
    }

    std::vector<std::string> heard;

private:
    void answer(const std::string& what) {
        heard.push_back(what);
        // Closes whichever overlay is in front, not necessarily the one that answered.
        overlays().popFront();
    }
};

/// A scene that is red above and blue below, with a host and a listener of its own.
class Screen : public Scene, public OverlayManagerViewDelegate {
public:
    // The two colours let a test tell from single pixels whether a picture of the scene is upright
    // and blurred.
    Screen() {
        addHalf(0, {0, 0, 255});
        addHalf(0.5f, {255, 0, 0});
    }
    // Takes a new picture of this scene for the background each time an overlay is about to show.
    void willDisplayOverlay(OverlayView* /*overlay*/) override { BlurBuffer::getInstance().renderInNode(this); }

    MessageOverlay* ask(const std::string& title) {
        Message message(title, "Are you sure?");
        // An option's index is the value reported for it: 0 for "No", 1 for "Yes".
        message.setOptions({"No", "Yes"});
        return MessageOverlay::present(message, &listener, OverlayTag::ResetScores);
    }

    Listener listener;
    Bystander* bystander = add(make<Bystander>());
    OverlayManagerView* host = OverlayManagerView::install(this, this, kWhite);

private:
    void addHalf(float bottom, Color color) {
        auto* half = add(Sprite::create("white2x2.png"));
        half->place({0, 0}, visibleSize().at(0, bottom));
        // A white picture of any size gives a plain field of the colour once it is stretched and
        // tinted.
        half->stretchTo({visibleSize().width, visibleSize().height / 2});
        half->setColor(color);
    }
};

class Overlays : public Toolkit {
protected:
    void SetUp() override {
        // The launch comes first, because `show` runs a frame on the driver that it creates. The
        // game's own first scene is then replaced.
        launchGame();
        show(game = make<Screen>());
    }

    MessageOverlay* askAndWait(const std::string& title) {
        auto* overlay = game->ask(title);
        wait(kSettled);
        return overlay;
    }
    void closeAndWait() {
        overlays().popFront();
        wait(2 * kSettled);
    }

    Screen* game = nullptr;
};

TEST_F(Overlays, AMessageReportsTheChosenOptionOrItsCloseIcon) {
    askAndWait("First");
    tapOn("Yes");
    wait(kSettled);
    EXPECT_FALSE(game->host->getNumberOfQueuedOverlays());

    askAndWait("Second");
    const Vec2 icon = boxOf("close.png").centre();
    tap(at(0.5f, 0.02f));
    // 0.011 of the height of 960 is about 10.6, so this is a short drag that ends on the icon's
    // centre. It must not count, although the finger lifts there.
    driver().swipe(icon - at(0, 0.011f), icon, 0.1);
    EXPECT_EQ(game->listener.heard.size(), 1) << "neither a tap elsewhere nor a drag onto the icon closes it";
    tap(icon);
    EXPECT_THAT(game->listener.heard, ElementsAre("button 1 of 22", "dismiss"));
}

TEST_F(Overlays, TheOldestWaitingOverlayComesBackFirst) {
    for (const auto* title : {"P", "Q", "R"}) askAndWait(title);

    // P and then Q went back to wait as newer ones came, so closing R brings P, and closing P
    // brings Q.
    for (const std::string expected : {"R", "P", "Q"}) {
        for (const std::string title : {"P", "Q", "R"}) EXPECT_EQ(sees(title), title == expected) << title;
        tapOn("No");
        wait(2 * kSettled);
    }
    EXPECT_EQ(game->listener.heard.size(), 3) << "one that comes back answers again";
    EXPECT_FALSE(game->host->getNumberOfQueuedOverlays());
}

TEST_F(Overlays, OnePushedToTheBackWaitsForItsTurn) {
    const auto pushBack = [](const std::string& title) {
        auto* overlay = make<MessageOverlay>();
        overlay->setMessage({title, ""});
        // With nothing on screen, P shows at once even though it is pushed to the back. No
        // delegate is set, so the test closes it itself.
        overlays().pushBackOverlay(overlay);
    };
    pushBack("P");
    pushBack("Q");
    wait(kSettled);
    EXPECT_TRUE(sees("P") && !sees("Q"));
    closeAndWait();
    EXPECT_TRUE(sees("Q") && !sees("P"));
}

TEST_F(Overlays, ADoubleTapAnswersOnceAndLeavesTheNextOverlayAlone) {
    askAndWait("Waiting");
    // An overlay that fades out stays in its place, so the later taps land on its buttons while it
    // is leaving.
    askAndWait("Question")->setAnimations(OverlayViewAnimation::PopIn, 0, OverlayViewAnimation::FadeOut, 0);
    const Vec2 yes = boxOf("Yes").centre();
    const Vec2 icon = boxOf("close.png").centre();
    // If the second tap or the one on the icon counted, the listener would pop "Waiting" too,
    // without anyone having answered it.
    for (const Vec2 place : {yes, yes, icon}) tap(place);

    wait(2 * kSettled);
    EXPECT_THAT(game->listener.heard, ElementsAre("button 1 of 22"));
    EXPECT_TRUE(sees("Waiting"));
}

TEST_F(Overlays, AnOverlayThatMakesWayForANewerOneReportsNothing) {
    askAndWait("Old");
    const Vec2 yes = boxOf("Yes").centre();
    driver().down(yes);
    game->ask("New");
    // The finger went down on the old overlay and lifts under the new one. Neither may take that
    // as a tap of its own.
    driver().up(yes);
    EXPECT_THAT(game->listener.heard, IsEmpty());
}

TEST_F(Overlays, NothingBeneathIsTouchedUntilTheLastOverlayHasLeft) {
    const auto keepTapping = [this](int taps) {
        for (int i = 0; i < taps; ++i) tap(at(0.02f, 0.02f));
    };
    askAndWait("Old");
    // The newer one is still dropping in, or leaving again, when the older one has gone.
    game->ask("New");
    keepTapping(20);
    overlays().popFront();
    keepTapping(30);
    overlays().popFront();
    // The last overlay has been popped but is still on its way out, so these taps must be held
    // back as well.
    keepTapping(10);
    EXPECT_EQ(game->bystander->touches, 0);

    wait(kSettled);
    keepTapping(1);
    // This tap goes to the same place as the earlier ones, which proves that the overlays alone
    // kept those from the bystander.
    EXPECT_EQ(game->bystander->touches, 1);
}

TEST_F(Overlays, AKeptOverlayCanComeBackWhileItIsLeaving) {
    const Ref<MessageOverlay> kept = askAndWait("Kept");
    // Without this and the `Ref`, the overlay would not be there to push again after it has been
    // popped.
    kept->setAutorelease(false);
    kept->setAnimations(OverlayViewAnimation::PopIn, 0, OverlayViewAnimation::FadeOut, 0);

    // Each round pops the overlay, catches it partly faded after 0.1 s and pushes it twice. It
    // must be queued once and be fully opaque again. The first round leaves it on screen, ready
    // for the second.
    for (const auto push : {&OverlayManager::pushFrontOverlay, &OverlayManager::pushBackOverlay}) {
        overlays().popFront();
        wait(0.1);
        (overlays().*push)(kept);
        (overlays().*push)(kept);
        wait(kSettled);
        EXPECT_EQ(overlays().getNumberOfQueuedOverlays(), 1);
        EXPECT_EQ(kept->opacity(), kOpaque);
        EXPECT_TRUE(sees("Kept"));
    }
    tapOn("No");
    wait(kSettled);
    // One answer in all: neither popping it nor pushing it twice reports anything.
    EXPECT_THAT(game->listener.heard, ElementsAre("button 0 of 22"));
    EXPECT_EQ(overlays().getNumberOfQueuedOverlays(), 0);
}

TEST_F(Overlays, AnOverlayWhoseDelegateIsGoneIsDropped) {
    auto listener = std::make_unique<Listener>();
    MessageOverlay::present({"Waiting", ""}, listener.get());
    askAndWait("Ours");
    MessageOverlay::present({"Shown", ""}, listener.get());
    wait(kSettled);

    // Two overlays lose their delegate here: "Shown" on screen and "Waiting" in the queue, with
    // "Ours" queued behind it.
    listener.reset();
    tapOn("close.png");
    wait(2 * kSettled);
    // "Shown" closes though nobody is left to answer to, and "Waiting", which is older and would
    // be next, is passed over.
    EXPECT_TRUE(sees("Ours"));
    closeAndWait();
    EXPECT_FALSE(sees("Waiting"));
    EXPECT_FALSE(game->host->getNumberOfQueuedOverlays());
}

TEST_F(Overlays, TheOldScenesOverlaysStayBehindAndTheNewHostStaysBound) {
    askAndWait("Waiting");
    askAndWait("Closing");
    // "Closing" is now on its way out and "Waiting" is due next, just as the new scene's host is
    // installed. Neither may appear on that host while the scenes change.
    overlays().popFront();
    auto* next = make<Screen>();
    fadeToScene(next, kBlack);
    for (int frame = 0; frame < 60; ++frame) {
        driver().frame();
        ASSERT_FALSE(next->host->getCurrentOverlay());
    }
    EXPECT_FALSE(next->host->getNumberOfQueuedOverlays());

    // The old scene has gone by now, and its going must not have unbound the new host.
    next->ask("Next");
    wait(kSettled);
    EXPECT_TRUE(sees("Next"));
}

TEST_F(Overlays, ASceneChangeEndsWhatWasOnScreenButNotWhatTheNewSceneAsks) {
    // Outlives both scenes, so a missing delegate cannot be the reason why these overlays end; the
    // scene change must be.
    Listener lasting;
    MessageOverlay::present({"Closing", ""}, &lasting);
    overlays().popFront();
    MessageOverlay::present({"Shown", ""}, &lasting);

    auto* next = make<Screen>();
    // Asked before the scene is on stage, so the change must tell this overlay from those of the
    // old scene.
    next->ask("Rate");
    show(next);
    wait(kSettled);
    tapOn("Yes");
    wait(kSettled);
    EXPECT_THAT(next->listener.heard, ElementsAre("button 1 of 22"));
    EXPECT_FALSE(next->host->getNumberOfQueuedOverlays());
}

TEST_F(Overlays, AHostThatNeverCameOnStageLeavesTheQueueToTheOneOnScreen) {
    askAndWait("Shown");
    make<Screen>()->ask("Never seen");
    driver().frame();
    // The one left is "Shown"; the question of the scene that was never shown does not count.
    EXPECT_EQ(overlays().getNumberOfQueuedOverlays(), 1);

    closeAndWait();
    EXPECT_FALSE(sees("Shown"));
    askAndWait("Pause");
    EXPECT_TRUE(sees("Pause"));
    closeAndWait();
    // The tap gets through only if no overlay is still thought to be on screen.
    tap(at(0.02f, 0.02f));
    EXPECT_EQ(game->bystander->touches, 1);
}

TEST_F(Overlays, OneThatTakesTheScreenSendsTheShownOneOut) {
    auto gone = std::make_unique<Listener>();
    MessageOverlay::present({"Orphaned", ""}, gone.get());
    wait(kSettled);
    gone.reset();
    auto* next = make<MessageOverlay>();
    next->setMessage({"Next", ""});
    next->setDelegate(&game->listener);
    // Pushed to the back, this one would usually wait. It takes the screen at once because the
    // shown overlay has lost its delegate.
    overlays().pushBackOverlay(next);
    wait(kSettled);
    EXPECT_TRUE(sees("Next") && !sees("Orphaned"));

    closeAndWait();
    tap(at(0.02f, 0.02f));
    EXPECT_EQ(game->bystander->touches, 1);
}

TEST_F(Overlays, TheBackgroundIsTheSceneUprightBlurredAndWithoutAnyOverlay) {
    BlurBuffer::getInstance().setColor(kBlack, 0);
    askAndWait("First");
    const Image alone = BlurBuffer::getInstance().readPixels();
    askAndWait("Second");
    // The second picture is taken while "First" is on screen, so equal pixels mean that the
    // overlay was left out of it.
    EXPECT_TRUE(BlurBuffer::getInstance().readPixels().pixels == alone.pixels);

    const Color top = colorAt(at(0.02f, 0.9f));
    // The red half starts at 0.5, so a sharp picture would be pure red here; only blurring brings
    // in blue.
    const Color nearTheMiddle = colorAt(at(0.02f, 0.505f));
    const Color bottom = colorAt(at(0.02f, 0.1f));
    EXPECT_TRUE(top.r > 150 && top.b < 10);
    EXPECT_TRUE(bottom.b > 100 && bottom.r < 10);
    EXPECT_TRUE(nearTheMiddle.r > 50 && nearTheMiddle.b > 50);
}

TEST_F(Overlays, LongTextsShrinkToStayOnScreenAndApart) {
    // Each round adds 23 characters, so 40 rounds make 920.
    std::string text;
    while (text.size() < 900) text += "Money talks and talks. ";
    const std::string title = "A title far too long for any screen";
    const std::string caption = "A caption that goes on and on and on and on and on";
    Message message(title, text);
    message.setOptions({"No", caption});

    auto* overlay = game->ask("Replaced");
    // The overlay is already presented, so its old title and buttons have to give way to the new
    // message.
    overlay->setMessage(message);
    wait(kSettled);

    const Rect lastButton = boxOf("assets/menuUI/buttonLong.png");
    EXPECT_FALSE(sees("Replaced") || sees("Yes"));
    EXPECT_LT(boxOf(title).right(), boxOf("close.png").x);
    // y grows upwards: the text's lower edge must lie above the top of the "No" button.
    EXPECT_GT(boxOf(text).y, boxOf("No").top());
    EXPECT_LT(boxOf(caption).width, lastButton.width);
    EXPECT_GT(lastButton.y, 0);
}

TEST_F(Overlays, AThousandOverlaysLeaveNoNodeBehind) {
    game->host->setDelegate(nullptr); // a thousand blurs would take ten seconds
    const int before = Node::liveCount();
    // Each round opens two, the second sending the first back to wait, and then closes both, so
    // shown and waiting overlays are both covered.
    for (int opened = 0; opened < 1000; opened += 2) {
        MessageOverlay::present({}, &game->listener);
        game->ask("Again");
        for (int closed = 0; closed < 2; ++closed) {
            overlays().popFront();
            wait(0.45);
        }
    }
    EXPECT_EQ(Node::liveCount(), before);
}

using Blur = Stage;

TEST_F(Blur, WithoutItsShaderTheBufferHoldsAPlainCopy) {
    launchEngine();
    // Points both folders at the test's own empty one, so the shader's file cannot be found.
    files::setFolders(options.dataFolder, options.dataFolder);
    auto* lowerHalf = make<RenderTarget>(540, 480, RenderTarget::Mapping::PixelForPixel);
    lowerHalf->clear({1, 0, 0, 1});

    auto& buffer = BlurBuffer::getInstance();
    buffer.setColor(kWhite, 1);
    buffer.renderInNode(lowerHalf);
    const Image copy = buffer.readPixels();
    EXPECT_TRUE(buffer.shaderUnavailable);
    EXPECT_EQ(copy.height, 384);
    EXPECT_EQ(alphaAt(copy, 100, 189), 0);
    // The buffer is 384 rows high for a view of 960, a scale of 0.4, so the lower half of 480
    // begins at row 192 from the top. Row 189 is still empty and row 194 is red. The white set
    // above leaves no trace in the copy.
    EXPECT_EQ(copy.colorAt(100, 194), (Color{255, 0, 0}));
}

} // namespace

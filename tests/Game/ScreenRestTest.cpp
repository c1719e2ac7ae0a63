#include "engine/draw/Renderer.h"
#include "tests/support/GameScreen.h"
#include "ui/UINotificationManager.h"

using namespace engine;

namespace {

constexpr auto kPauseButton = "assets/menuUI/pauseButton.png";
constexpr auto kMenuButton = "assets/sprites/button_menu.png";
constexpr double kSettleSeconds = 2;

/// Plays with every frame put on the screen, as a window does, and watches what reaches it.
class AtRest : public GameScreen {
protected:
    AtRest() { options.draw = true; }

    /// Runs the frames of the next seconds, and expects the screen after each to show what a frame drawn in full
    /// shows. While only the scene shows, that must also be what its nodes draw directly, without the pictures that
    /// some of them keep. Returns how many were presented.
    long shownFrameByFrame(double seconds, bool onlyTheScene = false) {
        const long before = driver().presented();
        for (long frame = 0; frame < std::lround(seconds * 60); ++frame) {
            driver().frame();
            const Image shown = Renderer::shared().readFrame();
            EXPECT_TRUE(shown.pixels == driver().shot().pixels) << "frame " << frame << " did not reach the screen";
            if (onlyTheScene) {
                EXPECT_LE(pixelsApartFromTheSceneDrawnDirectly(), 8) << "frame " << frame;
            }
        }
        return driver().presented() - before;
    }
};

} // namespace

TEST_F(AtRest, AGamePresentsNoFrameWhileAMoveReachesTheScreenFrameByFrame) {
    launchWithoutTips();
    play({.board = "s1 s1 . c2 / . $3"});
    wait(kSettleSeconds);
    EXPECT_EQ(presentedIn(2), 0);

    flick({0, 0}, {1, 0});
    EXPECT_GT(shownFrameByFrame(kMoveSeconds, true), 30);
    wait(kSettleSeconds);
    EXPECT_EQ(presentedIn(2), 0);
    EXPECT_EQ(board(), "s1 s2 . c2 / . $2") << "the move was not made";
}

TEST_F(AtRest, ATipAndABannerReachTheScreenAndRestOnceTheyHaveArrived) {
    launchGame();
    open();
    EXPECT_GT(shownFrameByFrame(1.5), 10);
    ASSERT_TRUE(sees("Take your time"));
    EXPECT_EQ(presentedIn(2), 0) << "an open tip costs frames";

    choose("Ok");
    UINotificationManager::getInstance().addNotificationToQueue({.title = "Banner", .displayTime = 1});
    EXPECT_GT(shownFrameByFrame(0.5), 10);
    EXPECT_TRUE(sees("BANNER"));
    EXPECT_GT(shownFrameByFrame(3), 10);
    EXPECT_FALSE(sees("BANNER"));
    EXPECT_EQ(presentedIn(1), 0);
}

TEST_F(AtRest, AnOverlayRestsAndAFadeToTheMenuReachesTheScreenFrameByFrame) {
    launchWithoutTips();
    play({.board = "s1 s1"});
    tapOn(kPauseButton);
    EXPECT_GT(shownFrameByFrame(0.6), 5);
    wait(kSettleSeconds);
    EXPECT_EQ(presentedIn(2), 0) << "the pause overlay costs frames";

    tapOn(kMenuButton);
    EXPECT_GT(shownFrameByFrame(1), 30);
    EXPECT_EQ(screen(), "SceneMenu");
}

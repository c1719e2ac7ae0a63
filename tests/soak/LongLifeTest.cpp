#include <cstdlib>
#include <iostream>
#include <limits>

#include <malloc.h>

#include "Game/GameField.h"
#include "engine/core/Preferences.h"
#include "services/SettingKeys.h"
#include "tests/soak/Soak.h"
#include "tests/support/GameScreen.h"

#ifdef __SANITIZE_ADDRESS__
extern "C" std::size_t __sanitizer_get_current_allocated_bytes();
#endif

using namespace engine;

namespace {

constexpr auto kPlayButton = "assets/menuUI/playButton.png";

/// Caches fill for a long time: a late banner brings its picture and new glyphs, and makes the graphics driver compile.
/// So each test lives through its stretch twice, and the second may add no more than this.
constexpr long kHeapSlack = 64 * 1024;

long heapBytes() {
#ifdef __SANITIZE_ADDRESS__
    return static_cast<long>(__sanitizer_get_current_allocated_bytes());
#else
    const auto heap = mallinfo2();
    return static_cast<long>(heap.uordblks + heap.hblkhd);
#endif
}

/// The least that was in use over some samples. Effects come and go, and a leak lifts this floor.
struct Level {
    long nodes = std::numeric_limits<long>::max();
    long bytes = std::numeric_limits<long>::max();

    void sample() {
        nodes = std::min<long>(nodes, Node::liveCount());
        bytes = std::min(bytes, heapBytes());
    }
};

class LongLife : public GameScreen {
protected:
    void SetUp() override {
        // The software renderer allocates another work buffer whenever its threads fall behind, which looks like a
        // leak.
        setenv("LP_NUM_THREADS", "0", 1);
        options.size = {270, 480};
        options.clock += soakSetting("SEED", 0);
        launchWithoutTips();
        Preferences::shared().setInt(setting::kTutorialStep, 1);
        wait(4);
    }

    /// From the main page into a game, for a move and a pause, and back. Each screen is drawn.
    void visitGame(Level& level) {
        save({.board = "s2 c1 s2 / s1 s1"});
        driver().shot();
        choose(kPlayButton);
        choose(kPlayButton);
        ASSERT_EQ(screen(), "SceneGame");
        driver().shot();
        level.sample();

        swipe({0, 0}, {2, 0});
        pause();
        driver().shot();
        choose("assets/sprites/button_menu.png");
        wait(0.4);
        ASSERT_EQ(screen(), "SceneMenu");
    }

    Level watchDemo(int seconds) {
        Level level;
        for (int second = 0; second < seconds; ++second) {
            wait(1);
            if (second % 10 == 0) driver().shot();
            level.sample();
        }
        return level;
    }

    static void expectLevel(Level early, Level late, int nodeSlack) {
        std::cout << "Nodes " << early.nodes << " -> " << late.nodes << ", heap " << early.bytes << " -> " << late.bytes
                  << "\n";
        EXPECT_LE(late.nodes, early.nodes + nodeSlack);
        EXPECT_LE(late.bytes, early.bytes + kHeapSlack);
    }
};

} // namespace

TEST_F(LongLife, ChangingBetweenMenuAndGameLeavesNothingBehind) {
    const auto levelOver = [&](int changes) {
        Level level;
        for (int change = 0; change < changes && !HasFatalFailure(); change += 2) visitGame(level);
        return level;
    };
    const auto levelAfterStretch = [&] {
        levelOver(soakSetting("CHANGES", 10));
        return levelOver(4);
    };
    const Level early = levelAfterStretch();
    expectLevel(early, levelAfterStretch(), 0);
}

TEST_F(LongLife, TheDemoBoardCanPlayForEver) {
    const auto levelAfterStretch = [&] {
        watchDemo(60 * soakSetting("MINUTES", 2));
        return watchDemo(30);
    };
    const Level early = levelAfterStretch();
    const Level late = levelAfterStretch();
    // The board may be fuller than it was.
    const int tokens = field().getNumberOfToken();
    const auto nodesOfAToken = std::ssize(stackingOrder(*Token::create(1, TokenType::Stock)));
    expectLevel(early, late, static_cast<int>(tokens * nodesOfAToken));
}

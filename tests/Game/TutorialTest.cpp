/*
 * Plays the tutorial by taps, swipes and waits, and checks the texts, hints, board and screens
 * that come of it. The fixture's steps build on one another: read and followHints wait for a text
 * before they act, and playToFirstMission, playToCompetitors and playToContact chain them, so that
 * a test can begin at a given chapter. The keys in these chains stand in the order in which the
 * scene has to show them. Moves go in as swipes, while cells and tokens are looked up in the live
 * field.
 */
#include <algorithm>

#include "Game/GameStatistics.h"
#include "Game/SceneTutorial.h"
#include "engine/draw/Sprite.h"
#include "services/Localization.h"
#include "tests/support/GameScreen.h"

using namespace engine;

namespace {

constexpr auto kHand = "assets/sprites/swipeAtlas.png";
constexpr auto kTapRing = "assets/sprites/tap.png";
constexpr auto kPauseButton = "assets/menuUI/pauseButton.png";
constexpr auto kMenuButton = "assets/sprites/button_menu.png";

/// A newcomer who does what the screen says.
class Tutorial : public GameScreen {
protected:
    static std::string text(const std::string& key) { return Localization::get(key); }

    void start() {
        launchWithoutTips();
        show(SceneTutorial::createScene());
    }

    // Polls every 0.1 s, at most 100 times, so a text has about ten seconds to come. A fatal
    // assertion leaves only the function it stands in, so the caller goes on with its next line
    // after a miss.
    void waitFor(const std::string& name) {
        for (int tenths = 0; tenths < 100 && !sees(name); ++tenths) wait(0.1);
        ASSERT_TRUE(sees(name)) << "\"" << name << "\" never came";
    }

    /// Reads an explanation and goes on.
    void read(const std::string& key) {
        waitFor(text(key));
        // The button is waited for on its own, since it need not be there as soon as the text is.
        waitFor(text("Next"));
        tapOn(text("Next"));
    }

    /// The hand's trail, when the target lights up at its end.
    void followHint() {
        // The board's 5 x 5 cells make 25 of these sprites. A hint lights its target with one
        // more, so 26 means that a hint is showing.
        const auto spots = [] {
            auto sprites = drive::Driver::look().sprites;
            std::erase_if(sprites, [](const auto& sprite) { return sprite.name != "assets/sprites/field.png"; });
            return sprites;
        };
        for (int tenths = 0; tenths < 100 && spots().size() == 25; ++tenths) wait(0.1);
        ASSERT_EQ(spots().size(), 26U) << "no hint on " << board();

        // Relies on the lit sprite being the last of the 26 in the driver's list.
        const Vec2 target = spots().back().box.centre();
        // The trail's centre lies halfway between start and target, so start = 2 * centre -
        // target. With the target at x 300 and the centre at 250, the start is at 200.
        const Vec2 start = 2.0f * find("assets/sprites/swipe.png").value().centre() - target;
        swipe(cellAt(start), cellAt(target));
    }

    void followHints(const std::string& key) {
        waitFor(text(key));
        // Ten moves are the limit, so that a mission that never finishes ends the loop instead of
        // hanging the test.
        for (int moves = 0; moves < 10 && !sees("assets/sprites/done.png"); ++moves) followHint();
    }

    void playFreely() {
        waitFor(text("Reset"));
        // Stops at 50 points, or after 100 moves if they never come.
        for (int moves = 0; moves < 100 && score() < 50; ++moves) {
            const auto [from, to] = anyMove();
            swipe(from, to);
        }
    }

    void useContact() {
        waitFor(text("Reset"));
        waitFor(kTapRing);
        tapOn(kTapRing);
        followHints("CONTACTS_DESC");
    }

    void playToFirstMission() {
        read("BASIC_0_DESC");
        read("BASIC_1_DESC");
    }

    void playToCompetitors() {
        playToFirstMission();
        followHints("INVESTMENT_0_DESC");
        read("INVESTMENT_1_DESC");
        followHints("FUSIONS_0_DESC");
        read("FUSIONS_1_DESC");
        followHints("FUSIONS_2_DESC");
        read("FUSIONS_3_DESC");
    }

    void playToContact() {
        playToCompetitors();
        read("COMPETITORS_0_DESC");
        followHints("COMPETITORS_1_DESC");
        read("END_DESC");
        playFreely();
        read("PRE_CONTACTS_DESC");
    }

private:
    // The place is in view coordinates and the grid lookup takes the field's own, hence the
    // conversion first.
    static Cell cellAt(Vec2 place) { return field().getGridPostionForPointPos(field().toLocal(place)); }

    /// A fusion if there is one, else a step aside.
    static std::pair<Cell, Cell> anyMove() {
        // Holds the last step aside that was found, while a fusion returns at once. If no stock
        // can move, both cells keep their default value.
        std::pair<Cell, Cell> move;
        for (int i = 0; i < field().getNumberOfToken(); ++i) {
            const Token* token = field().getTokenAtIndex(i);
            if (!token->is(TokenType::Stock)) continue;
            const Cell from = token->getGridPos();
            if (const Token* partner = field().getPossibleFusionTokenForToken(token))
                return {from, partner->getGridPos()};
            if (const auto free = field().getEmptyFieldNearTo(from)) move = {from, *free};
        }
        return move;
    }
};

TEST_F(Tutorial, AFirstLaunchLeadsThroughTheTutorialAndAGameBackToAMenuWithTheNewBest) {
    constexpr auto kPlay = "assets/menuUI/playButton.png";
    launchGame();
    wait(4);
    choose(kPlay);
    wait(1);
    choose(kPlay);
    ASSERT_EQ(screen(), "SceneTutorial");

    playToContact();
    useContact();
    read("CONTACTS_DESC_2");
    wait(3);
    choose(text("Start Game"));
    ASSERT_EQ(screen(), "SceneGame");
    EXPECT_EQ(readFile("gss_tutorial.sg"), "");
    waitFor(text("TIPP_SAVE_TITLE"));
    choose(text("Ok"));

    // Moving without ever fusing is the quickest way to go bankrupt.
    for (int index = 0; money() >= 0; index = (index + 1) % field().getNumberOfToken()) {
        const Cell from = field().getTokenAtIndex(index)->getGridPos();
        // A token with no free cell beside it is passed over. The index wraps at the current
        // number of tokens, so it stays valid when that number changes.
        if (const auto free = field().getEmptyFieldNearTo(from)) swipe(from, *free);
    }
    // Kept from before the sale, to be compared with what the menu still holds after the game is
    // left.
    const std::string lastBoard = board();
    wait(2);
    tapOn(text("SELL_BUTTON_TEXT"));
    wait(kSaleSeconds);
    const std::string result = std::to_string(score()) + "¶";
    ASSERT_TRUE(sees(result));

    // Leaving takes a moment: right after the key the game is still the running scene, and a
    // quarter of a second later the menu is.
    driver().back();
    ASSERT_EQ(screen(), "SceneGame");
    wait(0.25);
    ASSERT_EQ(screen(), "SceneMenu");
    EXPECT_EQ(board(), lastBoard);
    wait(0.5);
    choose(kPlay);
    wait(1);
    EXPECT_TRUE(sees(result));
}

TEST_F(Tutorial, WhatItCountsOutlivesAKillInTheMenuThatItLeftFor) {
    // The count reaches the second launch through removed.txt, which the lambda writes as its last
    // act, and not through this variable.
    int removed = 0;
    inKilledProcess([&] {
        start();
        playToCompetitors();
        read("COMPETITORS_0_DESC");
        // A long fusion over a rival.
        followHints("COMPETITORS_1_DESC");
        removed = GameStatistics::getInstance().getValue(statistic::kCompetitorsRemoved);
        // With a count of zero the comparison after the relaunch would hold even if nothing had
        // been kept.
        ASSERT_GT(removed, 0);
        tapOn(kPauseButton);
        wait(1);
        tapOn(kMenuButton);
        wait(2);
        ASSERT_EQ(screen(), "SceneMenu");
        // A failed assertion above returns from the lambda before this line, so the comparison
        // below then finds no count to match.
        writeFile("removed.txt", std::to_string(removed));
    });
    launchGame();
    EXPECT_EQ(std::to_string(GameStatistics::getInstance().getValue(statistic::kCompetitorsRemoved)),
              readFile("removed.txt"));
    EXPECT_GT(GameStatistics::getInstance().getValue(statistic::kTokensRemoved), 0);
}

TEST_F(Tutorial, TheBoardWaitsForTheMissionAndResetLaysItAgainWithoutTheTexts) {
    start();
    playToFirstMission();
    const std::string laid = board();
    // The mission has not begun, so this swipe must change nothing and no hand may be showing yet.
    swipe({3, 2}, {3, 3});
    EXPECT_EQ(board(), laid);
    EXPECT_FALSE(sees(kHand));

    // Waits for the hint itself, so the mission is under way and the move counts. That gives Reset
    // something to undo.
    followHint();
    EXPECT_NE(board(), laid);
    tapOn(text("Reset"));
    EXPECT_EQ(board(), laid);
    EXPECT_TRUE(sees(text("Reset")));
    // Looked at straight after the tap, when Reset is already there. The description has longer,
    // as followHints waits for it.
    EXPECT_FALSE(sees(text("INVESTMENT_0_TITLE")));
    followHints("INVESTMENT_0_DESC");
}

TEST_F(Tutorial, TheHandStaysOnTheScreen) {
    const Rect screen{0, 0, options.size.width, options.size.height};
    start();
    playToFirstMission();
    waitFor(kHand);
    for (int moves = 0; moves < 10 && !sees("assets/sprites/done.png"); ++moves) {
        // Samples the hand for 2.8 s before each move, since it travels. It may be absent at a
        // given moment, so only a hand that is found is checked.
        for (int tenths = 0; tenths < 28; ++tenths) {
            if (const auto hand = find(kHand)) {
                // Two opposite corners inside the screen put the whole upright box inside.
                EXPECT_TRUE(screen.contains({hand->x, hand->y}) && screen.contains({hand->right(), hand->top()}))
                    << "a hand at " << testing::PrintToString(*hand) << " on " << board();
            }
            wait(0.1);
        }
        followHint();
    }
}

TEST_F(Tutorial, EachChapterLightsOnlyTheBoardThatItLays) {
    start();
    // While the texts appear, the board takes no move, and a touch leaves nothing lit either.
    waitFor(text("BASIC_0_DESC"));
    // The colour is taken on the cell next to the one that is held, where a highlight would show.
    const Color before = colorAt(placeOf({2, 1}));
    hold({2, 2});
    EXPECT_EQ(colorAt(placeOf({2, 1})), before);

    playToCompetitors();

    // One competitor in the middle tints both sides alike.
    const auto tint = [](Cell cell) {
        // Takes the colour from the sprite itself, not from the screen, so a token lying on the
        // tile does not matter. The cast gives null for children that are not sprites.
        for (const auto& child : field().children()) {
            const auto* tile = dynamic_cast<const Sprite*>(child.get());
            if (tile && tile->name() == "assets/sprites/field.png" && tile->worldBox().contains(placeOf(cell)))
                return tile->color();
        }
        return Color{};
    };
    waitFor(text("COMPETITORS_0_DESC"));
    // Columns 0 and 4 are equally far from the middle, so light left over from an earlier chapter
    // on one side would make a row differ.
    for (int row = 0; row < 5; ++row) EXPECT_EQ(tint({0, row}), tint({4, row})) << row;
}

TEST_F(Tutorial, AFinishedMissionAdvancesOnceWhateverFollowsItsLastMove) {
    start();
    playToFirstMission();
    followHints("INVESTMENT_0_DESC");
    field().removeRandomStocks(0); // ends a further move, as cash does when it comes or goes
    // Reset comes on top of the further move, and ten seconds give a second advance time to
    // happen. It would have replaced the text checked next.
    tapOn(text("Reset"));
    wait(10);
    EXPECT_TRUE(sees(text("INVESTMENT_1_DESC")));
    EXPECT_EQ(field().getNumberOfToken(), 8);
}

TEST_F(Tutorial, EveryWayOutOfThePauseGivesNextBack) {
    start();
    // Next has to be up before the pause, since its return afterwards is what read then proves.
    waitFor(text("Next"));
    pause();
    pressBack();
    read("BASIC_0_DESC");
    waitFor(text("Next"));
    pause();
    choose("close.png");
    read("BASIC_1_DESC");

    followHints("INVESTMENT_0_DESC");
    pause();
    choose("assets/sprites/button_replay.png");
    // Gives whatever the interrupted chapter still had pending time to act on the board that was
    // laid anew.
    wait(10);
    EXPECT_EQ(board(), ". / . / . . s1");
    read("BASIC_0_DESC");

    pause();
    choose(kMenuButton);
    wait(0.5);
    EXPECT_EQ(screen(), "SceneMenu");
}

TEST_F(Tutorial, OnlyATapOnOrBesideThePauseButtonPauses) {
    start();
    for (const auto& drag : dragsAcrossTheGame()) {
        SCOPED_TRACE(drag.what);
        // Every drag gets a new scene, so one that did pause could not affect the next.
        show(SceneTutorial::createScene());
        waitFor(text("Next"));
        drag.endOn(find(kPauseButton).value().centre());
        wait(kOverlaySeconds);
        EXPECT_FALSE(sees(kMenuButton));
    }
    const Rect button = find(kPauseButton).value();
    // The second place is half a width beyond the right edge: for a button 60 wide centred at 500,
    // the edge is at 530 and the tap at 560.
    for (const Vec2 place : {button.centre(), button.centre() + Vec2{button.width, 0}}) {
        tap(place);
        wait(kOverlaySeconds);
        EXPECT_TRUE(sees(kMenuButton));
        // Closes the pause again, so that the next tap starts from the running tutorial.
        pressBack();
    }
    read("BASIC_0_DESC");
    waitFor(text("BASIC_1_DESC"));
}

TEST_F(Tutorial, TheHintsFollowTheContactWhenItIsCancelledOrReset) {
    start();
    playToContact();
    // The first tap on the slot brings the hand and the second takes the contact back, which
    // returns the ring.
    tapSlot(0);
    waitFor(kHand);
    tapSlot(0);
    EXPECT_FALSE(sees(kHand));
    EXPECT_TRUE(sees(kTapRing));

    waitFor(text("Reset"));
    tapSlot(0);
    // Resets while the contact is still chosen. useContact then has to find the ring again, as on
    // a first try.
    tapOn(text("Reset"));
    useContact();
    read("CONTACTS_DESC_2");
}

} // namespace

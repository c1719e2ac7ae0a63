/*
 * Plays whole games through the screen and compares what it shows, and what the stores keep, with
 * worked-out numbers. A test lays out a Position or GameState, opens it in a mode, drives it with
 * swipes, taps and the back key, then reads back board, money, score, next token and slots. Boards
 * are written row by row with trailing empty cells and rows left out, and a cell is {column, row}.
 * A position starts with 50 money and 50 score unless it says otherwise. Here swipe lets a move
 * finish, while flick leaves it under way. Resuming tests play earlier lives in child processes,
 * so that only files carry over to the next life.
 */
#include <bit>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <limits>
#include <optional>

#include <gmock/gmock.h>

#include "Game/ColorScale.h"
#include "Game/ContactList.h"
#include "Game/GameField.h"
#include "Game/GameHeader.h"
#include "Game/GameStatistics.h"
#include "Game/OrientationHelper.h"
#include "engine/core/Preferences.h"
#include "engine/scene/Events.h"
#include "services/AchievementNames.h"
#include "services/EventNames.h"
#include "services/GameManager.h"
#include "services/Localization.h"
#include "services/SaveGameManager.h"
#include "services/SecureData.h"
#include "services/SettingKeys.h"
#include "tests/Game/Board.h"
#include "tests/support/GameScreen.h"
#include "ui/LabelHeader.h"
#include "ui/ThemeHelper.h"

using namespace engine;
using testing::AllOf;
using testing::AnyOf;
using testing::Contains;
using testing::EndsWith;
using testing::Field;
using testing::HasSubstr;
using testing::StartsWith;

namespace {

constexpr auto kPauseButton = "assets/menuUI/pauseButton.png";
constexpr auto kMenuButton = "assets/sprites/button_menu.png";
constexpr auto kReplayButton = "assets/sprites/button_replay.png";
constexpr auto kWarning = "Nearly bankrupt, fuse more!";
// A single stock of 1 at {2, 2}. Trailing empty cells are not written, so the same text describes
// a new board of five columns and one of six.
constexpr auto kFreshBoard = ". / . / . . s1";

// The achievement found is dereferenced at once, so the id has to be one that the launch has
// defined.
bool isAchieved(const char* id) {
    return GameManager::getInstance().getAC().getAchievementByCommonID(id)->isUnlocked();
}

// Launches in the constructor, so a test body can start with a position. The aliases Contacts and
// Pausing share this launch, while Resuming and Tips are the bare GameScreen: their tests launch
// for themselves, since they need a life before the launch, a launch with its tips, or a launch of
// the engine alone.
class Playing : public GameScreen {
protected:
    Playing() { launchWithoutTips(); }
};

using Contacts = Playing;
using Pausing = Playing;
using Resuming = GameScreen;
using Tips = GameScreen;

} // namespace

// The modes differ in what a slide costs and what a fusion pays. In classic a slide takes 50 to 49
// and fusing two stocks of 3 brings 4, giving 53. Monopol charges 3 and pays 3, and taxhaven
// slides for nothing.
TEST_F(Playing, EachModeHasItsOwnRulesAndItsOwnSavedGame) {
    const struct {
        const char* mode;
        int side, startMoney, afterMove, afterFusion;
    } cases[] = {
        {mode::kClassic, 5, 10, 49, 53},
        {mode::kMonopol, 5, 10, 47, 50},
        {mode::kTaxhaven, 5, 10, 50, 54},
        {mode::kGlobalPlayer, 6, 20, 49, 53},
    };
    for (const auto& game : cases) {
        SCOPED_TRACE(game.mode);
        open(game.mode);
        EXPECT_EQ(field().columns(), game.side);
        EXPECT_EQ(board(), kFreshBoard);
        EXPECT_EQ(money(), game.startMoney);
        EXPECT_EQ(score(), game.startMoney);

        // The first swipe slides a stock next to its twin, and the second fuses the two. That
        // keeps the cost of a slide apart from the pay of a fusion.
        play({.board = "s3 . s3", .side = game.side}, game.mode);
        swipe({0, 0}, {1, 0});
        EXPECT_EQ(money(), game.afterMove);
        EXPECT_EQ(score(), 50);
        swipe({1, 0}, {2, 0});
        EXPECT_EQ(money(), game.afterFusion);
        // The score takes the earnings but not the costs: the slide before left it at 50 while
        // money fell, so the fusion adds just the difference between the two money columns.
        EXPECT_EQ(score(), 50 + game.afterFusion - game.afterMove);
    }
    // Opening the modes again after all four were played shows that no game has overwritten
    // another. With one shared record, monopol would show the 53 of the last game and not its own
    // 50.
    for (const auto& game : cases) {
        open(game.mode);
        EXPECT_EQ(money(), game.afterFusion) << game.mode;
    }
}

// Slides at 1 each walk money down to the limits: 7 to 6 gives no warning, 6 to 5 does, and a
// fusion of two stocks of 2 brings 3, so 8 clears it. In the second game 0 is still solvent, and
// -1 is bankrupt.
TEST_F(Playing, WarnsAtFiveAndGoesBankruptBelowZero) {
    play({.board = "s2 . s2 / . / s4", .money = 7});
    swipe({0, 2}, {1, 2});
    EXPECT_FALSE(sees(kWarning));
    swipe({1, 2}, {2, 2});
    EXPECT_TRUE(sees(kWarning));
    // This stock crosses the empty cell between the twins and fuses in a single swipe, so no slide
    // is charged on the way.
    swipe({0, 0}, {2, 0});
    EXPECT_FALSE(sees(kWarning));

    play({.board = "s4", .money = 1});
    swipe({0, 0}, {1, 0});
    EXPECT_FALSE(sees("BANKRUPT"));
    swipe({1, 0}, {2, 0});
    EXPECT_TRUE(sees("BANKRUPT"));
}

TEST_F(Playing, TheWarningComesWithAContactsPriceAndAnEmptySlotLeavesItBe) {
    play({.board = "s4 s2", .money = 15, .contacts = {0, -1, -1}});
    tapSlot(0);
    swipe({0, 0}, {1, 0});
    // The swap costs 10, so 15 falls straight to 5 with no slide involved. The warning therefore
    // has to follow the price of a contact as well as the cost of a move.
    ASSERT_EQ(money(), 5);
    EXPECT_TRUE(sees(kWarning));
    tapSlot(1);
    EXPECT_TRUE(sees(kWarning));
    // A tap on an empty slot must select nothing. Otherwise the next swipe would be taken as the
    // target of a contact and not as a slide.
    EXPECT_EQ(header().getSelection(), GameHeader::kNoSlot);
    swipe({1, 0}, {2, 0});
    EXPECT_TRUE(sees(kWarning));
}

TEST_F(Playing, TheHeaderKeepsItsSizeAndADebtStaysRed) {
    // The fusion takes 11 to 14 and the score from 50 to 53. Both labels are measured against the
    // height that the money had before, so a label that grew or shrank with its new text would
    // show.
    play({.board = "s2 s2 / . / s4", .money = 11});
    const float height = find("11¶")->height;
    swipe({0, 0}, {1, 0});
    EXPECT_EQ(find("14¶")->height, height);
    EXPECT_EQ(find("53")->height, height);

    // The first loss starts a flash that fades back to green.
    play({.board = "s4 . . . c5", .money = 2});
    swipe({0, 0}, {1, 0});
    swipe({1, 0}, {2, 0});
    // Long enough for a flash to have faded, so the colour read afterwards is the lasting one.
    // Money began at 2 and has paid two slides and the competitor's charges, which leaves it below
    // zero.
    wait(2);
    EXPECT_EQ(header().getMoneyLabel()->color(), ThemeHelper::ThemeColor("red"));
}

// Moves one running game through five window shapes. Each board sits in the middle of the width,
// as in 24 + 432 + 24 = 480 or 600 + 400 + 600 = 1600, and a header top of 0 marks the wide
// layout, where the top is worked out from the header's own height.
TEST_F(Playing, LaysItselfOutForEveryShapeOfScreen) {
    const struct {
        Size screen;
        Rect board;
        float headerTop;
    } cases[] = {
        {{480, 800}, {24, 24, 432, 432}, 680}, {{600, 800}, {100, 40, 400, 400}, 680},
        {{800, 800}, {40, 40, 720, 720}, 680}, {{1200, 800}, {360, 40, 480, 480}, 750},
        {{1600, 800}, {600, 40, 400, 400}, 0},
    };
    open();
    for (const auto& [size, expected, headerTop] : cases) {
        SCOPED_TRACE(size.width);
        // The size has to be in place before the event goes out, because the event only tells that
        // the shape has changed and carries no size with it.
        OrientationHelper::winSizeWidth = size.width;
        OrientationHelper::winSizeHeight = size.height;
        sendEvent(event::kOrientationChanged);
        EXPECT_LT(distance(field().worldBox().centre(), expected.centre()), 0.01f);
        EXPECT_NEAR(field().worldBox().width, expected.width, 0.01f);
        // On a wide screen the header is centred between the board and the pause button.
        const Rect box = header().worldBox();
        // Here y grows upwards, so a top is a centre plus half a height. The wide board reaches 40
        // + 400 = 440, and 570 lies midway between that and 700. The other rows name the top
        // directly.
        EXPECT_NEAR(box.top(), headerTop > 0 ? headerTop : 570 + box.height / 2, 0.01f);
    }
}

// Three achievements are first held just short of their limits, then all the limits are passed in
// a mode that earns nothing, and last in classic. The two negative rounds come first, since an
// unlocked achievement would spoil them.
TEST_F(Playing, OnlyClassicGamesEarnAchievementsAndOnlyPastTheirThresholds) {
    const std::string sixNonProfits = "s4 / n1 n1 n1 n1 n1 / n1";
    auto& statistics = GameStatistics::getInstance();
    const auto expectAchieved = [](bool expected) {
        for (const auto* id :
             {achievement::kSevenNonProfits, achievement::kWithoutContacts, achievement::kRemove300Competitors}) {
            EXPECT_EQ(isAchieved(id), expected) << id;
        }
    };

    statistics.setValue(statistic::kCompetitorsRemoved, 299);
    // Each condition misses by one: 299 competitors removed, six non-profits on the board, and a
    // score of 500 where more than 500 is needed.
    play({.board = sixNonProfits, .score = 500});
    swipe({0, 0}, {1, 0});
    // The bonus pays 5, so the score does pass 500, but a contact has now been called, which rules
    // out the achievement for playing without contacts.
    play({.board = sixNonProfits, .score = 500, .contacts = {16, -1, -1}});
    tapSlot(0);
    swipe({0, 0}, {1, 0});
    expectAchieved(false);

    statistics.setValue(statistic::kCompetitorsRemoved, 300);
    // The addition lands in the last row and makes the seventh non-profit. Together with 501 and
    // the count of 300, all three conditions hold at once.
    const Position earning{.board = sixNonProfits + " n1", .score = 501};
    play(earning, mode::kTaxhaven);
    swipe({0, 0}, {1, 0});
    expectAchieved(false);
    play(earning);
    swipe({0, 0}, {1, 0});
    expectAchieved(true);
}

// Runs one contact per row through its whole use: select it, give it its target, check what it
// did, then leave and reopen the game and check the same again. Undo, number 8, is not in the
// table, because it needs a move to take back and has its own tests.
TEST_F(Contacts, EachWorksFromItsSlotAndCharges) {
    const struct {
        int id;
        const char* before;
        /// None for an instant contact, one for a tap, two for a swipe.
        std::vector<Cell> cells;
        const char* after;
        /// Whether the move ends, which counts the new cooldown down at once.
        bool isMove;
        // What the contact earns, added to money and score alike: selling a stock of 5 pays 5, and
        // number 22 clears a 4 and a 2 and pays 6.
        int payout = 0;
    } cases[] = {
        {0, "s2 c1", {{0, 0}, {1, 0}}, "c1 s2", true},
        {1, "s5 s2", {{0, 0}}, ". s2", false, 5},
        {2, "c3 s2", {{0, 0}}, "c2 s2", false},
        {3, "c3 . s2", {{0, 0}, {1, 0}}, "s1 c3 s2", true},
        {4, "c3 s4 s2", {}, ".", true},
        {5, "s2", {}, "s2", false},
        {6, "c3", {{0, 0}}, "s3", false},
        {7, "c3", {{0, 0}}, "c3", false},
        {9, "s1", {{0, 0}}, "s2", false},
        {10, "s6", {{0, 0}}, "s7", false},
        {11, "s6", {{1, 0}}, "s6 s2", true},
        {12, "s4", {{0, 0}, {1, 0}}, "s3 s3", true},
        {13, "s4 c1", {{0, 0}, {3, 0}}, "s1 c1 . s4", true},
        {14, "s4", {{0, 0}, {1, 0}}, ". s4", true},
        {15, "s4", {}, "s4", false},
        {16, "s4", {}, "s4", false, 5},
        {18, "+ s2", {{0, 0}}, "- s2", false},
        {19, "c2", {{0, 0}}, "n2", false},
        {20,
         "s4 . n1 n1 n1 / n1 n1 n1 n1 n1 / n1 n1 n1 n1 n1 / n1 n1 n1 n1 n1 / n1 n1 n1 n1 n1",
         {{0, 0}},
         ". s4 n1 n1 n1 / n1 n1 n1 n1 n1 / n1 n1 n1 n1 n1 / n1 n1 n1 n1 n1 / n1 n1 n1 n1 n1",
         true},
        {21, "s4", {{0, 0}}, "s4", false},
        {22, "s4 s1 . . c2", {}, ". s1", false, 6},
        {23, "s4", {{2, 0}}, "s4 . s1", true},
    };
    for (const auto& use : cases) {
        SCOPED_TRACE(use.id);
        // The remainder spreads the contacts over the three slots, so a contact that works from
        // just one slot would be noticed.
        const int index = use.id % 3;
        Position position{.board = use.before, .contacts = {-1, -1, -1}};
        position.contacts.at(index) = use.id;
        play(position);

        tapSlot(index);
        if (!use.cells.empty()) {
            // Selecting a contact that waits for a target charges nothing yet. The price is taken
            // when the target is given.
            EXPECT_EQ(money(), 50);
        }
        if (use.cells.size() == 1) tapCell(use.cells[0]);
        if (use.cells.size() == 2) swipe(use.cells[0], use.cells[1]);

        const Contact& contact = *ContactList::getInstance().getContactForID(use.id);
        const auto expectUsed = [&] {
            EXPECT_EQ(board(), use.after);
            // Money falls by the price alone, even in rows such as 0, 3 and 13 where the contact
            // ends a move with a competitor on the board. Those competitors do not charge for that
            // move.
            EXPECT_EQ(money(), 50 + use.payout - static_cast<int>(contact.getCost()));
            EXPECT_EQ(score(), 50 + use.payout);
            // A contact that ends a move has its fresh cooldown counted down by that same end, so
            // the clock already shows one less than the full wait.
            EXPECT_EQ(slot(index), "clock " + std::to_string(contact.getCoolDown() - (use.isMove ? 1 : 0)));
            EXPECT_EQ(header().getSelection(), GameHeader::kNoSlot);
        };
        expectUsed();
        // Whether or not it ends a move, what it did is kept.
        pressBack();
        open();
        expectUsed();
    }
    // The total over the whole table, including the reopening after each row. A use counted again
    // when its saved game is read would raise it above one.
    EXPECT_EQ(GameStatistics::getInstance().getValue(statistic::kUpgradeUses), 1);
}

// A contact can change the game without ending a move, so its result has to be saved by the call
// itself, together with any end of the game that follows from it.
TEST_F(Contacts, WhatEndsNoMoveIsKeptWithWhatItLeadsTo) {
    // The last stock is sold, and no move is left.
    play({.board = "s3 c0 / c0", .money = 40, .contacts = {-1, 1, -1}});
    tapSlot(1);
    tapCell({0, 0});
    // The stock of 3 sells for 3 and the contact costs 25, so 40 + 3 - 25 = 18.
    ASSERT_EQ(money(), 18);
    ASSERT_TRUE(sees("End Game"));
    pressBack();
    open();
    EXPECT_EQ(board(), ". c0 / c0");
    EXPECT_EQ(money(), 18);
    EXPECT_TRUE(sees("End Game"));

    // The undone game is the one that comes back.
    play({.board = "s4", .contacts = {8, -1, -1}, .cooldowns = {1, 0, 0}});
    // The first swipe uses up the undo's wait of 1 and leaves 49, the second leaves 48. The undo
    // returns to the 49 and charges 10, hence 39 both before and after the reopening.
    swipe({0, 0}, {1, 0});
    swipe({1, 0}, {2, 0});
    tapSlot(0);
    ASSERT_EQ(board(), "s1 s4");
    pressBack();
    open();
    EXPECT_EQ(board(), "s1 s4");
    EXPECT_EQ(money(), 39);
    EXPECT_EQ(slot(0), "clock 10");
}

// Covers both ways a call could show. A contact that waits for a target would leave its slot
// selected, and one that pays at once would change money and put a clock in place of "bonus 1".
TEST_F(Contacts, NoDragThatEndsOnASlotCallsIt) {
    for (const int index : {0, 1}) {
        for (const auto& drag : drags()) {
            SCOPED_TRACE(drag.what + " to slot " + std::to_string(index));
            // One contact that waits for its target, and one that pays at once.
            play({.board = "s4", .contacts = {0, 16, -1}});
            drag.endOn(placeOfSlot(index));
            wait(kMoveSeconds);
            EXPECT_EQ(header().getSelection(), GameHeader::kNoSlot);
            EXPECT_EQ(money(), 50);
            EXPECT_EQ(slot(1), "bonus 1");
        }
    }
}

// The delay puts the announced c3 aside for one move and a small stock comes in its place. The
// copy then replaces the c3 by the token in the tapped cell, the stock of 4 that the swipe has
// moved to {1, 0}.
TEST_F(Contacts, TheHeaderFollowsADelayedOrCopiedToken) {
    play({.board = "s4", .contacts = {5, 21, -1}, .next = "c3"});
    tapSlot(0);
    EXPECT_THAT(nextToken(), AnyOf("s1", "s2"));
    swipe({0, 0}, {1, 0});
    EXPECT_EQ(nextToken(), "c3");
    tapSlot(1);
    tapCell({1, 0});
    EXPECT_EQ(nextToken(), "s4");
}

// One position holds three cases: slot 1 costs more than the 10 in hand, slot 2 still has two
// moves to wait, and slot 0 costs exactly 10, which is enough to select it.
TEST_F(Contacts, RefusesWhileCoolingDownOrTooDearAndCancelsForFree) {
    play({.board = "s4 s2", .money = 10, .contacts = {0, 6, 1}, .cooldowns = {0, 0, 2}});
    tapSlot(1);
    EXPECT_TRUE(sees("Contact"));
    choose("Ok");
    tapSlot(2);
    EXPECT_THAT(driver().look().texts, Contains(Field(&drive::Item::name, EndsWith("Moves to wait: 2"))));
    choose("Ok");

    tapSlot(0);
    EXPECT_EQ(header().getSelection(), 0);
    // The second tap on the same slot withdraws the call. The swipe after it is then an ordinary
    // slide, which costs 1 and leaves the swap ready with its price unpaid.
    tapSlot(0);
    swipe({1, 0}, {2, 0});
    EXPECT_EQ(board(), "s4 s1 s2");
    EXPECT_EQ(money(), 9);
    EXPECT_EQ(slot(0), "swap 10");
    EXPECT_EQ(slot(2), "clock 1");
    // The second move ends the wait of slot 2, whose text changes from the clock to the name and
    // price. The refused tap has not lengthened that wait.
    swipe({2, 0}, {3, 0});
    EXPECT_EQ(slot(2), "sell 25");
}

// Taxhaven slides for nothing, so a change in money during these moves is the competitor's charge
// alone: none for the move after the bonus, then 3 for the c3.
TEST_F(Contacts, SparesTheCompetitorsBillOnce) {
    play({.board = "s4 . . . . / . / c3", .contacts = {16, -1, -1}}, mode::kTaxhaven);
    swipe({0, 0}, {1, 0});
    tapSlot(0);
    const int before = money();
    swipe({1, 0}, {2, 0});
    EXPECT_EQ(money(), before);
    swipe({2, 0}, {3, 0});
    EXPECT_EQ(money(), before - 3);
}

// A freshly opened game lets the undo wait one move, which the first swipe provides. The second
// move is taken back once after it has come to rest and once with no pause at all, and both have
// to give the same result: 50 - 1 - 10 = 39.
TEST_F(Contacts, UndoTakesBackOneMoveEvenBeforeItHasEnded) {
    for (const double pause : {kMoveSeconds, 0.0}) {
        play({.board = "s4", .contacts = {8, -1, -1}});
        EXPECT_EQ(slot(0), "clock 1");
        swipe({0, 0}, {1, 0});
        flick({1, 0}, {2, 0});
        wait(pause);
        tapSlot(0);
        EXPECT_EQ(board(), "s1 s4");
        EXPECT_EQ(money(), 39);
        EXPECT_EQ(slot(0), "clock 10");
    }
}

// Undoing a move also returns contacts called after the previous move, with their price and their
// rest. In the row with a move, money goes 49, then 39 for the shield, then 38, and the undo gives
// 49 - 10 = 39 with the shield ready again. With no move in between it gives 50 - 10 = 40.
TEST_F(Contacts, UndoGivesBackTheContactsCalledSinceThePreviousMove) {
    // The shield moves nothing on the board, so its game is saved at once, and it costs 10 and rests 20 moves.
    const struct {
        const char* between;
        bool moves;
        double pause;
    } cases[] = {{"nothing", false, 0}, {"a move", true, kMoveSeconds}, {"a move under way", true, 0}};
    for (const auto& undo : cases) {
        SCOPED_TRACE(undo.between);
        play({.board = "s4", .contacts = {8, 15, -1}});
        const std::string start = board();
        const int startMoney = money();
        swipe({0, 0}, {1, 0});
        const std::string afterMove = board();
        const int afterMoveMoney = money();
        tapSlot(1);
        ASSERT_EQ(slot(1), "clock 20");
        if (undo.moves) flick({1, 0}, {2, 0});
        wait(undo.pause);
        tapSlot(0);

        // With no move since the contact, the undo takes back the move before it.
        const int undoneMoney = undo.moves ? afterMoveMoney : startMoney;
        EXPECT_EQ(board(), undo.moves ? afterMove : start);
        EXPECT_EQ(money(), undoneMoney - 10);
        EXPECT_EQ(slot(0), "clock 10");
        EXPECT_EQ(slot(1), "shield 10");
        // The contact given back can be called again at once, and is charged again.
        tapSlot(1);
        // The second call shows that the shield was truly returned and not merely drawn as ready:
        // it starts a full rest of 20 and takes another 10.
        EXPECT_EQ(slot(1), "clock 20");
        EXPECT_EQ(money(), undoneMoney - 20);
    }
}

// Plays the same fusion twice, first alone to learn what it leaves, then with a shield called
// between its two ends. The undo of the later slide has to return to what the fusion left in the
// first run, less its own price.
TEST_F(Contacts, UndoGivesBackAContactCalledBeforeTheFurtherEndThatCashBringsToAMove) {
    // The swap rests until the fusion's first end; the shield costs 10 and rests 20, the undo costs 10.
    const Position start{.board = "s2 s2 . $0 / c1", .score = 150, .contacts = {0, 15, 8}, .cooldowns = {1, 0, 0}};
    play(start);
    swipe({0, 0}, {1, 0});
    const int leftByTheMove = money();
    const std::string boardLeft = board();

    play(start);
    flick({0, 0}, {1, 0});
    // The moment between the fusion's end and the further end that its cash brings.
    while (slot(0) != "swap 10") wait(1.0 / 60);
    ASSERT_FALSE(field().isAtRest()) << "the further end has come";
    tapSlot(1);
    ASSERT_EQ(slot(1), "clock 20");
    // A slide of the fused stock gives the undo a move to take back, so that what it restores is
    // the state just after the fusion.
    swipe({1, 0}, {2, 0});
    tapSlot(2);
    EXPECT_EQ(board(), boardLeft);
    EXPECT_EQ(money(), leftByTheMove - 10);
    EXPECT_EQ(slot(1), "shield 10");
}

// The end of a move can add cash or let it expire, and the undo has to reverse that too, not just
// the slide. The number after the dollar sign falls by one with each end.
TEST_F(Contacts, UndoTakesBackAMoveWhoseEndBroughtOrTookCash) {
    // In each game the first move ends the wait that the undo has after a launch.
    play({.board = "s4", .contacts = {8, -1, -1}, .moneySpawnCounter = 34});
    swipe({0, 0}, {1, 0});
    const std::string before = board();
    swipe({1, 0}, {2, 0});
    ASSERT_EQ(field().count(TokenType::Cash), 1);
    tapSlot(0);
    EXPECT_EQ(board(), before);
    EXPECT_EQ(money(), 39);
    EXPECT_EQ(slot(0), "clock 10");

    // The first slide turns $1 into $0 and the second lets the cash expire. The undo has to bring
    // it back as $0, the age it had before the second slide, and not as $1.
    play({.board = "s4 . . . $1", .contacts = {8, -1, -1}});
    swipe({0, 0}, {1, 0});
    swipe({1, 0}, {2, 0});
    ASSERT_EQ(field().count(TokenType::Cash), 0);
    tapSlot(0);
    EXPECT_EQ(board(), "s1 s4 . . $0");
    EXPECT_EQ(money(), 39);
}

// The undo goes back no further than the game it knows. After one move it returns to the opened
// position, and after a replay there is nothing before the new board to return to.
TEST_F(Contacts, UndoStopsAtThePositionRestoredAndAtTheStartOfTheGame) {
    // A replayed game takes its contacts from the roster, not from the position it replaces, so
    // the undo has to be set there as well to be in slot 0 of the new game.
    ContactList::getInstance().setActiveContactForIndex(8, 0);
    play({.board = "s4", .contacts = {8, -1, -1}});
    swipe({0, 0}, {1, 0});
    tapSlot(0);
    EXPECT_EQ(board(), "s4");

    pause();
    choose(kReplayButton);
    wait(1.5);
    tapSlot(0);
    EXPECT_EQ(board(), kFreshBoard);
    EXPECT_EQ(score(), 10);
    // The call is charged even though it finds no move to take back: a new classic game starts
    // with 10, and the undo costs 10.
    EXPECT_EQ(money(), 0);
}

TEST_F(Contacts, TheShieldLastsFiveMovesAndNotIntoANewGame) {
    const auto shielded = [this] {
        GameState state = Position{.board = kFreshBoard, .contacts = {15, -1, -1}}.toState();
        // Pairs of moves to wait and the value of the competitor then due. Five of value 1 are
        // followed by one of value 3, so the competitor that gets past the shield can be
        // recognised. The size counts pairs, not integers.
        state.stoneQueue = {0, 1, 1, 1, 2, 1, 3, 1, 4, 1, 5, 3};
        state.stoneQueueSize = 6;
        // Taxhaven, because its slides cost nothing: the game can wander for many moves without
        // going bankrupt.
        save(state, mode::kTaxhaven);
        open(mode::kTaxhaven);
        tapSlot(0);
    };
    shielded();
    wander(6);
    EXPECT_EQ(field().count(TokenType::Competitor), 0);
    // The shield has used up the five competitors of 1. The 3 that was due sixth is announced but
    // is not on the board yet.
    EXPECT_EQ(nextToken(), "c3");

    shielded();
    pause();
    choose(kReplayButton);
    // Sixteen moves give the new game time to bring competitors. If the shield outlived the
    // replay, it would hide just the first five moves' worth.
    wander(16);
    EXPECT_GT(field().count(TokenType::Competitor), 0);
}

TEST_F(Contacts, EachKindOfConditionUnlocksAtItsThreshold) {
    const struct {
        int id;
        /// Opens a game that is `missing` short of the condition once the fusion in its corner has paid 2.
        std::function<void(int missing)> prepare;
    } cases[] = {
        {1, [this](int missing) { play({.board = "s1 s1", .score = 298 - missing}); }},
        {6, [this](int missing) { play({.board = "s1 s1", .money = 348 - missing}); }},
        {4, [this](int missing) { play({.board = "s1 s1 s" + std::to_string(8 - missing)}); }},
        {3, [this](int missing) { play({.board = missing ? "s1 s1 / s4 s4 s4 s4 c4" : "s1 s1 / s4 s4 s4 s4 s4"}); }},
    };
    const struct {
        int id;
        const char* key;
        int value;
    } statistics[] = {
        {5, statistic::kMoneyTotal, 2498},
        {2, statistic::kCompetitorsRemoved, 100},
        {7, statistic::kNonProfitsRemoved, 25},
        {10, statistic::kUpgradeUses, 50},
    };
    auto& roster = ContactList::getInstance();
    // The short round has to come first. An unlocked contact stays unlocked, so after the full
    // round nothing could be shown to miss its condition.
    for (const int missing : {1, 0}) {
        for (const auto& [id, prepare] : cases) {
            prepare(missing);
            swipe({0, 0}, {1, 0});
            EXPECT_EQ(roster.getContactForID(id)->isUnlocked(), missing == 0) << id;
        }
        for (const auto& [id, key, value] : statistics) {
            GameStatistics::getInstance().setValue(key, value - missing);
            play({.board = "s1 s1"});
            swipe({0, 0}, {1, 0});
            EXPECT_EQ(roster.getContactForID(id)->isUnlocked(), missing == 0) << id;
            // Setting the counter back keeps it from unlocking anything in the rows and the round
            // that follow.
            GameStatistics::getInstance().setValue(key, 0);
        }
    }

    EXPECT_FALSE(isAchieved(achievement::kAllContacts));
    // Total earnings, the stock of 10 and the score of 1000 together meet the conditions that the
    // rounds above left open, so one more fusion completes the roster.
    GameStatistics::getInstance().setValue(statistic::kMoneyTotal, 12'000);
    play({.board = "s1 s1 s10", .score = 1000});
    swipe({0, 0}, {1, 0});
    EXPECT_TRUE(isAchieved(achievement::kAllContacts));
}

// Runs the same steps for three ways of leaving the pause. While it lasts, a swipe over the board
// must neither move the stock beneath nor press the button it starts on, and afterwards the game
// can be paused anew.
TEST_F(Pausing, HoldsTheBoardAndEndsByATapBesideTheButtonsTheIconOrTheBackKey) {
    const std::function<void()> ways[] = {
        [this] {
            tap({20, 20});
        },
        [this] { tapOn("close.png"); },
        [this] { driver().back(); },
    };
    for (const auto& resume : ways) {
        play({.board = ". / . / . . s4"});
        pause();
        // The swipe begins on "replay" and slides off it.
        swipe({2, 2}, {2, 0});
        ASSERT_TRUE(sees(kMenuButton));
        resume();
        wait(0.5);
        EXPECT_FALSE(sees(kMenuButton));
        EXPECT_EQ(board(), ". / . / . . s4");
        pause();
        EXPECT_TRUE(sees(kMenuButton));
        pressBack();
    }
}

TEST_F(Pausing, OnlyATapOnOrBesideTheButtonPauses) {
    for (const auto& drag : dragsAcrossTheGame()) {
        SCOPED_TRACE(drag.what);
        play({.board = "s4"});
        drag.endOn(find(kPauseButton).value().centre());
        wait(kOverlaySeconds);
        EXPECT_FALSE(sees(kMenuButton));
    }
    const Rect button = find(kPauseButton).value();
    // The second place lies one and a half button widths to the right of the centre, outside the
    // picture itself, and still has to pause.
    for (const Vec2 place : {button.centre(), button.centre() + Vec2{1.5f * button.width, 0}}) {
        tap(place);
        wait(kOverlaySeconds);
        EXPECT_TRUE(sees(kMenuButton));
        pressBack();
    }
    // Neither the drags nor the taps near the button have moved the stock.
    EXPECT_EQ(board(), "s4");
}

TEST_F(Pausing, NoDragChoosesOrResumes) {
    // Looks the button up when the gesture runs, not when the list is built: the list is made
    // before a game is paused, when these buttons are not on the screen.
    const auto centreOf = [](const std::string& name) { return find(name).value().centre(); };
    std::vector<std::pair<std::string, std::function<void()>>> ways;
    for (const auto& [target, other] : {std::pair{kMenuButton, kReplayButton}, std::pair{kReplayButton, kMenuButton}}) {
        for (const auto& drag : drags()) {
            ways.emplace_back(drag.what + " onto " + target, [=] { drag.endOn(centreOf(target)); });
            ways.emplace_back(drag.what + " from " + target, [=] { drag.setOutFrom(centreOf(target)); });
        }
        ways.emplace_back(std::string("a swipe from one button onto ") + target,
                          [=, this] { driver().swipe(centreOf(other), centreOf(target), 0.4); });
    }
    for (const auto& [what, move] : ways) {
        SCOPED_TRACE(what);
        play({.board = "s4"});
        pause();
        move();
        wait(kOverlaySeconds);
        EXPECT_TRUE(sees(kMenuButton));
        EXPECT_EQ(screen(), "SceneGame");
        // Replay removes the saved game and menu leaves the scene, so the record and the scene's
        // name together show that neither button was chosen.
        EXPECT_TRUE(SaveGameManager::getInstance().hasStateForMode(mode::kClassic));
    }

    // The button rises as soon as the finger goes further than a tap.
    const Rect rest = find(kReplayButton).value();
    // The press lowers the button, so its box differs from the one at rest. Moving a full height
    // away counts as a drag and must bring the box back while the finger is still down.
    driver().down(rest.centre());
    wait(0.2);
    EXPECT_NE(find(kReplayButton), rest);
    driver().move(rest.centre() + Vec2{0, rest.height});
    wait(0.2);
    EXPECT_EQ(find(kReplayButton), rest);
    driver().up(rest.centre() + Vec2{0, rest.height});
}

// With 1 in hand the swap in slot 0 is too dear, so the tap brings a message. The back key has to
// close that message and nothing more, and the pause that follows must open as usual.
TEST_F(Pausing, TheBackKeyOverAMessageDoesNotPause) {
    play({.board = "s4", .money = 1});
    pause();
    pressBack();
    tapSlot(0);
    pressBack();
    pause();
    EXPECT_TRUE(sees(kMenuButton));
}

TEST_F(Pausing, AChoiceThatTheBackKeyOvertakesIsForgotten) {
    play({.board = "s4"});
    pause();
    // A bare tap, with the back key straight after it, so the choice is still pending when the
    // pause closes. Had it been carried out later, the board would be the fresh one and not the
    // stock of 4.
    tapOn(kReplayButton);
    pressBack();
    pause();
    EXPECT_TRUE(sees(kMenuButton));
    EXPECT_EQ(board(), "s4");
}

// A contact is left selected when the game is given up. The new game takes its slots from the
// roster, and its first swipe is a plain slide, 10 to 9, so neither the old contacts nor the old
// selection has come along.
TEST_F(Pausing, ReplayGivesUpTheGameAndMenuKeepsIt) {
    play({.board = "s4 c1", .contacts = {1, 2, 3}, .cooldowns = {0, 4, 0}});
    tapSlot(0);
    pause();
    choose(kReplayButton);
    EXPECT_FALSE(SaveGameManager::getInstance().hasStateForMode(mode::kClassic));
    EXPECT_EQ(slot(0) + ", " + slot(1), "swap 10, EMPTY");
    swipe({2, 2}, {3, 2});
    EXPECT_EQ(money(), 9);

    pause();
    choose(kMenuButton);
    wait(0.5);
    EXPECT_EQ(screen(), "SceneMenu");
    open();
    // Leaving through the menu button keeps the record, so the same 9 comes back and not the 10 of
    // a new game.
    EXPECT_EQ(money(), 9);
}

TEST_F(Resuming, AGameGoesOnInANewProcessWithTheMoveThatWasUnderWay) {
    inEarlierProcess([this] {
        launchWithoutTips();
        play({.board = "s3 s3 . c2", .contacts = {16, 1, -1}, .next = "n2"});
        tapSlot(0);
        flick({0, 0}, {1, 0});
        // Leaves while the fusion is still being drawn, so the record has to hold the finished
        // move and not the position before it.
        pressBack();
        EXPECT_EQ(screen(), "SceneMenu");
    });
    launchGame();
    open();
    EXPECT_EQ(board(), "n2 s4 . c2");
    EXPECT_EQ(score(), 59);
    // The bonus costs 1 and pays 5, the fusion pays 4, and the bonus spares the charge of the c2:
    // 50 - 1 + 5 + 4 = 58. The score does not count the price, hence 59.
    EXPECT_EQ(money(), 58);
    EXPECT_EQ(slot(0) + ", " + slot(1) + ", " + slot(2), "clock 11, sell 25, EMPTY");
    // Earnings alone, the bonus's 5 and the fusion's 4. The price of the contact is not taken off.
    EXPECT_EQ(GameStatistics::getInstance().getValue(statistic::kMoneyTotal), 9);
}

// The life ends by a kill, with no orderly close in which to write anything. What the next launch
// finds was therefore written during play: three fusions at 3 each and a bonus of 5 take the score
// from 150 to 164.
TEST_F(Resuming, WhatMovesAndCallsAddToTheStoresOutlivesAKillWithThem) {
    inKilledProcess([this] {
        launchWithoutTips();
        // Delay unlocks at 2500 earned, which the second fusion passes.
        GameStatistics::getInstance().setValue(statistic::kMoneyTotal, 2495);
        play({.board = "s2 s2 / s2 s2 / s2 s2 / . / s9", .score = 150, .contacts = {16, -1, -1}});
        for (int row = 0; row < 3; ++row) swipe({0, row}, {1, row});
        // The bonus moves nothing on the board, and so ends no move.
        tapSlot(0);
        ASSERT_EQ(score(), 164);
    });
    launchGame();
    open();
    EXPECT_EQ(score(), 164) << "the saved game";
    EXPECT_EQ(GameStatistics::getInstance().getValue(statistic::kMoneyTotal), 2495 + 9 + 5);
    EXPECT_TRUE(ContactList::getInstance().getContactForID(static_cast<int>(Operation::Delay))->isUnlocked());
    // After the launch the memory holds what was read from the file, so the two agree only if the
    // file was complete and needed no correction.
    EXPECT_EQ(readFile("ac_save.xml"), GameManager::getInstance().getAC().getAchievementStates());
}

namespace {

/// A fusion that pays 3, cash that expires at its end and so ends a further move, and a competitor that each end
/// charges. The swap rests for two ends of move.
const Position kFusionWithAFurtherEnd{.board = "s2 s2 . $0 / c1", .score = 150, .cooldowns = {2, 0, 0}};

} // namespace

// The same move is played in three lives that end differently: left to finish, killed in the
// background, and closed. Their saved games are compared integer by integer, with the unbroken one
// as the measure.
TEST_F(Resuming, AMoveIsKeptWholeWhenTheGameGoesToTheBackgroundOrItsWindowClosesWhileTheMoveIsDrawn) {
    const auto fuse = [this] {
        launchWithoutTips();
        play(kFusionWithAFurtherEnd);
        flick({0, 0}, {1, 0});
    };
    // The integers of the saved game, which each life begins by laying out anew.
    const auto saved = [this] {
        // Read by the parent once the child has ended, so the file is all that passes between
        // them. Comparing integers lets a failure name the values that differ.
        const std::string bytes = readFile("gss_classic.sg");
        std::vector<std::int32_t> integers(bytes.size() / sizeof(std::int32_t));
        std::memcpy(integers.data(), bytes.data(), integers.size() * sizeof(std::int32_t));
        return integers;
    };
    inEarlierProcess([&] {
        fuse();
        // Long enough for the fusion and the further end brought by its cash. This record is what
        // the two interrupted lives have to match.
        wait(1);
    });
    const auto unbroken = saved();

    // A child process would take a failure of this one for its own, so each is compared once all have run.
    inKilledProcess([&] {
        fuse();
        wait(0.1);
        driver().background();
    });
    const auto killedInTheBackground = saved();
    // Returning from a life closes its window.
    inEarlierProcess([&] {
        fuse();
        wait(0.1);
    });
    const auto closed = saved();
    EXPECT_EQ(killedInTheBackground, unbroken);
    EXPECT_EQ(closed, unbroken);

    launchGame();
    open();
    EXPECT_EQ(board(), "s1 s3 / c1");
    EXPECT_EQ(score(), 153);
    EXPECT_EQ(money(), 51);
    // The swap began with two ends to wait. It is ready only if both ends were counted, which a
    // record cut off between them would not show.
    EXPECT_EQ(slot(0), "swap 10");
}

// Kills the game at many moments of one move and demands that the stores, read by a new launch,
// match the state before the move or the one after it. A mixture, such as a new score with old
// statistics, fails.
TEST_F(Resuming, AKillAtAnyMomentOfAMoveKeepsAllThatItChangesOrNoneOfIt) {
    // What the stores hold once a launch has read them, but for the settings, whose tips a first launch sets.
    const auto stored = [this] {
        // Lets a normal launch read the stores first, so what is compared is what a player would
        // come back to and not the raw files left by the kill.
        inEarlierProcess([this] { launchGame(); });
        std::string all;
        for (const auto* name : {"gss_classic.sg", "sscl.na", "sssai.na", "ssstatistics.na", "ac_save.xml"}) {
            all += std::string(name) + ": " + (std::filesystem::exists(path(name)) ? readFile(name) : "none") + "\n";
        }
        return all;
    };
    const struct {
        const char* move;
        Position position;
        int moneyTotal;
    } moves[] = {
        {"a fusion whose cash ends a further move", kFusionWithAFurtherEnd, 0},
        // The earnings pass 2500 as the tokens meet, and unlock a contact then.
        {"a fusion that unlocks a contact", {.board = "s2 s2", .score = 300}, 2498},
        // A stock worth 9 pays a challenge and its package at the end of the move.
        {"a fusion that pays a challenge", {.board = "s8 s8", .score = 300}, 0},
    };
    for (const auto& [move, position, moneyTotal] : moves) {
        SCOPED_TRACE(move);
        const auto live = [&](std::optional<double> secondsAfterTheLift) {
            // Empties the data folder, so that each life starts from the same nothing and no life
            // inherits what the one before it has stored.
            for (const auto& file : std::filesystem::directory_iterator(options.dataFolder)) {
                std::filesystem::remove_all(file);
            }
            inKilledProcess([&] {
                launchWithoutTips();
                GameStatistics::getInstance().setValue(statistic::kMoneyTotal, moneyTotal);
                SecureData::getInstance().addRescuePackage(1);
                play(position);
                // With no time given the life ends before the move, which yields the state to be
                // found when nothing of the move was kept.
                if (!secondsAfterTheLift) return;
                flick({0, 0}, {1, 0});
                wait(*secondsAfterTheLift);
            });
            return stored();
        };
        const std::string before = live(std::nullopt);
        const std::string after = live(2);
        // If the move changed nothing in the stores, every kill would match trivially and the loop
        // would prove nothing.
        ASSERT_NE(before, after);
        // Steps of a twentieth of a second through the first 0.8 seconds of the move, each with a
        // life of its own, because a killed game cannot be continued.
        for (double seconds = 0; seconds < 0.8; seconds += 0.05) {
            const std::string found = live(seconds);
            EXPECT_TRUE(found == before || found == after) << seconds << " s after the lift:\n" << found;
        }
    }
}

// The stock passes over the competitor to reach its twin and removes it. The player is in the menu
// before the move has been drawn to its end, and the kill comes there, so the counters cannot rely
// on the game screen or on an orderly close.
TEST_F(Resuming, ALongFusionLeftAtOnceForTheMenuKeepsItsCountersThroughAKillThere) {
    inKilledProcess([&] {
        launchWithoutTips();
        play({.board = "s2 c1 s2"});
        flick({0, 0}, {2, 0});
        pressBack();
        wait(2);
        ASSERT_EQ(screen(), "SceneMenu");
    });
    launchGame();
    EXPECT_EQ(GameStatistics::getInstance().getValue(statistic::kCompetitorsRemoved), 1);
    EXPECT_EQ(GameStatistics::getInstance().getValue(statistic::kTokensRemoved), 1);
    open();
    EXPECT_EQ(board(), ". . s3");
}

// The same process goes on here, where the other tests start a new one. The background has carried
// the move through both its ends, and the drawing that resumes must not end it a second time.
TEST_F(Resuming, AMoveThatTheBackgroundHasEndedComesBackSettledAndEndsNoMoreWhenTheGameGoesOn) {
    launchWithoutTips();
    play(kFusionWithAFurtherEnd);
    flick({0, 0}, {1, 0});
    wait(0.1);
    driver().background();
    driver().foreground();
    driver().frame();

    expectTidy(field());
    // Both charges are already paid on the first frame: 50 + 3 - 2 = 51. The same figure after a
    // further second shows that no third end has come.
    EXPECT_EQ(money(), 51);

    wait(1);
    EXPECT_EQ(board(), "s1 s3 / c1");
    EXPECT_EQ(score(), 153);
    EXPECT_EQ(money(), 51);
    EXPECT_EQ(slot(0), "swap 10");
    swipe({1, 0}, {2, 0});
    EXPECT_EQ(money(), 49) << "a slide, and one competitor's charge";
}

TEST_F(Resuming, TheCompetitorsChargeFromTheFirstMoveOn) {
    launchWithoutTips();
    play({.board = "s4 / c3 c3 c3"});
    swipe({0, 0}, {1, 0});
    // The slide costs 1 and three competitors of 3 take 9, so 50 becomes 40. The move after the
    // reopening takes the same 10 again.
    EXPECT_EQ(money(), 40);
    pressBack();
    open();
    swipe({1, 0}, {2, 0});
    EXPECT_EQ(money(), 30);
}

// Plays eight moves twice from one state, once straight through and once leaving and reopening
// between moves. The list of positions has to be identical, which covers values that show only
// later, such as ages and counters.
TEST_F(Resuming, AGameLeftAfterEveryMoveGoesOnAsTheUnbrokenGame) {
    launchWithoutTips();
    // Cash that ages and expires, a competitor about to grow and new cash about to come: what the board does once the
    // competitors are paid.
    GameState start =
        Position{.board = "$4 . . . c2 / . / . . s1 / . / s7", .score = 400, .moneySpawnCounter = 33}.toState();
    // Cells are stored row by row with a fixed number of integers each, so cell 4 is the last of
    // the first row, the c2.
    int* competitor = &start.cells[4 * GameState::kIntsPerCell];
    competitor[GameState::kCellGrows] = 1;
    competitor[GameState::kCellGrowthCounter] = 17;

    // Under these chances two lawsuits come in the first five moves, and a third would come soon after them.
    constexpr long kChances = 310;
    const auto playEightMoves = [&](bool leaving) {
        save(start, mode::kClassic);
        open();
        std::vector<std::string> seen;
        const auto look = [&seen] {
            seen.push_back(board() + ", " + std::to_string(money()) + "¶, " + std::to_string(score()) + ", " +
                           nextToken());
        };
        // The callback runs before each move. It looks first, then leaves and reopens, and sets
        // the chances last, since the menu may draw from the same random numbers. It skips the
        // look before the first move, so the one after the loop completes eight entries.
        wander(8, [&](int move) {
            if (move > 0) look();
            if (move > 0 && leaving) {
                pressBack();
                open();
            }
            // The same chances in both games, whatever the menu drew in between.
            srand48(kChances + move);
        });
        look();
        return seen;
    };
    const auto unbroken = playEightMoves(false);
    // The first cash has gone and new cash has come, the competitor has grown, and two lawsuits keep a third away.
    ASSERT_THAT(unbroken, Contains(AllOf(StartsWith(". "), HasSubstr("$"), HasSubstr("c3"))));
    ASSERT_THAT(unbroken.back(), AllOf(HasSubstr("+ "), HasSubstr("+2")));
    EXPECT_EQ(playEightMoves(true), unbroken);
}

// Extends the comparison to contacts, bankruptcy, rescue and sale, in games that together use many
// contacts. Each game runs once unbroken and once with a trip to the menu after each action, and
// the snapshots have to agree.
TEST_F(Resuming, AGameLeftAfterEveryActionGoesOnAsTheUnbrokenGame) {
    launchWithoutTips();
    GameStatistics::getInstance().setValue(statistic::kGamesPlayed, 3);
    // The game with the rescue is played twice, once in each run, so there are two packages to
    // draw on.
    SecureData::getInstance().addRescuePackage(2);
    constexpr auto kRescueButton = "assets/menuUI/rescueButton.png";

    using Action = std::function<void()>;
    const auto move = [this](Cell from, Cell to) -> Action { return [=, this] { swipe(from, to); }; };
    // Builds a contact call that fits its target: no cell for one that acts at once, one cell for
    // a tap and two for a swipe, as in the table of contacts.
    const auto call = [this](int slot, std::vector<Cell> cells = {}) -> Action {
        return [=, this] {
            tapSlot(slot);
            if (cells.size() == 1) tapCell(cells[0]);
            if (cells.size() == 2) swipe(cells[0], cells[1]);
        };
    };
    const auto growing = [](Position position, Cell competitor, int counter) {
        GameState state = position.toState();
        // The factor 5 is the width of the board, so this holds for the modes with five columns.
        // The cell {2, 1} becomes number 2 + 5 * 1 = 7.
        int* cell = &state.cells[(competitor.x + 5 * competitor.y) * GameState::kIntsPerCell];
        cell[GameState::kCellGrows] = 1;
        cell[GameState::kCellGrowthCounter] = counter;
        return state;
    };
    const auto queued = [](Position position, std::vector<int> stones) {
        GameState state = position.toState();
        // The queue is a flat list of pairs, the wait and then the value, so its size is half the
        // number of integers. It is taken before the list is moved away.
        state.stoneQueueSize = static_cast<int>(stones.size() / 2);
        state.stoneQueue = std::move(stones);
        return state;
    };

    const struct {
        const char* mode;
        GameState start;
        std::vector<Action> actions;
    } games[] = {
        // Cash that ages and expires, a competitor about to grow and new cash about to come. After a resume the undo
        // waits a move, since the record holds no move before it, so it is tried on the move that it takes back.
        {mode::kClassic,
         growing({.board = "s2 s2 c1 . $2 / s3 . c2 / . . . . s1",
                  .score = 400,
                  .contacts = {8, 1, 2},
                  .cooldowns = {1, 0, 0},
                  .moneySpawnCounter = 33},
                 {2, 1}, 18),
         {[&, this] {
              // The slide and the undo form one action. Split in two, the trip to the menu would
              // fall between them, and the undo would have nothing to take back.
              swipe({4, 2}, {4, 3});
              tapSlot(0);
          },
          call(1, {{0, 1}}), call(2, {{2, 0}}), move({0, 0}, {1, 0}), move({4, 2}, {4, 3}), move({4, 3}, {4, 4}),
          move({1, 0}, {1, 1})}},
        {mode::kMonopol,
         growing({.board = "s3 . c2 . s1 / c1", .score = 400, .contacts = {5, 6, 7}, .next = "c2"}, {2, 0}, 15),
         {call(0), call(1, {{0, 1}}), call(2, {{2, 0}}), move({0, 0}, {1, 0}), move({4, 0}, {4, 1}),
          move({1, 0}, {1, 1})}},
        {mode::kTaxhaven,
         queued({.board = "s1 . s4 / . s2", .contacts = {9, 10, 15}}, {0, 1, 1, 2, 2, 1, 3, 1, 6, 2, 7, 1}),
         {call(0, {{0, 0}}), call(1, {{2, 0}}), call(2), move({0, 0}, {0, 1}), move({2, 0}, {3, 0}),
          move({3, 0}, {4, 0}), move({1, 1}, {1, 2}), move({1, 2}, {1, 3})}},
        {mode::kClassic,
         queued({.board = "s2 + . c3 / s2 . -", .score = 350, .contacts = {16, 18, 19}}, {0, 2, 1, 1}),
         {call(0), call(1, {{1, 0}}), call(2, {{3, 0}}), move({0, 0}, {0, 1}), move({0, 1}, {1, 1}),
          move({1, 1}, {1, 2})}},
        {mode::kMonopol,
         Position{.board = "s1 s3 . . c1 / . s2 / . / . / s4 . . . n2", .contacts = {21, 22, 4}}.toState(),
         {call(0, {{1, 0}}), call(1), move({1, 0}, {2, 0}), move({2, 0}, {3, 0}), call(2)}},
        {mode::kTaxhaven,
         Position{.board = "s2 c1 . s4 / c2", .contacts = {0, 3, 11}, .next = "c2"}.toState(),
         {call(0, {{0, 0}, {1, 0}}), call(1, {{0, 1}, {1, 1}}), call(2, {{4, 4}}), move({3, 0}, {4, 0}),
          move({4, 0}, {4, 1}), move({1, 0}, {2, 0})}},
        {mode::kClassic,
         Position{.board = "c3 . s4 / . / s5", .contacts = {12, 13, 14}, .next = "c1"}.toState(),
         {call(0, {{0, 0}, {1, 0}}), call(1, {{2, 0}, {4, 0}}), call(2, {{0, 2}, {1, 2}}), move({4, 0}, {4, 1}),
          move({4, 1}, {4, 2}), move({1, 2}, {1, 3})}},
        {mode::kMonopol,
         Position{.board = "s3 . s2 / c1", .contacts = {23, 20, 17}, .next = "c2"}.toState(),
         {call(0, {{4, 4}}), call(1, {{0, 1}}), move({0, 0}, {1, 0}), move({2, 0}, {3, 0})}},
        // A bankruptcy, the rescue, and the moves after it.
        {mode::kClassic,
         Position{.board = "s2 s2 . . c3 / . / . / . / . . . . c2", .score = 150, .money = 1}.toState(),
         {[this] {
              swipe({0, 0}, {1, 0});
              wait(2);
          },
          [this] {
              choose(kRescueButton);
              choose("Yes");
              wait(3);
          },
          move({1, 0}, {2, 0}), move({2, 0}, {3, 0})}},
        // A bankruptcy that no rescue is offered for, and its sale.
        {mode::kTaxhaven,
         Position{.board = "s2 s2 . . c3 / . / . / . / . . . . c2", .score = 150, .money = 1, .rescuePackagesUsed = 1}
             .toState(),
         {[this] {
              swipe({0, 0}, {1, 0});
              wait(2);
          },
          [this] {
              choose("Sell Company");
              wait(kSaleSeconds);
          }}},
    };

    constexpr long kChances = 420;
    for (std::size_t game = 0; game < std::size(games); ++game) {
        const auto& [mode, start, actions] = games[game];
        SCOPED_TRACE(std::to_string(game) + ", " + mode);
        // Hides the fixture's play inside this loop. It saves the start state anew on each run, so
        // both runs begin alike whatever the first has left in the record.
        const auto play = [&](bool leaving) {
            save(start, mode);
            open(mode);
            std::vector<std::string> seen;
            const auto look = [&seen] {
                std::string flags;
                // Messages and buttons are part of the snapshot, so a game that comes back with
                // the right numbers but without its warning or its bankruptcy still differs.
                for (const auto* name : {"BANKRUPT", "End Game", kRescueButton, kWarning, "New Game"}) {
                    if (sees(name)) flags += std::string(", ") + name;
                }
                seen.push_back(board() + ", " + std::to_string(money()) + "¶, " + std::to_string(score()) + ", " +
                               nextToken() + ", " + slot(0) + ", " + slot(1) + ", " + slot(2) + flags);
            };
            look();
            for (std::size_t action = 0; action < actions.size(); ++action) {
                // The same chances in both games, whatever the menu drew in between.
                srand48(kChances + 100 * static_cast<long>(game) + static_cast<long>(action));
                actions[action]();
                look();
                // Once a new game is on offer the old one is over, and there is nothing left to
                // leave and resume.
                if (leaving && !sees("New Game")) {
                    pressBack();
                    EXPECT_EQ(screen(), "SceneMenu");
                    open(mode);
                    wait(2);
                }
            }
            return seen;
        };
        const auto unbroken = play(false);
        // The first snapshot is taken before any action, so entry n belongs to action n - 1. An
        // action without a visible effect would be a gap in the comparison, for instance a call
        // that was refused.
        for (std::size_t action = 1; action < unbroken.size(); ++action) {
            EXPECT_NE(unbroken[action], unbroken[action - 1]) << "action " << action - 1 << " does nothing";
        }
        EXPECT_EQ(play(true), unbroken);
    }
}

// Follows money over two slides after a contact has put a competitor of 2 on the board. The
// charges have to start at the same move whether or not the game was left in between, so the
// record has to know that the competitor is new.
TEST_F(Resuming, ACompetitorThatAContactPlacesIsFreeForItsTurnAsInTheUnbrokenGame) {
    launchWithoutTips();
    const struct {
        int id;
        const char* before;
        std::vector<Cell> cells;
        /// A stock that can then make two plain moves to the right.
        Cell stock;
    } cases[] = {
        {3, "c3 . s2", {{0, 0}, {1, 0}}, {2, 0}},
        {12, "c3 . s2", {{0, 0}, {1, 0}}, {2, 0}},
        {13, "s4 / c1", {{0, 0}, {2, 0}}, {2, 0}},
        {23, "s4", {{2, 2}}, {0, 0}},
    };
    for (const auto& use : cases) {
        SCOPED_TRACE(use.id);
        const auto moneyAfterTwoMoves = [&](bool leaving) {
            play({.board = use.before, .contacts = {-1, -1, use.id}, .next = "c2"});
            tapSlot(2);
            if (use.cells.size() == 1) tapCell(use.cells[0]);
            if (use.cells.size() == 2) swipe(use.cells[0], use.cells[1]);
            // Splitting the c3 with number 12 gives two competitors of 2. In the other rows the
            // announced c2 is the one that gets placed.
            EXPECT_EQ(field().count(TokenType::Competitor, 2), use.id == 12 ? 2 : 1);
            if (leaving) {
                pressBack();
                open();
            }
            std::vector<int> seen{money()};
            swipe(use.stock, use.stock + step::kRight);
            seen.push_back(money());
            swipe(use.stock + step::kRight, use.stock + step::kRight + step::kRight);
            seen.push_back(money());
            return seen;
        };
        const auto unbroken = moneyAfterTwoMoves(false);
        EXPECT_EQ(moneyAfterTwoMoves(true), unbroken);
    }
}

// The ring and the colour are drawn from state, so a reopened game has to rebuild them. Reading
// the colour at the cell catches a ring that is present but drawn differently.
TEST_F(Resuming, AGrowingCompetitorWearsItsRingAsBeforeLeaving) {
    launchWithoutTips();
    GameState growing = Position{.board = "s4 . . c2", .score = 400}.toState();
    int* competitor = &growing.cells[3 * GameState::kIntsPerCell];
    competitor[GameState::kCellGrows] = 1;
    competitor[GameState::kCellGrowthCounter] = 16;
    save(growing, mode::kClassic);
    open();
    swipe({0, 0}, {1, 0});
    ASSERT_TRUE(sees("stone_rings.png"));
    const Color ringed = colorAt(placeOf({3, 0}));

    pressBack();
    open();
    EXPECT_TRUE(sees("stone_rings.png"));
    EXPECT_EQ(colorAt(placeOf({3, 0})), ringed);
}

// Writes one odd value at a time into an otherwise valid record and plays a move. A value that
// play cannot produce has to act like zero, so the competitor that is due still appears. The last
// two rows hold values with a meaning and must keep it.
TEST_F(Resuming, OddValuesWhereOlderFilesHoldZerosMeanWhatTheZerosMean) {
    launchWithoutTips();
    // The record holds 32-bit integers, so a float travels as its bit pattern. This one has the
    // bits of a value that is not a number.
    const int notANumber = std::bit_cast<int>(std::numeric_limits<float>::quiet_NaN());
    const struct {
        int index, value;
        /// After one move, in which a competitor of 1 is due.
        const char* next;
    } cases[] = {
        {21, 77, "c1"},
        {21, -1, "c1"},
        {22, 77, "c1"},
        {22, -1, "c1"},
        {24, 77, "c1"},
        {28, notANumber, "c1"},
        {29, notANumber, "c1"},
        {26, 77, "c1"},
        {27, 77, "c1"},
        // What play can make still means what it says: the longest shield, and a copy of a stock of 5 kept aside.
        {22, 5, "s"},
        {24, 6, "s5"},
    };
    for (const auto& [index, value, next] : cases) {
        SCOPED_TRACE(std::to_string(index) + " = " + std::to_string(value));
        GameState state = Position{.board = "s4", .contacts = {16, -1, -1}}.toState();
        state.stoneQueue = {0, 1};
        state.stoneQueueSize = 1;
        std::string bytes = SaveGameManager::encode(state);
        // Overwrites the four bytes of one integer, lowest byte first, at offset 4 * index.
        for (int byte = 0; byte < 4; ++byte) bytes[4 * index + byte] = static_cast<char>(value >> (8 * byte));
        writeFile("gss_classic.sg", bytes);

        open();
        // A score of 50 shows that the altered record was accepted. A refused one would give a new
        // game with a score of 10.
        EXPECT_EQ(score(), 50);
        swipe({0, 0}, {1, 0});
        EXPECT_THAT(nextToken(), StartsWith(next));
        // The prefix test alone would also let a c10 pass. This demands exactly c1 where it is
        // due, and something else in the two rows whose values count.
        EXPECT_EQ(nextToken() == "c1", std::string(next) == "c1");
    }
}

TEST_F(Resuming, ATokenKeptAsideStillComes) {
    launchWithoutTips();
    // As a delay leaves it when a contact that ends a move follows it.
    GameState kept = Position{.board = "s4"}.toState();
    kept.delayedValue = 3;
    kept.delayedType = static_cast<int>(TokenType::Competitor);
    save(kept, mode::kClassic);
    open();
    swipe({0, 0}, {1, 0});
    // The token is stored as a value and a type, and it is announced after the next move as a
    // competitor of 3.
    EXPECT_EQ(nextToken(), "c3");
}

// The warning has to come from the money read at the opening, without waiting for a move to change
// it. The limit is the same as in play: 5 warns, 6 does not.
TEST_F(Resuming, ANearlyBankruptGameWarnsAtOnce) {
    launchWithoutTips();
    for (const int money : {5, 6}) {
        play({.board = "s4", .money = money});
        EXPECT_EQ(sees(kWarning), money == 5) << money;
    }
}

TEST_F(Resuming, AGameRemembersItsCallsAndTheShieldItPaidFor) {
    launchWithoutTips();
    play({.board = "s4 . s4", .score = 491, .contacts = {16, -1, -1}});
    tapSlot(0);
    swipe({0, 0}, {1, 0});
    pressBack();
    open();
    swipe({1, 0}, {2, 0});
    // The bonus takes 491 to 496 and the fusion adds 5. The score is past 500, so the call made
    // before leaving is the one thing that withholds the achievement.
    ASSERT_EQ(score(), 501);
    EXPECT_FALSE(isAchieved(achievement::kWithoutContacts));

    GameState shielded = Position{.board = "s4", .contacts = {15, -1, -1}}.toState();
    shielded.stoneQueue = {0, 1, 1, 1, 2, 1, 3, 1, 4, 1, 5, 3};
    shielded.stoneQueueSize = 6;
    save(shielded, mode::kTaxhaven);
    open(mode::kTaxhaven);
    tapSlot(0);
    swipe({0, 0}, {1, 0});
    pressBack();
    open(mode::kTaxhaven);
    // One move was made before leaving, and here follow three, then two more down the last column.
    // These are the six moves of the queue, so the sixth competitor is announced and none is on
    // the board.
    for (int x = 1; x < 4; ++x) swipe({x, 0}, {x + 1, 0});
    swipe({4, 0}, {4, 1});
    swipe({4, 1}, {4, 2});
    EXPECT_EQ(field().count(TokenType::Competitor), 0);
    EXPECT_EQ(nextToken(), "c3");
}

// A record that cannot say which contacts were called counts those in its slots as called, and
// empty slots as proof of none. The row with a contact comes first, since the achievement would
// stay unlocked after the other.
TEST_F(Resuming, AnOlderSavedGameHasCalledTheContactsInItsSlots) {
    launchWithoutTips();
    for (const int contact : {16, Contact::kNoID}) {
        GameState older = Position{.board = "s4 s4", .score = 501, .contacts = {contact, -1, -1}}.toState();
        older.contactsUsed = GameState::kContactsUnknown;
        save(older, mode::kClassic);
        open();
        swipe({0, 0}, {1, 0});
        EXPECT_EQ(isAchieved(achievement::kWithoutContacts), contact == Contact::kNoID) << contact;
    }
}

TEST_F(Resuming, AnAchievementIsOnDiskByTheEndOfItsMoveInEveryMode) {
    launchWithoutTips();
    const auto expectSaved = [this] {
        EXPECT_EQ(readFile("ac_save.xml"), GameManager::getInstance().getAC().getAchievementStates());
    };
    play({.board = "s4", .score = 501});
    swipe({0, 0}, {1, 0});
    ASSERT_TRUE(isAchieved(achievement::kWithoutContacts));
    expectSaved();

    // The stock passes over one competitor and removes it, which takes the count from 2499 to
    // 2500. Debt and another mode are added to show that neither holds back the writing of the
    // file.
    GameStatistics::getInstance().setValue(statistic::kTokensRemoved, 2499);
    play({.board = "s4 c1 s4", .money = -20}, mode::kMonopol);
    swipe({0, 0}, {2, 0});
    ASSERT_TRUE(isAchieved("rivals_3"));
    expectSaved();
}

// At a score of 20 the saved contacts give way to those of the roster, so slot 0 shows the swap.
// The fusion brings the score to 25, so the next opening keeps them. From 21 on the saved contacts
// stay, and a tip says so once.
TEST_F(Resuming, AGameKeepsItsContactsOncePastTwentyPoints) {
    launchWithoutTips();
    // Launching without tips has marked this one as shown. Clearing the mark lets it appear, so
    // its absence at a score of 20 means something.
    Preferences::shared().setBool(setting::kTipContactChange, false);
    play({.board = "s4 s4", .score = 20, .contacts = {1, 2, 3}});
    swipe({0, 0}, {1, 0});
    open();
    wait(1.5);
    EXPECT_EQ(slot(0), "swap 10");
    EXPECT_FALSE(sees(Localization::get("Nice rival:")));

    for (const bool firstTime : {true, false}) {
        play({.board = "s4", .score = 21, .contacts = {1, 2, 3}});
        wait(1.5);
        EXPECT_EQ(slot(0), "sell 25");
        EXPECT_EQ(sees(Localization::get("Nice rival:")), firstTime);
    }
}

// Classic has five columns, so a record of six does not fit. The game opens as a new one, with a
// score of 10, and not with the 50 of the record.
TEST_F(Resuming, ASavedGameOfAnotherSizeCountsAsNone) {
    launchWithoutTips();
    play({.board = "s4", .side = 6});
    EXPECT_EQ(board(), kFreshBoard);
    EXPECT_EQ(score(), 10);
}

// Starts the engine alone and then prepares by hand what the game itself needs, so no achievement
// is defined. A score above 500 takes the move through the checks for achievements, which must
// cope with finding none.
TEST_F(Resuming, PlaysWithoutAnyAchievementDefined) {
    launchEngine();
    ColorScale::init();
    ContactList::getInstance().unlockAll();
    play({.board = "s4 s4", .score = 501});
    swipe({0, 0}, {1, 0});
    EXPECT_EQ(score(), 506);
}

// Each row causes its tip three times: left too early, waited for, and caused again once shown.
// The order of rows matters, since the later ones open a classic game too, whose own tip the first
// row has used up.
TEST_F(Tips, EachShowsOnceASecondAfterItsCause) {
    launchGame();
    const struct {
        std::string title;
        std::function<void()> cause;
    } cases[] = {
        {"Take your time", [this] { open(); }},
        {"MONOPOLE", [this] { open(mode::kMonopol); }},
        {"TAX HAVEN", [this] { open(mode::kTaxhaven); }},
        {"Lawsuits", [this] { play({.board = "s4", .next = "-"}); }},
        {"Non-profits", [this] { play({.board = "s4", .next = "n2"}); }},
        {"Save your fusions",
         [this] {
             GameStatistics::getInstance().setValue(statistic::kGamesPlayed, 1);
             open();
         }},
        {Localization::get("Nice rival:"),
         [this] {
             play({.board = "s4", .score = 21, .contacts = {1, 2, 3}});
         }},
    };
    for (const auto& [title, cause] : cases) {
        SCOPED_TRACE(title);
        // Leaving within the second keeps it for the next time.
        cause();
        pressBack();
        ASSERT_EQ(screen(), "SceneMenu");
        cause();
        // The tip comes a second after its cause, so nothing may show yet. This also tells that
        // the visit before, cut short, has left no tip behind.
        EXPECT_FALSE(sees("Ok"));
        wait(1.2);
        EXPECT_TRUE(sees(title));
        choose("Ok");
        EXPECT_FALSE(sees("Ok"));
        cause();
        wait(1.2);
        EXPECT_FALSE(sees("Ok"));
    }
}

// The pause opens before the tip is due, and the tip then appears on top of it. The first back key
// has to close just the tip and the second the pause, after which a slide takes 10 to 9 and shows
// the board is playing again.
TEST_F(Tips, OneThatInterruptsThePauseLeavesTheGamePaused) {
    launchGame();
    open();
    tapOn(kPauseButton);
    wait(1.5);
    ASSERT_TRUE(sees("Take your time"));
    pressBack();
    EXPECT_TRUE(sees(kMenuButton));
    pressBack();
    swipe({2, 2}, {3, 2});
    EXPECT_EQ(money(), 9);
}

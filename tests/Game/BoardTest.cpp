/*
 * Lays positions in a short text notation, acts on them with simulated gestures or direct calls,
 * and compares the board read back with the expected text, along with money, reports, statistics
 * and what is on screen. In the notation slashes part the rows, a dot is a free cell, a letter or
 * sign stands before a token's value, and + and - are lawsuits. Laying a position also starts
 * money and reports afresh, so one test can run a whole table of cases. The random games at the
 * end use a fixed seed and check the board after each action.
 */
#include <climits>
#include <random>

#include "Game/GameStatistics.h"
#include "engine/draw/Label.h"
#include "engine/draw/Sprite.h"
#include "services/AchievementNames.h"
#include "tests/Game/Board.h"

using namespace engine;

namespace {

constexpr auto kOutline = "assets/sprites/selectionOutline.png";

/// The grid, the token list and the tokens' own cells tell the same story.
void expectConsistent(const GameField& field) {
    // Counting cells gives a number that does not depend on the token list. Once both agree and
    // each listed token is found at the cell it names, two different tokens cannot claim the same
    // cell. A failed ASSERT leaves only this function, so a caller that loops has to look at
    // HasFailure itself.
    int occupied = 0;
    for (int y = 0; y < field.rows(); ++y) {
        for (int x = 0; x < field.columns(); ++x) occupied += field.isFree({x, y}) ? 0 : 1;
    }
    ASSERT_EQ(occupied, field.getNumberOfToken());
    for (int i = 0; i < occupied; ++i) {
        const auto* token = field.getTokenAtIndex(i);
        ASSERT_EQ(field.getTokenAtGridPos(token->getGridPos()), token);
        ASSERT_EQ(token->parent(), &field);
    }
}

// --- Geometry and look

TEST_F(Board, CellsAreSquareAndTheGapsBelongToThem) {
    // The width decides: five columns share 500 points, so a cell is 100 points wide and the
    // requested height of 123 gives way to 500. Cell {4, 1} starts at (400, 100), and its token's
    // position lies 55 and 47.5 points further in.
    field->setContentSize({500, 123});
    EXPECT_EQ(field->contentSize(), (Size{500, 500}));
    EXPECT_EQ(field->getPointPostionForGridPos({4, 1}), Vec2(455, 147.5f));
    EXPECT_EQ(field->getGridPostionForPointPos({99, 101}), (Cell{0, 1}));
    // Positions are rounded down and not towards zero. Truncating -1 / 100 would give column 0,
    // and a touch just left of the board would count as one on the first column.
    EXPECT_EQ(field->getGridPostionForPointPos({-1, 499}), (Cell{-1, 4}));
}

TEST_F(Board, EachKindOfTokenHasItsLook) {
    const struct {
        const char *token, *body, *number;
    } cases[] = {
        {"s-2", "token.png", "2"}, {"c12", "stone.png", "12"},    {"n3", "nonprofit.png", "3"},
        {"$-1", nullptr, "-1¶"},   {"+", "operatorPlus.png", ""}, {"-", "operatorMinus.png", ""},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.token);
        lay(c.token);
        // A null body is the row for cash. It names no picture to look for, so the check is that
        // the stock's picture is absent.
        EXPECT_TRUE(c.body ? sees(c.body) : !sees("token.png"));
        EXPECT_EQ(numberOn(at({0, 0})), c.number);
    }
}

TEST_F(Board, TilesGlowInTheColoursAroundThem) {
    lay("s3 . c1");
    const Color stock = ColorScale::getColorForTemperature(3);
    EXPECT_NE(stock, ColorScale::getColorForTemperature(4));

    // A competitor counts as red, and twice.
    const auto between = field->getAverageColorForGridPos({1, 0});
    // The free tile has the stock on one side and the competitor on the other. The stock counts
    // once and pure red (255, 0, 0) twice, so the sum is divided by three, and blue comes from the
    // stock alone.
    EXPECT_FLOAT_EQ(between.r, (stock.r + 2 * 255) / 3.0f);
    EXPECT_FLOAT_EQ(between.b, stock.b / 3.0f);
    // On the stock's own tile its colour makes up 100 of 101 parts, and the competitor two cells
    // away the one that is left. The tile at {0, 3}, three cells from the nearest token, stays
    // black.
    EXPECT_FLOAT_EQ(field->getAverageColorForGridPos({0, 0}).b, stock.b * 100 / 101.0f);
    EXPECT_EQ(field->getAverageColorForGridPos({0, 3}), glm::vec3(0));
}

TEST_F(Board, ItsRimsLookAsTheirWholePicturesWhereOnlyTheirOutlinesAreDrawn) {
    lay("s3 . c1");
    field->setContentSize(
        {1300, 1300}); // where the rims are larger than their pictures, their outlines are the closest
    // The picture with outlines has to be taken before the loop, which changes the rims in place.
    // The second shot then differs only if drawing the outlines alone had left out or altered a
    // pixel.
    const Image outlines = driver().shot();
    for (const auto& node : stackingOrder(*field)) {
        auto* rim = dynamic_cast<Sprite*>(node.get());
        if (rim && rim->name() == "assets/sprites/fieldRim.png") rim->setOutline(0, 0);
    }
    EXPECT_TRUE(driver().shot().pixels == outlines.pixels);
}

// --- Moves

TEST_F(Board, SwipesAlongARow) {
    // The money column is the balance after the swipe: a plain step costs 1, and a fusion pays the
    // value of the new stock, so two s3 give 4. A swipe that is not reported did not end a move,
    // which is also true of a fusion over a distance.
    const struct {
        const char* before;
        int to;
        const char* after;
        int money;
        bool reported;
    } cases[] = {
        // Onto an empty cell: one step, however far the finger goes.
        {"s3", 1, "s1 s3", -1, true},
        {"s3", 4, "s1 s3", -1, true},
        {"+", 1, "+", 0, false},
        {"c1", 1, "c1", 0, false},
        {"n1", 1, "n1", 0, false},
        {"$1", 1, "$1", 0, false},
        // A stock onto its neighbour.
        {"s3 s3", 1, "s1 s4", 4, true},
        {"s3 s3", 3, "s1 s4", 4, true},
        {"s3 s2", 1, "s3 s2", 0, false},
        {"s3 c3", 1, "s3 c3", 0, false},
        {"s3 n1", 1, "s3 n1", 0, false},
        {"s3 $7", 1, "s1 s3", 7, true},
        {"s3 +", 1, "s1 s4", 0, true},
        {"s3 -", 1, "s1 s2", 0, true},
        {"s1 -", 1, "s1", 0, true},
        // A lawsuit onto its neighbour: no token follows.
        {"+ s3", 1, ". s4", 0, true},
        {"+ c0", 1, ". c1", 0, true},
        {"+ $2", 1, ". $3", 0, true},
        {"- n1", 1, ". n0", 0, true},
        {"- n0", 1, ".", 0, true},
        {"- c0", 1, ".", 0, true},
        {"- s1", 1, ".", 0, true},
        {"- +", 1, "- +", 0, false},
        // Only equal stocks meet over a distance.
        {"s3 . $7", 2, "s1 s3 $7", -1, true},
        {"s3 . +", 2, "s1 s3 +", -1, true},
        {"+ . s3", 2, "+ . s3", 0, false},
        {"s3 s3 s3", 2, ". s3 s4", 4, false},
        {"s2 s1 $1 + s2", 4, ". s1 $1 + s3", 3, false},
        // They remove the weaker rivals between them, with a bonus for several.
        {"s2 c1 n3 s2", 3, ". . n3 s3", 3, false},
        {"s2 c2 n1 c0 s2", 4, ". c2 . . s3", 3 + 4, false},
        {"s2 c1 n1 c0 s2", 4, ". . . . s3", 3 + 8, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.before) + " to " + std::to_string(c.to));
        // The rows do not build on each other. Money, reports and draws are compared with absolute
        // numbers below, which holds because laying a position resets them.
        lay(c.before);
        swipe({0, 0}, {c.to, 0});
        EXPECT_EQ(board(), c.after);
        EXPECT_EQ(money, c.money);
        // The vector holds one None or nothing, so this also fails when a single swipe is reported
        // twice.
        EXPECT_EQ(reports, std::vector(c.reported ? 1 : 0, Operation::None));
        // A stock that ends a move has a new s1 drawn into the cell it left, and that is the one
        // draw counted. Lawsuits leave their cell empty, and so do fusions over a distance, which
        // are not reported.
        const bool refilled = c.reported && c.before[0] == 's';
        EXPECT_EQ(record().tokensTotal, refilled ? 1 : 0);
    }
}

TEST_F(Board, ALongFusionDownAColumnCountsWhatItRemoves) {
    // This mode pays another bonus than the table above: the fusion gives 6 and the four removed
    // tokens give 4 more. All four are weaker than the 5 that passes over them, so none stays
    // behind.
    play(GameStategy::getGlobalPlayerStrategy());
    lay("s5 / c1 / c4 / n2 / c0 / s5");
    swipe({0, 5}, {0, 0});
    EXPECT_EQ(board(), "s6");
    EXPECT_EQ(money, 6 + 4);
    // The ASSERT guards the next line, which dereferences the result of find and needs the text to
    // be there.
    ASSERT_TRUE(sees("Combo 4¶"));
    EXPECT_NEAR(find("Combo 4¶")->centre().y, placeOf({0, 1}).y, 1);

    const auto& statistics = GameStatistics::getInstance();
    EXPECT_EQ(statistics.getValue(statistic::kCompetitorsRemoved), 3);
    EXPECT_EQ(statistics.getValue(statistic::kNonProfitsRemoved), 1);
    EXPECT_EQ(statistics.getValue(statistic::kTokensRemoved), 4);
}

TEST_F(Board, EachModeHasItsPrices) {
    const struct {
        const GameStategy& rules;
        int move, fusion;
    } cases[] = {
        {GameStategy::getClassicStrategy(), -1, 4},
        {GameStategy::getMonopolStrategy(), -3, 3},
        {GameStategy::getTaxhavenStrategy(), 0, 4},
    };
    for (const auto& c : cases) {
        play(c.rules);
        // The first swipe is a plain step that leaves the two s3 side by side, so the second one
        // is a fusion of neighbours. In the classic game the balance is -1 and then -1 + 4 = 3.
        lay("s3 . s3");
        swipe({0, 0}, {1, 0});
        EXPECT_EQ(money, c.move);
        swipe({1, 0}, {2, 0});
        EXPECT_EQ(money, c.move + c.fusion);
    }
}

TEST_F(Board, SuingAStrongCompetitorOffTheBoardIsAnAchievement) {
    const auto* prize = GameManager::getInstance().getAC().getAchievementByCommonID(achievement::kLawsuitsOnly);
    // The weaker competitor has to come first, because the prize must still be locked after it. A
    // competitor goes when it is hit at 0, so c2 takes three lawsuits and c3 takes four.
    for (const int value : {2, 3}) {
        lay(". c" + std::to_string(value));
        // HasFailure ends the loop when a lawsuit stops working; otherwise the competitor would
        // stay and the loop would never finish.
        while (field->count(TokenType::Competitor) > 0 && !HasFailure()) {
            // This adds a lawsuit to the position that is there. The fixture's own lay would clear
            // the board and take the weakened competitor with it.
            notation::lay(*field, "-");
            swipe({0, 0}, {1, 0});
            EXPECT_TRUE(field->isFree({0, 0}));
        }
        EXPECT_EQ(prize->isUnlocked(), value == 3);
    }
}

TEST_F(Board, PermissionsAndTheInputSwitchHoldMovesBack) {
    // The swipe tries a step onto a free cell and the two taps try a fusion in the row below, so
    // the resulting board tells which of the two was let through.
    const auto tryBoth = [&] {
        lay("s3 / s2 s2");
        swipe({0, 0}, {1, 0});
        tapCell({0, 1});
        tapCell({1, 1});
        return board();
    };
    field->setPermissions(permission::kMoves);
    EXPECT_EQ(tryBoth(), "s1 s3 / s2 s2");
    field->setPermissions(permission::kFusions);
    EXPECT_EQ(tryBoth(), "s3 / s1 s3");
    // Fusions are still permitted at this point, so it is the input switch alone that holds back
    // the two taps.
    field->setUserInteractionEnabled(false);
    EXPECT_EQ(tryBoth(), "s3 / s2 s2");
}

// What counts as a move here is a stock with a free cell beside it or an equal stock to fuse with,
// even across a row of rivals. A lawsuit or cash next to a stock does not count, although a swipe
// onto one is accepted: the third position has both and still expects false.
TEST_F(Board, KnowsWhenNoMoveIsLeft) {
    const std::pair<const char*, bool> cases[] = {
        {"s1 c1 / c1", false},
        {"s1 c1", true},
        {"s1 + / $3 s1 n1 / . c0", false},
        {"s-3 c1 c1 c1 s-3 / c1 . . . c1", true},
        {"s500 c1 / c1 / c1 / c1 / s500 c1", true},
    };
    for (const auto& [position, possible] : cases) {
        lay(position);
        EXPECT_EQ(field->hasPossibleMoves(), possible) << position;
    }
}

// --- Gestures

TEST_F(Board, TellsTapsSwipesAndCalledOffDragsApart) {
    // Length and time decide together: 8 points are a tap after 0.3 s and a swipe after 0.6 s,
    // while 12 points are a swipe even in 0.1 s. The direction must be clear as well, and the line
    // runs between 30 and 32 points sideways for 40 along.
    const struct {
        const char* name;
        Vec2 travel;
        double seconds;
        const char* after;
        bool selects;
    } cases[] = {
        {"short and quick", {8, 0}, 0.3, "s3", true},
        {"short and slow", {8, 0}, 0.6, "s1 s3", false},
        {"held still", {1, 0}, 0.6, "s3", false},
        {"longer and quick", {0, 12}, 0.1, "s1 / s3", false},
        {"just clear of the diagonal", {40, 30}, 0.1, "s1 s3", false},
        {"nearly diagonal", {40, 32}, 0.1, "s3", false},
        {"into another row and column", {300, 70}, 0.1, "s3", false},
        {"off the edge", {-60, 0}, 0.1, "s3", false},
    };
    const Vec2 start = placeOf({0, 0});
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        lay("s3");
        driver().swipe(start, start + c.travel, c.seconds);
        EXPECT_EQ(board(), c.after);
        EXPECT_EQ(sees(kOutline), c.selects);
    }

    // Both drags end 20 points from the start, so the end alone cannot tell them apart. The
    // farthest reach does: going out to 140 points calls the drag off, going out to 130 does not.
    for (const auto& [reach, after] : {std::pair{140.0f, "s3"}, std::pair{130.0f, "s1 s3"}}) {
        lay("s3");
        driver().down(start);
        driver().move(start + Vec2{reach, 0});
        driver().up(start + Vec2{20, 0});
        driver().frame();
        EXPECT_EQ(board(), after) << "out to " << reach << " and back";
    }
}

TEST_F(Board, ASecondTapActsWithTheSelectedToken) {
    // From {0, 0} the stock can step down to {0, 1} or fuse with {3, 0}, passing over the weaker
    // c1. The other cells are the token itself, a stock on the diagonal, a free cell two steps
    // away and a place off the board; these end the selection and leave the position alone.
    const std::pair<Cell, const char*> cases[] = {
        {{0, 1}, "s1 c1 . s2 / s2 s2"}, {{3, 0}, ". . . s3 / . s2"},   {{0, 0}, "s2 c1 . s2 / . s2"},
        {{1, 1}, "s2 c1 . s2 / . s2"},  {{0, 2}, "s2 c1 . s2 / . s2"}, {{0, -1}, "s2 c1 . s2 / . s2"},
    };
    for (const auto& [second, after] : cases) {
        lay("s2 c1 . s2 / . s2");
        tapCell({0, 0});
        // While a token is selected, a target it can reach keeps its full opacity and a stock it
        // cannot reach is dimmed. The second tap has to restore both the opacity and the outline,
        // even if it did nothing else.
        EXPECT_EQ(at({3, 0}).opacity(), kOpaque);
        EXPECT_LT(at({1, 1}).opacity(), kOpaque);

        tapCell(second);
        EXPECT_EQ(board(), after);
        EXPECT_EQ(at({1, 1}).opacity(), kOpaque);
        EXPECT_FALSE(sees(kOutline));
    }
}

TEST_F(Board, ATapThatSlipsOntoANeighbourDoesNotMoveOverIt) {
    lay("s2 c1");
    tapCell({0, 0});
    // Four points in 0.05 s are a tap, though the finger crosses from the first cell into the
    // second. It must not be taken for a swipe of the selected stock.
    driver().swipe(field->toWorld({98, 50}), field->toWorld({102, 50}), 0.05);
    EXPECT_EQ(board(), "s2 c1");
    EXPECT_EQ(money, 0);
}

// --- Quick hands

TEST_F(Board, EverySwipeOfAFastPlayerCounts) {
    // The gaps run from 0 to 9 frames, so the later flicks fall at different moments of the
    // animations before them. Each flick starts where the previous one ends and works only if that
    // result already counts: s2 + s2 gives s3, s3 + s3 gives s4, and then s4 steps down.
    for (int frames = 0; frames < 10; ++frames) {
        SCOPED_TRACE(std::to_string(frames) + " frames apart");
        lay("s2 . s2 . s3");
        flick({0, 0}, {2, 0});
        wait(frames / 60.0);
        flick({2, 0}, {4, 0});
        wait(frames / 60.0);
        flick({4, 0}, {4, 1});
        settle();
        EXPECT_EQ(board(), ". . . . s1 / . . . . s4");
        EXPECT_EQ(money, 3 + 4 - 1);
        // The two fusions over a distance do not end a move. The last step does, and it also draws
        // the s1 that is left at {4, 0}.
        EXPECT_EQ(endsOfMove, 1);
        expectTidy(*field);
    }
}

TEST_F(Board, ASecondSwipeWithinAFrameFindsTheTokenWhereTheFirstLeftIt) {
    lay("s2 . . s2");
    flick({0, 0}, {1, 0});
    // No frame has passed since the first flick, so the stock must be found by its new cell and
    // not by where it is still drawn.
    flick({1, 0}, {3, 0});
    driver().frame();
    EXPECT_EQ(board(), "s1 . . s3");
}

TEST_F(Board, AFusionShowsItsResultOnArrivalButIsCopiedAtOnce) {
    auto* other = GameField::create(5, 5, this, field->getStrategy());
    lay("s3 s3");
    flick({0, 0}, {1, 0});
    // The copy is made in the middle of the animation and already holds s4, while the number on
    // screen stays at 3 for at least 0.05 s. The cells are the truth, and the picture follows
    // them.
    other->copy(*field);
    EXPECT_EQ(notation::board(*other), "s1 s4");

    wait(0.05);
    EXPECT_EQ(numberOn(at({1, 0})), "3");
    wait(0.1);
    EXPECT_EQ(numberOn(at({1, 0})), "4");
}

TEST_F(Board, AnAnimationThatIsCutShortLeavesNoTrace) {
    const std::function<void()> interruptions[] = {
        [&] { flick({1, 0}, {2, 0}); }, // refused
        [&] { flick({0, 0}, {0, 0}); }, [&] { field->runOperation(Operation::Swap, {0, 0}, {1, 0}); },
        [&] { field->undoLastMove(); }, [&] { field->removeAllWithAnimation(9); },
    };
    for (const auto& interrupt : interruptions) {
        // The cut comes at once, early and later in the animation. Whatever the interruption does,
        // 0.3 s have to be enough for the field to be tidy again.
        for (const int frames : {0, 2, 8}) {
            lay("s3 . c1");
            flick({0, 0}, {1, 0});
            wait(frames / 60.0);
            interrupt();
            wait(0.3);
            expectTidy(*field);
        }
    }
}

TEST_F(Board, ClearingForgetsTheMoveUnderWay) {
    for (const int frames : {0, 2}) {
        lay("s3 c1 s3");
        flick({0, 0}, {2, 0});
        wait(frames / 60.0);
        EXPECT_FALSE(field->isAtRest());

        // Laying a new board has to drop the tokens on their way as well as the pending end of the
        // move. If that were left behind, it would arrive during settle and act on the new
        // position.
        lay("s5");
        EXPECT_TRUE(field->isAtRest());
        EXPECT_EQ(tokensOnScreen(), 1);
        settle();
        EXPECT_EQ(board(), "s5");
        EXPECT_EQ(endsOfMove, 0);
    }
}

// --- Contact operations

TEST_F(Board, ContactOperations) {
    using enum Operation;
    // Null means that the operation is turned down: the board must stay as it was laid and nothing
    // is reported. A row with a board is reported even if that board looks unchanged, as with
    // Freeze on c3.
    constexpr const char* kRefused = nullptr;
    const struct {
        Operation operation;
        const char* before;
        Cell to;
        const char* after;
        int money = 0;
        int draws = 0;
    } cases[] = {
        {Swap, "s2 c1", {1, 0}, "c1 s2"},
        {Swap, "s2 . c1", {2, 0}, kRefused},
        {Swap, "s2", {1, 0}, kRefused},
        {Sell, "s5", {}, ".", 5},
        {Sell, "c2", {3, 0}, ".", 2},
        {Sell, ".", {}, kRefused},
        {Lower, "n1", {}, "n0"},
        {Lower, "s1", {}, ".", 0},
        {Lower, "c0", {}, ".", -1},
        {Lower, "$3", {}, kRefused},
        {Push, "c2", {0, 1}, "s1 / c2", 0, 1},
        {Push, "s2", {0, 1}, kRefused},
        {Push, "c2", {0, -1}, kRefused},
        {Push, "c2 s1", {1, 0}, kRefused},
        {Takeover, "c3", {}, "s3"},
        {Takeover, "n4", {}, "s4"},
        {Takeover, "$4", {}, kRefused},
        {Freeze, "c3", {}, "c3"},
        {Freeze, "n3", {}, kRefused},
        {Upgrade, "c1", {}, "c2"},
        {Upgrade, "s2", {}, kRefused},
        {Raise, "s9", {}, "s10"},
        {Raise, ".", {}, kRefused},
        {Seed, ".", {}, "s2"},
        {Seed, "s1", {}, kRefused},
        {Split, "s6", {1, 0}, "s5 s5"},
        {Split, "s1", {1, 0}, "s1 s1"},
        {Split, "c0", {1, 0}, "c0 c0"},
        {Split, "n0", {1, 0}, "n-1 n-1"},
        {Split, "s7", {1, 0}, kRefused},
        {Split, "+", {1, 0}, kRefused},
        {Split, "s6", {2, 0}, kRefused},
        {Jump, "s4 c9", {2, 0}, "s1 c9 s4", 0, 1},
        {Jump, "s4", {1, 0}, kRefused},
        {Jump, "s4", {1, 1}, kRefused},
        {Jump, "c4", {2, 0}, kRefused},
        {Sneak, "s4", {1, 0}, ". s4"},
        {Sneak, "+", {1, 0}, kRefused},
        {Flip, "+", {}, "-"},
        {Flip, "-", {}, "+"},
        {Flip, "-", {1, 0}, kRefused},
        {Flip, "s1", {}, kRefused},
        {Charity, "c3", {}, "n3"},
        {Charity, "n3", {}, kRefused},
        {Copy, "s5", {}, "s5"},
        {Copy, "s6", {}, kRefused},
        {Teleport, "s6", {1, 0}, kRefused},
        {Place, ".", {}, "s1", 0, 1},
        {Place, "c1", {}, kRefused},
        {Bonus, "s1", {}, kRefused},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE("operation " + std::to_string(static_cast<int>(c.operation)) + " on " + c.before);
        lay(c.before);
        field->setOperationState(c.operation);
        // A target of {} is the start cell itself, which makes the gesture a tap. Operations that
        // need one token ignore a farther target, so Sell on c2 works though the finger goes to
        // {3, 0}.
        swipe({0, 0}, c.to);
        EXPECT_EQ(board(), c.after ? c.after : c.before);
        EXPECT_EQ(reports, std::vector(c.after ? 1 : 0, c.operation));
        EXPECT_EQ(money, c.money);
        EXPECT_EQ(record().tokensTotal, c.draws);
    }
}

TEST_F(Board, TwoTapsDoForASwipeAndARefusalLeavesAnotherTry) {
    lay("s4 c1");
    field->setOperationState(Operation::Jump);
    tapCell({1, 0});
    EXPECT_FALSE(sees(kOutline));
    // A jump to the neighbouring cell is refused and ends the selection, but the operation stays
    // set. The second round therefore succeeds without another setOperationState, and one report
    // is made in all.
    for (const Cell target : {Cell{0, 1}, Cell{0, 3}}) {
        tapCell({0, 0});
        EXPECT_TRUE(sees(kOutline));
        tapCell(target);
        EXPECT_FALSE(sees(kOutline));
    }
    EXPECT_EQ(board(), "s1 c1 / . / . / s4");
    EXPECT_EQ(reports, std::vector{Operation::Jump});
}

TEST_F(Board, TheSelectionEndsWithItsTokenOrWhenAContactIsCalled) {
    lay("$0 s2 s3");
    tapCell({1, 0});
    field->setOperationState(Operation::Swap);
    EXPECT_FALSE(sees(kOutline));
    EXPECT_EQ(at({2, 0}).opacity(), kOpaque);

    tapCell({0, 0});
    // The cash at 0 expires as turns pass, and the selection has to go with it. The called Swap
    // survives this, which is why the next two taps exchange the stocks.
    passTurns();
    EXPECT_FALSE(sees(kOutline));
    tapCell({1, 0});
    tapCell({2, 0});
    EXPECT_EQ(board(), ". s3 s2");
}

TEST_F(Board, TeleportNeedsAnEmptyCell) {
    lay("c7");
    // Together with c7 this fills 24 of the 25 cells. With one cell free, the random choice has a
    // single answer, so the target of the teleport is known beforehand.
    field->spawnRandomTokens(23);
    const Cell gap = *field->getRandomEmptyField();
    field->setOperationState(Operation::Teleport);
    tapCell({0, 0});
    EXPECT_EQ(field->getRandomEmptyField(), (Cell{0, 0}));
    EXPECT_EQ(at(gap).getValue(), 7);

    // Five tokens are asked for and one cell is free, so the surplus has to be dropped. After that
    // there is nowhere left to teleport to.
    field->spawnRandomTokens(5);
    EXPECT_EQ(field->getNumberOfToken(), 25);
    EXPECT_FALSE(field->runOperation(Operation::Teleport, gap, gap));
}

TEST_F(Board, BoardWideRemovals) {
    lay("s4 s9 . . c4 / . / . / . / $2");
    field->doublePayout = true;
    field->removeCorners();
    EXPECT_EQ(board(), ". s9");
    // The doubled payout applies to the stock alone: s4 brings 8, while the competitor and the
    // cash bring their plain 4 and 2. The fourth corner is empty and adds nothing.
    EXPECT_EQ(money, 8 + 4 + 2);
    EXPECT_TRUE(field->isAtRest());

    lay("c1 s2 n3 c4 +");
    field->removeAllCompetitors();
    driver().frame();
    EXPECT_EQ(board(), ". s2 n3 . +");
    // Three tokens are left, a stock, a non-profit and a lawsuit, and removeRandomStocks takes
    // them whatever their type. The second call asks for two when one is left and has to stop at
    // an empty board.
    for (const int left : {1, 0}) {
        field->removeRandomStocks(2);
        driver().frame();
        EXPECT_EQ(field->getNumberOfToken(), left);
    }
    EXPECT_EQ(money, 0);
}

TEST_F(Board, TheFinalSaleKeepsTimeWithTheMusic) {
    lay("s1 s2 c4 n8 $16");
    field->removeAllWithAnimation(9);
    double now = 0;
    int paid = 0;
    // The balance is read 0.1 s before and 0.1 s after each time, so a payment may be off by less
    // than that. The values double from token to token, which makes the sums 1, 3, 7, 15 and 31
    // and shows that the tokens go in the order they were laid.
    for (const double note : {0.37, 2.105, 3.757, 5.639, 7.473}) {
        wait(note - 0.1 - now);
        EXPECT_EQ(money, paid);
        wait(0.2);
        EXPECT_EQ(money, paid = 2 * paid + 1);
        now = note + 0.1;
    }
    settle();
    EXPECT_EQ(tokensOnScreen(), 0);
}

// --- Undo

TEST_F(Board, UndoRevertsOneActionAtATime) {
    // The actions form a chain and cannot be reordered: the fusion needs the stock that the first
    // move brought to {1, 0}, the long fusion its s3 at {2, 0}, and the cash is taken by the s4
    // that follows from it.
    const std::function<void()> actions[] = {
        [&] {
            swipe({0, 0}, {1, 0});
        }, // a move
        [&] {
            swipe({1, 0}, {2, 0});
        }, // a fusion
        [&] {
            swipe({2, 0}, {2, 3});
        }, // a long fusion
        [&] {
            swipe({2, 3}, {3, 3});
        }, // cash
        [&] {
            swipe({4, 1}, {4, 0});
        }, // a lawsuit that removes its target
        [&] {
            field->runOperation(Operation::Swap, {3, 3}, {4, 3});
        },
        [&] {
            field->runOperation(Operation::Seed, {0, 4}, {0, 4});
        },
        [&] { field->removeRandomStocks(3); },
    };
    lay("s2 . s2 . c0 / . . c1 . - / . . n2 / . . s3 $7 c5");
    std::vector<std::string> positions;
    for (const auto& act : actions) {
        positions.push_back(board());
        act();
        driver().frame();
        ASSERT_NE(board(), positions.back());
    }
    for (; !positions.empty(); positions.pop_back()) {
        field->undoLastMove();
        EXPECT_EQ(board(), positions.back());
    }
    // The history is empty by now, so one more undo must do nothing.
    field->undoLastMove();
    settle();
    expectTidy(*field);
}

TEST_F(Board, TheHistoryIsBoundedAndKeepsNoTokenAlive) {
    lay("");
    // The count on an empty board is the yardstick. A history that held on to removed tokens, and
    // not just to their values, would leave the count higher after the animations are over.
    const int nodes = Node::liveCount();
    lay("s3 c1 s3");
    swipe({0, 0}, {2, 0});
    field->runOperation(Operation::Sell, {2, 0}, {2, 0});
    wait(6);
    EXPECT_EQ(Node::liveCount(), nodes);

    lay("s3");
    field->runOperation(Operation::Sneak, {0, 0}, {1, 0});
    // Removing no token still takes a place in the history. If that grew without bound, the last
    // of the 10,001 undos would reach the Sneak and bring s3 back to {0, 0}; it has to stay at {1,
    // 0}.
    for (int i = 0; i < 10'000; ++i) field->removeRandomStocks(0);
    for (int i = 0; i < 10'001; ++i) field->undoLastMove();
    EXPECT_EQ(board(), ". s3");
}

// --- Anything at all

class RandomPlay : public Board {
protected:
    /// Gestures and contact operations, often several to a frame.
    void playRandomly(int actions, const std::function<void()>& restart) {
        for (int i = 0; i < actions && !HasFailure(); ++i) {
            if (i % 250 == 0) restart();
            act();
            for (int frames = std::array{0, 0, 0, 1, 1, 2, 5, 17}[pick(8)]; frames > 0; --frames) driver().frame();
            expectConsistent(*field);
            // Animations may overlap freely between these checks. The comparison of the screen
            // with the token list has to wait until they have run out.
            if (i % 50 == 49) {
                wait(1.5);
                expectTidy(*field);
                EXPECT_EQ(tokensOnScreen(), field->getNumberOfToken());
            }
        }
    }

    // The count must be above zero. All random choices draw from the one generator, so adding or
    // moving a call changes the whole game that follows.
    int pick(int count) { return static_cast<int>(_chance() % count); }

private:
    void act() {
        const Cell from{pick(field->columns()), pick(field->rows())};
        const Cell step = step::kAll[pick(4)];
        const int reach = std::array{0, 1, 1, 1, 2, 3}[pick(6)];
        const int kind = pick(100);
        // Below 20 the operation is set, tried and cleared again. From 20 to 24 it stays set, so
        // later gestures meet it, possibly after an undo or a reload.
        if (kind < 25) field->setOperationState(static_cast<Operation>(pick(24)));
        if (kind < 92) flick(from, from + Cell{step.x * reach, step.y * reach});
        if (kind < 20) field->setOperationState(Operation::None);

        switch (kind) {
            case 90:
            case 91: field->setOperationState(Operation::None); break;
            case 92: field->removeRandomStocks(3); break;
            case 93: field->removeCorners(); break;
            case 94: field->removeAllCompetitors(); break;
            case 95: field->delayUpcomingToken(); break;
            case 96: field->undoLastMove(); break;
            case 97: field->loadFromGameState(record()); break;
            case 98:
            case 99: field->addNewTokenAtGridPos(from, Token::create(1, TokenType{4 + pick(4)})); break;
            default: break;
        }
    }

    // The fixed seed makes a failure repeat on the next run.
    std::mt19937 _chance{1};
};

TEST_F(RandomPlay, TheBoardStaysConsistent) {
    score = 400;
    playRandomly(6000, [&] { lay("s1 s1 c1 s2 $1 / s2 + s1 . s2 / . c0 s2 - / s1 $3 n1 s1 / . s2 . s2"); });
    // The run would prove little if nearly every gesture were refused, so some of them must have
    // been reported.
    EXPECT_GT(reports.size(), 10U);
}

TEST_F(RandomPlay, ARecordOfExtremeNumbersPlaysOn) {
    const auto extreme = [&] { return std::array{INT_MIN, INT_MAX, INT_MAX, -1, 1, 48}[pick(6)]; };
    score = INT_MAX;
    for (const auto* rules : {&GameStategy::getMonopolStrategy(), &GameStategy::getTaxhavenStrategy()}) {
        play(*rules);
        playRandomly(1500, [&] {
            editRecord([&](GameState& state) {
                for (int* number : {&state.level, &state.tokensInLevel, &state.tokensTotal, &state.moneySpawnCounter,
                                    &state.nextValue}) {
                    *number = extreme();
                }
                for (int& number : state.stoneQueue) number = extreme();
                // The cells lie in one flat list of kIntsPerCell numbers each. The type is drawn
                // from a short list that favours -1 and 0, while the other numbers of a cell may
                // take the extreme values.
                for (std::size_t i = 0; i < state.cells.size(); ++i) {
                    const bool isType = i % GameState::kIntsPerCell == GameState::kCellType;
                    state.cells[i] = isType ? std::array{-1, -1, 0, 0, 0, 0, 1, 2, 4, 5, 6, 7}[pick(12)] : extreme();
                }
                state.nonProfitValue = state.lawsuitPressure = 1e38f;
            });
        });
    }
}

} // namespace

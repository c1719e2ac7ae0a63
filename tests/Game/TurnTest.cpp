/*
 * Plays out positions on a board and checks what the ends of moves, the supply of tokens and the
 * saved record make of them. Positions are written as text, with a dot for an empty cell and a
 * slash before the next row; `lay` sets one up and `board()` reads it back in the same notation.
 * The later tests draw from the supply without placing what comes, so the position stays as laid.
 * Random draws come from the process-wide `drand48` state, so exact sequences need `srand48`
 * first.
 */
#include <cstdlib>
#include <set>

#include "tests/Game/Board.h"

namespace {

// --- The end of a move

TEST_F(Board, AMoveEndsShortlyAfterItsAnimations) {
    lay("s1");
    flick({0, 0}, {1, 0});
    wait(0.23);
    EXPECT_EQ(endsOfMove, 0);
    EXPECT_FALSE(field->isAtRest());
    wait(0.06);
    EXPECT_EQ(endsOfMove, 1);
    EXPECT_TRUE(field->isAtRest());
}

TEST_F(Board, CompetitorsCostTheirValueFromTheirSecondTurnOn) {
    lay("c0 c1 c2 c3 n5");
    field->skipCompetitorCostOnce = true;
    passTurns(2); // A skipped turn is not their first.
    EXPECT_EQ(money, 0);
    // Costs are 0 + 1 + 2 + 3 = 6; the n5 adds nothing, and the c0 shows no label.
    passTurns();
    EXPECT_EQ(money, -6);
    wait(0.1);
    EXPECT_TRUE(sees("-3¶"));
    EXPECT_FALSE(sees("0¶"));

    field->skipCompetitorCostOnce = true;
    passTurns(2);
    EXPECT_EQ(money, -12);
}

// Three turns give four ends of move, because the cash running out adds one. The c1 is free at the
// first and costs 1 at the other three, hence -3.
TEST_F(Board, CashRunsOutAndEndsAFurtherMove) {
    lay("$2 c1");
    passTurns(2);
    EXPECT_EQ(board(), "$0 c1");
    passTurns();
    EXPECT_EQ(board(), ". c1");
    EXPECT_EQ(endsOfMove, 4);
    EXPECT_EQ(money, -3);
}

TEST_F(Board, CashAppearsAtEvery36thEndOfMove) {
    passTurns(35);
    EXPECT_EQ(board(), ".");
    passTurns();
    // The arrival of the cash causes a 37th end of move, which already takes the pile from 7 to 6.
    EXPECT_EQ(endsOfMove, 37);
    EXPECT_EQ(field->count(TokenType::Cash, 6), 1) << "a pile of 7, one end of move old";
}

TEST_F(Board, CashIsWorthLessTheLongerItSearchesForACell) {
    std::set<int> values;
    for (int attempt = 0; attempt < 100; ++attempt) {
        lay("");
        field->spawnRandomTokens(18);
        editRecord([](GameState& state) { state.moneySpawnCounter = 35; });
        passTurns();
        // Adding 1 undoes the end of move that follows the arrival; 0 records an attempt in which
        // no cash found a cell.
        values.insert(field->getNumberOfToken() > 18 ? field->getTokenAtIndex(18)->getValue() + 1 : 0);
    }
    EXPECT_EQ(values, (std::set{0, 3, 4, 5, 6, 7}));
}

TEST_F(Board, CompetitorsGrowFromAScoreOf100UnlessFrozen) {
    lay("c2 c2 n2");
    score = 99;
    passTurns(3);
    score = 100;
    passTurns(7);
    field->runOperation(Operation::Freeze, {1, 0}, {1, 0});
    // Reloading here puts the freeze and the growth count through the record: 7 turns before it
    // and 13 after make 20 at a score of 100.
    field->loadFromGameState(record());

    passTurns(12);
    EXPECT_EQ(board(), "c2 c2 n2");
    EXPECT_TRUE(sees("stone_rings.png"));
    passTurns();
    EXPECT_EQ(board(), "c3 c2 n2");
    EXPECT_FALSE(sees("stone_rings.png"));

    passTurns(2);
    EXPECT_TRUE(sees("stone_rings.png"));
    field->runOperation(Operation::Takeover, {0, 0}, {0, 0});
    EXPECT_FALSE(sees("stone_rings.png"));
}

// --- The supply

class Supply : public Board {
protected:
    std::string draw(int count) {
        std::string tokens;
        for (int i = 0; i < count; ++i) {
            field->generateNewNextToken();
            tokens += (i > 0 ? " " : "") + announced;
        }
        return tokens;
    }
};

TEST_F(Supply, ASeedReplaysTheSameTokens) {
    score = 400;
    // Seeding comes before `lay`, so that anything drawn while setting up is repeatable too. One
    // random call more or less shifts the whole sequence.
    srand48(7);
    lay("s9");
    EXPECT_EQ(draw(64),
              "s2 + s2 s2 s1 s2 s2 s2 s1 s1 s1 s2 c0 s1 c0 s2 s2 s1 c0 s2 s1 s2 s1 c0 c0 s1 s1 c0 c0 s1 s1 +2 "
              "c0 s2 s1 s1 s2 s1 c0 s1 s1 s1 c0 - s1 s2 s2 + c0 s2 s1 s1 c0 s1 c0 s1 s1 -2 s1 s2 s1 s1 c0 c1");
    // Long after the level table has run out.
    draw(2904);
    EXPECT_EQ(draw(32),
              "c3 s2 s1 n8 c0 c1 s2 s1 c3 s2 s1 - c2 s1 c1 s1 s2 c0 c1 c0 + s2 s1 +2 c3 s1 s1 c2 c2 c1 s2 s2");
}

TEST_F(Supply, ScoreAndPermissionsDecideWhichKindsCome) {
    const struct {
        int score, permissions;
        const char* kinds;
    } cases[] = {
        {5, permission::kAll, "s"},
        {6, permission::kAll, "cs"},
        {300, permission::kAll, "cs"},
        {301, permission::kAll, "+-cs"},
        {301, permission::kAll & ~permission::kCompetitors, "+-s"},
        {301, permission::kAll & ~permission::kLawsuits, "cs"},
    };
    for (const auto& c : cases) {
        score = c.score;
        field->setPermissions(c.permissions);
        std::set<char> kinds;
        for (int i = 0; i < 600; ++i) {
            // A new position every 100 draws keeps the n tokens out of the set, as their rhythm
            // starts later than that.
            if (i % 100 == 0) lay("");
            kinds.insert(draw(1).front());
        }
        EXPECT_EQ(std::string(kinds.begin(), kinds.end()), c.kinds) << c.score << ", permissions " << c.permissions;
    }
}

// Positions count from 0. Arrivals are 30 draws apart up to a score of 1000 and 45 above it, so
// 136 and 181 are followed by 226, past the 220 drawn. With s3 as best stock the limit is n2,
// whatever the c9 says; without a stock the value is -1.
TEST_F(Supply, NonProfitsComeInARhythmAndStayBelowTheBestStock) {
    const struct {
        int score;
        const char *position, *arrivals;
    } cases[] = {
        {1000, "s9", "121:n2 151:n3 181:n3 211:n4 "},
        {1001, "s9", "136:n2 181:n3 "},
        {1001, "s3 c9", "136:n2 181:n2 "},
        {1001, "", "136:n-1 181:n-1 "},
    };
    for (const auto& c : cases) {
        score = c.score;
        lay(c.position);
        std::string arrivals;
        for (int i = 0; i < 220; ++i) {
            if (draw(1).front() == 'n') arrivals += std::to_string(i) + ":" + announced + " ";
        }
        EXPECT_EQ(arrivals, c.arrivals);
    }
}

TEST_F(Supply, EachModePlaysThroughItsLevelsAndRepeatsTheLastFive) {
    const struct {
        const GameStategy& rules;
        int levels;
    } cases[] = {
        {GameStategy::getClassicStrategy(), 33},
        {GameStategy::getMonopolStrategy(), 49},
        {GameStategy::getTaxhavenStrategy(), 21},
    };
    for (const auto& c : cases) {
        play(c.rules);
        // A level lasts 25 draws. Classic is at level 32 after 825, and the next draw goes back to
        // 28, the first of the last five.
        draw(25 * c.levels);
        EXPECT_EQ(record().level, c.levels - 1);
        draw(1);
        EXPECT_EQ(record().level, c.levels - 5);

        // A level far past the table must also lead back into the last five, once the draws left
        // in the current level are used up.
        editRecord([](GameState& state) { state.level = 1000; });
        draw(25);
        EXPECT_EQ(record().level, c.levels - 5);
    }
}

TEST_F(Supply, ADelayedOrDisplacedTokenComesNextAndIsNoDraw) {
    lay("$3");
    editRecord([](GameState& state) { state.nextValue = 9; });
    field->delayUpcomingToken();
    EXPECT_NE(announced, "s9");
    EXPECT_EQ(draw(1), "s9");

    field->runOperation(Operation::Copy, {0, 0}, {0, 0});
    EXPECT_EQ(announced, "$3");
    // The copied $3 pushed the waiting s9 aside, so it comes back here, and neither return raises
    // `tokensTotal`.
    EXPECT_EQ(draw(1), "s9");
    EXPECT_EQ(record().tokensTotal, 1);
}

// --- The record

TEST_F(Supply, AGameGoesOnFromItsRecordAsItWouldHave) {
    score = 400;
    lay("s9 . c2 / + n4 $7");
    draw(160);
    passTurns(3);
    const auto saved = record();
    // Each cell takes five numbers, row by row: s9 is 0, 1, 9, -1, 0, the empty cell is five times
    // -1, and c2 is 1, 1, 2, -1, 3.
    EXPECT_EQ(std::vector(saved.cells.begin(), saved.cells.begin() + 15),
              (std::vector{0, 1, 9, -1, 0, -1, -1, -1, -1, -1, 1, 1, 2, -1, 3}));
    srand48(1);
    const auto future = draw(60);

    play(GameStategy::getClassicStrategy());
    field->loadFromGameState(saved);
    EXPECT_EQ(board(), "s9 . c2 / + n4 $4");
    EXPECT_EQ(record(), saved);
    // The same seed as before the reload makes both futures comparable, whatever was drawn in
    // between.
    srand48(1);
    EXPECT_EQ(draw(60), future);
}

TEST_F(Board, WhatDoesNotFitInARecordIsSkipped) {
    play(GameStategy::getGlobalPlayerStrategy());
    lay("s1 . . . . s2 / . / . / . / s3 s4");
    auto state = record();
    // The last cell is now one number short, and the queue, read in pairs, ends in a 7 without a
    // partner.
    state.cells.pop_back();
    state.stoneQueue = {9, 1, 3, 2, 7};

    play(GameStategy::getClassicStrategy());
    field->loadFromGameState(state);
    // Cells keep their index, not their row: s2 at 5 moves from the end of a row of six to the
    // start of the second row of five. s3 at 24 takes the last of 25 cells, and s4 at 25 is
    // dropped.
    EXPECT_EQ(board(), "s1 / s2 / . / . / . . . . s3");
    EXPECT_EQ(record().stoneQueue, (std::vector{3, 2, 9, 1}));
}

} // namespace

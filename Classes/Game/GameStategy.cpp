/*
 * Builds the rules of the four game modes as one shared object each, made on first request and
 * never freed, so a reference to it holds until the program ends. The constructor starts from the
 * member defaults and the default levels, then changes what its type needs. Two modes are finished
 * by helper functions instead: Monopol gets its levels there, and Global Player its board size and
 * starting money. Callers receive const references and share the same object.
 */
#include "Game/GameStategy.h"

namespace {

// One level to a line.
// clang-format off
GameStategy::StoneLevels defaultLevels() {
    // Rows may differ in length: the first brings five competitors of value 0, the third brings
    // seven, two of them of value 1. Classic and Global Player both play these rows, so a change
    // here reaches both.
    return {
        {0, 0, 0, 0, 0},
        {0, 0, 0, 0, 0, 0},
        {1, 0, 0, 0, 0, 0, 1},
        {0, 0, 0, 1, 0, 1, 1, 0},
        {1, 1, 0, 0, 0, 1, 0, 0, 1},
        {1, 1, 1, 0, 0, 1, 2, 0, 0},
        {1, 0, 0, 1, 3, 1, 2, 0, 1},
        {1, 0, 1, 1, 0, 2, 2, 1, 0, 0},
        {1, 0, 2, 2, 1, 0, 1, 0, 2, 0},
        {1, 2, 1, 0, 0, 2, 1, 2, 2, 1},
        {1, 0, 1, 2, 1, 0, 1, 2, 1, 1},
        {1, 2, 2, 2, 1, 0, 2, 2, 0, 1},
        {1, 3, 2, 0, 1, 2, 1, 1, 2},
        {2, 1, 0, 3, 0, 2, 3, 2, 2, 1},
        {2, 1, 2, 1, 2, 0, 1, 1, 1, 1},
        {1, 1, 1, 2, 1, 3, 1, 2, 1, 0},
        {1, 2, 3, 1, 0, 1, 2, 2, 1, 0},
        {2, 0, 1, 1, 2, 3, 0, 1, 2, 1},
        {2, 2, 0, 0, 2, 3, 2, 1, 1},
        {2, 3, 1, 2, 1, 1, 2, 0, 1, 3},
        {1, 1, 3, 2, 2, 0, 2, 1, 2},
        {1, 2, 0, 2, 1, 2, 2, 0, 3},
        {1, 2, 2, 0, 1, 1, 2, 2, 1},
        {2, 1, 0, 2, 4, 2, 3, 2, 0, 1},
        {1, 2, 3, 0, 2, 2, 3, 1, 1, 1},
        {1, 2, 4, 1, 2, 2, 1, 1, 1},
        {2, 1, 1, 1, 4, 1, 3, 1, 2, 1},
        {1, 2, 3, 0, 2, 2, 3, 1, 1, 1},
        {2, 1, 0, 2, 3, 2, 3, 2, 0, 1},
        {1, 2, 3, 0, 2, 2, 3, 0, 1, 1},
        {1, 2, 4, 1, 2, 2, 1, 1, 1},
        {2, 1, 0, 1, 4, 1, 3, 2, 2, 1},
        {1, 2, 3, 2, 2, 2, 3, 1, 1, 1},
    };
}

// Harder from the start than the default rows: the first level has nine competitors, three of them
// of value 1. The highest value in all three tables is 4. GameState.cpp reads that maximum to
// judge a competitor kept aside in a saved game, so a value above 5 would widen its check.
GameStategy::StoneLevels taxhavenLevels() {
    return {
        {0, 0, 0, 0, 0, 1, 1, 0, 1},
        {1, 1, 0, 1, 0, 1, 0, 1},
        {1, 1, 2, 1, 1, 0, 2, 1, 0, 0},
        {1, 2, 2, 1, 2, 2, 2, 0, 1, 1, 1},
        {1, 2, 3, 1, 0, 3, 2, 2, 1, 1, 2},
        {1, 2, 3, 3, 0, 2, 1, 1, 1, 2, 0},
        {1, 2, 2, 1, 3, 1, 1, 2, 0, 2, 2},
        {1, 2, 3, 1, 1, 4, 1, 2, 2, 1, 1},
        {1, 2, 3, 4, 2, 1, 0, 1, 0, 1, 3},
        {1, 2, 3, 2, 1, 4, 1, 0, 1, 1, 1},
        {1, 0, 1, 2, 1, 3, 2, 2, 0, 2, 2},
        {1, 2, 2, 3, 2, 3, 2, 0, 1, 1, 3},
        {1, 3, 1, 2, 0, 4, 2, 2, 0, 1, 1},
        {2, 1, 1, 4, 0, 0, 3, 2, 1, 2, 2},
        {2, 1, 2, 1, 4, 0, 3, 2, 0, 1, 1},
        {1, 1, 1, 2, 0, 2, 2, 1, 1, 2, 2},
        {1, 2, 3, 1, 1, 1, 3, 3, 1, 1, 1, 1},
        {2, 0, 0, 1, 1, 2, 3, 3, 0, 2, 2},
        {2, 2, 3, 0, 0, 2, 4, 3, 0, 1, 2},
        {2, 3, 0, 3, 2, 1, 1, 0, 1, 3, 2},
        {1, 1, 1, 2, 2, 1, 1, 1, 1, 2, 1},
    };
}

GameStategy::StoneLevels monopolLevels() {
    return {
        {0, 0, 0},
        {0, 1, 0},
        {1, 0, 0},
        {1, 1, 0},
        {0, 0, 0, 0},
        {1, 0, 0, 1},
        {0, 1, 0, 2},
        {0, 0, 1, 1},
        {1, 1, 0, 1},
        {0, 1, 1, 2},
        {1, 0, 1, 0},
        {1, 1, 1, 0},
        {0, 0, 2, 1},
        {0, 1, 2, 1},
        {1, 1, 2, 1},
        {1, 2, 2, 0},
        {2, 2, 1, 1, 2},
        {0, 1, 2, 1, 1},
        {0, 1, 1, 0},
        {0, 1, 3, 0},
        {0, 2, 2, 2, 1},
        {0, 1, 1, 2, 1},
        {1, 0, 1, 0, 1},
        {1, 1, 2, 0},
        {0, 0, 2, 3},
        {0, 1, 2, 1, 4},
        {1, 1, 2, 3, 1, 2},
        {1, 2, 2, 0},
        {2, 2, 1, 1},
        {0, 1, 2, 1},
        {0, 0, 0, 0, 1, 2, 2},
        {0, 1, 3, 0},
        {0, 2, 1, 1, 1},
        {1, 2, 0, 2, 1, 3},
        {1, 2, 1, 2, 2, 1},
        {2, 1, 0, 2, 2, 0, 1},
        {1, 2, 2, 3, 1, 1, 1},
        {1, 2, 4, 1, 1, 1},
        {2, 4, 1, 3, 2, 2, 1},
        {1, 2, 3, 0, 3, 1, 1, 1},
        {2, 1, 3, 2, 3, 2, 0, 1},
        {1, 2, 2, 2, 3, 0, 1, 1},
        {1, 2, 3, 0, 2, 2, 3, 1, 1, 1},
        {1, 2, 4, 1, 2, 2, 1, 1, 1},
        {2, 1, 1, 1, 4, 1, 3, 2, 2, 1},
        {1, 2, 3, 0, 2, 2, 3, 1, 1, 1},
        {2, 1, 0, 2, 3, 2, 3, 2, 0, 1},
        {1, 2, 3, 0, 2, 2, 3, 0, 1, 1},
        {1, 2, 4, 1, 2, 2, 1, 1, 1},
    };
}
// clang-format on

GameStategy monopolRules() {
    // The constructor gives Monopol its move cost and fusion reward but leaves the default levels
    // in place, so the levels have to be replaced here.
    GameStategy rules(StategyType::Monopol);
    rules.stoneLevels = monopolLevels();
    return rules;
}

// Classic costs, rewards and levels on 36 cells instead of 25, with 20 money at the start instead
// of 10. A side above `kMaxSide` in GameState.cpp, which is 16, would make `isPlayable` refuse the
// mode's saved games.
GameStategy globalPlayerRules() {
    GameStategy rules(StategyType::Classic);
    rules.width = 6;
    rules.height = 6;
    rules.startMoney = 20;
    return rules;
}

} // namespace

const GameStategy& GameStategy::getClassicStrategy() {
    static const auto* instance = new GameStategy(StategyType::Classic);
    return *instance;
}

const GameStategy& GameStategy::getMonopolStrategy() {
    static const auto* instance = new GameStategy(monopolRules());
    return *instance;
}

const GameStategy& GameStategy::getTaxhavenStrategy() {
    static const auto* instance = new GameStategy(StategyType::Taxhaven);
    return *instance;
}

const GameStategy& GameStategy::getGlobalPlayerStrategy() {
    static const auto* instance = new GameStategy(globalPlayerRules());
    return *instance;
}

// Fusing two stocks of value 3 pays 4 in Classic and Taxhaven, which keep the default reward, but
// 3 in Monopol.
GameStategy::GameStategy(StategyType type) : stoneLevels(defaultLevels()) {
    // With no default case, a compiler can warn about a new type that has no branch here.
    switch (type) {
        case StategyType::Classic: break;
        case StategyType::Monopol:
            moveCost = MoveCost::TokenValue;
            fusionReward = FusionReward::Value;
            break;
        case StategyType::Taxhaven:
            moveCost = MoveCost::Free;
            stoneLevels = taxhavenLevels();
            break;
    }
}

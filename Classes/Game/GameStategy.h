#pragma once

#include <vector>

enum class StategyType { Monopol, Classic, Taxhaven };

/// The rules of one game mode.
class GameStategy {
public:
    /// What a move to an empty cell costs.
    enum class MoveCost { Free, One, TokenValue };
    /// What the fusion of two stocks pays, by the value of either.
    enum class FusionReward { Value, ValuePlusOne, TwiceValue };
    /// For each level, the values of the competitors that arrive in it.
    using StoneLevels = std::vector<std::vector<int>>;

    static const GameStategy& getClassicStrategy();
    static const GameStategy& getMonopolStrategy();
    static const GameStategy& getTaxhavenStrategy();
    static const GameStategy& getGlobalPlayerStrategy();

    explicit GameStategy(StategyType type);

    int width = 5;
    int height = 5;
    StoneLevels stoneLevels;
    /// A lawsuit may be drawn while the board's lawsuit pressure is at least 1 below this.
    int lawsuitCap = 2;
    MoveCost moveCost = MoveCost::One;
    FusionReward fusionReward = FusionReward::ValuePlusOne;
    /// In next tokens drawn.
    int levelLength = 25;
    int startMoney = 10;
};

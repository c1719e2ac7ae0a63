#pragma once

#include <array>
#include <functional>
#include <string>

#include "Game/Cell.h"
#include "Game/GameState.h"
#include "services/Modes.h"
#include "tests/support/Stage.h"

class GameField;
class GameHeader;

/// A game in progress, from which a test starts. No competitor is due for the first 25 tokens.
struct Position {
    /// As in BoardNotation.h.
    std::string board{};
    /// At 20 or less a game takes the roster's contacts instead of these.
    int score = 50;
    int money = 50;
    std::array<int, 3> contacts{0, -1, -1};
    std::array<int, 3> cooldowns{};
    std::string next = "s1";
    int rescuePackagesUsed = 0;
    bool contactUsed = false;
    /// The ends of move since cash last appeared.
    int moneySpawnCounter = 0;
    int side = 5;

    GameState toState() const;
};

/// Plays the game that is on screen, however it came there, by touches, and reads what the player reads.
class GameScreen : public Stage {
protected:
    /// Longer than any move takes to end, with the further end that cash brings.
    static constexpr double kMoveSeconds = 0.6;
    /// Long enough for an overlay to come or go.
    static constexpr double kOverlaySeconds = 0.6;
    /// From the tap that sells a company until the game-over view takes taps.
    static constexpr double kSaleSeconds = 14.5;

    /// Launches the game for a player who has seen every tip.
    void launchWithoutTips();
    static void save(const Position& position, const std::string& mode = mode::kClassic);
    static void save(const GameState& state, const std::string& mode = mode::kClassic);
    /// Shows the mode's scene, with its saved game if there is one.
    void open(const std::string& mode = mode::kClassic);
    /// Saves the position, and opens it.
    void play(const Position& position, const std::string& mode = mode::kClassic);

    // Each of these waits for what it has set off.
    void swipe(Cell from, Cell to);
    /// Moves the token in the middle of an otherwise empty board outwards in a spiral, for up to 24 moves, and calls
    /// `beforeEach` before each of them.
    void wander(int moves, const std::function<void(int move)>& beforeEach = {});
    void tapCell(Cell cell);
    /// Touches a cell for longer than its highlight takes to light up, and lets go.
    void hold(Cell cell);
    void tapSlot(int slot);
    /// Taps a text or a picture, and waits for an overlay to come or go.
    void choose(const std::string& name);
    void pause() { choose("assets/menuUI/pauseButton.png"); }
    void pressBack();

    /// A swipe whose move is still under way.
    void flick(Cell from, Cell to);
    /// The stage's drags, and a swipe that runs on from the middle of the board's top row.
    std::vector<Drag> dragsAcrossTheGame();
    static engine::Vec2 placeOf(Cell cell);
    static engine::Vec2 placeOfSlot(int slot);

    /// As in BoardNotation.h.
    static std::string board();
    // What the header shows.
    static int score();
    static int money();
    static std::string nextToken();
    /// "swap 10" for a contact and its price, "clock 3" for a cooldown, or "EMPTY".
    static std::string slot(int index);

    static GameField& field();
    static GameHeader& header();
};

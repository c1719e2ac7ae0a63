#pragma once

#include <map>
#include <string>

#include "tools/bot/Sketch.h"
#include "tools/drive/Driver.h"

class Contact;
class GameHeader;
class SceneGame;

namespace bot {

/// What one game came to.
struct Result {
    int score = 0;
    int moves = 0;
    int calls = 0;
    int marketValue = 0;
    int peakMoney = 0;
    int moneyEarned = 0;
    int competitorsRemoved = 0;
    int nonProfitsRemoved = 0;
    /// The most that were on the board at once.
    int nonProfitsAtOnce = 0;
    /// The same for the stocks of each value.
    std::map<int, int> stocksAtOnce;
    bool wentBankrupt = false;
};

/// How a player goes about a game, beyond the moves it picks.
struct Style {
    /// Calls each contact at every chance, worth its price or not.
    bool eager = false;
    /// Goes back to the menu after this many moves and calls, also from a bankruptcy, and then on with the saved game
    /// and the chances it had. 0 stays.
    int leaveEvery = 0;
};

/// Plays one game on the screen, by touches, with the contacts that are active in the roster.
class Player {
public:
    /// Shows a new game of `mode`.
    Player(drive::Driver& driver, const std::string& mode, Style style);

    /// Throws `std::runtime_error` when the game does not follow a touch, or does not end.
    Result play();

private:
    bool callContact();
    void call(const Contact& contact, engine::Vec2 icon, Gesture target);
    bool move();
    void swipe(Gesture gesture);
    void settle();
    /// Shows the game of the mode, saved or new.
    void openGame();
    void leaveAndReturn();
    void takeNotes();
    void finish();

    bool isBankrupt() const;
    int money() const;
    engine::Vec2 placeOf(Cell cell) const;

    drive::Driver& _driver;
    std::string _mode;
    Style _style;
    SceneGame* _game = nullptr;
    GameField* _field = nullptr;
    GameHeader* _header = nullptr;
    Result _result;
};

} // namespace bot

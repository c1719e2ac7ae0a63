#pragma once

#include <string>

#include "tests/support/GameScreen.h"

namespace bench {

/// Plays the game with picture and sound, and times every frame together with the input that came before it.
/// Throws `std::runtime_error` when the game is not where it should be, so that no wrong screen is measured.
class Player {
public:
    /// Launches the game on an empty writable folder, and draws its first frame.
    explicit Player(const std::string& dataFolder);

    /// Watches the intro to its end.
    void reachMenu();
    /// Goes on with this saved game: through intro and menu the first time, and straight from the game after that.
    void reachGame(const Position& position);

    /// Returns its milliseconds.
    double frame();
    void wait(double seconds);
    /// Ends with the finger lifted, and no frame after that.
    void swipe(Cell from, Cell to);
    /// Taps a text or a picture.
    void tapOn(const std::string& name);

    /// The milliseconds of the slowest frame since the last call.
    double takeSlowestFrame() { return std::exchange(_slowestFrame, 0); }
    int drawCalls() const { return _driver.drawCalls(); }

    static GameField& field();
    /// The box of the topmost text or picture with this name.
    static engine::Rect find(const std::string& name);

private:
    void touch(void (drive::Driver::*event)(engine::Vec2), engine::Vec2 place);

    drive::Driver _driver;
    double _inputMilliseconds = 0;
    double _slowestFrame = 0;
};

void require(bool condition, const std::string& what);

} // namespace bench

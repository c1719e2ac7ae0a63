#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/draw/Image.h"
#include "engine/platform/Runtime.h"

namespace drive {

struct Options {
    std::string dataFolder;
    engine::Size size{1080, 1920};
    /// 0 stands for a phone about five inches tall.
    int dotsPerInch = 0;
    std::string language = "en";
    /// The time of day at launch, and so the random seed.
    double clock = 1'700'000'000;
    bool draw = true;
    bool recordAudio = false;
};

/// A label's text or a sprite's name, and where it is on the screen.
struct Item {
    std::string name;
    engine::Rect box;
};

/// What a player sees, in drawing order.
struct Look {
    std::string scene;
    std::vector<Item> texts;
    std::vector<Item> sprites;
};

/// Runs an application off screen on a simulated clock, and enters it only as a player does. One to a process.
class Driver {
public:
    /// Launches the application and runs no frame yet. Throws `std::runtime_error` when it does not start.
    Driver(std::unique_ptr<engine::Application> application, const Options& options);

    void frame();
    void wait(double seconds);

    // One event, and no frame.
    void down(engine::Vec2 place);
    void move(engine::Vec2 place);
    void up(engine::Vec2 place);

    // Each of these ends with a frame.
    void tap(engine::Vec2 place);
    void swipe(engine::Vec2 from, engine::Vec2 to, double seconds);
    void back();
    /// A line break is the enter key.
    void type(const std::string& text);
    void backspace();

    void background() { _runtime.enterBackground(); }
    void foreground() { _runtime.enterForeground(); }

    engine::Image shot();
    static Look look();
    /// Everything heard since the launch, left and right in turn.
    const std::vector<std::int16_t>& recording() const { return _recording; }
    long frames() const { return _frames; }
    /// How many frames have been put on the screen. A frame that would show nothing new is not, nor is a `shot`.
    long presented() const { return _presented; }
    /// Of the last frame drawn, by a frame or by `shot`.
    static int drawCalls();
    /// Whether the application has ended itself.
    static bool hasEnded();

private:
    void draw();

    Options _options;
    engine::Runtime _runtime;
    std::vector<std::int16_t> _recording;
    long _frames = 0;
    long _presented = 0;
};

} // namespace drive

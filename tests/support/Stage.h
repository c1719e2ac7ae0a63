#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "engine/draw/Image.h"
#include "engine/scene/Node.h"
#include "tools/drive/Driver.h"

/// The base of every fixture: an empty writable folder, and the means to run an application in it and to play it.
/// The managers live as long as the process, so each test needs a process of its own, which CTest gives it.
class Stage : public ::testing::Test {
protected:
    Stage();
    ~Stage() override;

    /// 540 x 960, and nothing drawn but for `shot`. Change it before the launch.
    drive::Options options;

    /// Starts the engine alone, with an empty scene.
    void launchEngine();
    /// Starts the game as a player would, and runs its first frame.
    void launchGame();
    /// Puts `scene` on stage, or else an empty one, and returns it.
    engine::Scene* show(engine::Scene* scene = nullptr);
    /// Runs `life` in a child process on the same writable folder, as an earlier launch. Only before this one's.
    void inEarlierProcess(const std::function<void()>& life);
    /// The same, but the process is killed once `life` has run: nothing is closed, sent to the background or saved on
    /// the way out.
    void inKilledProcess(const std::function<void()>& life);

    drive::Driver& driver() { return *_driver; }
    void wait(double seconds) { _driver->wait(seconds); }
    /// How many of the frames of the next seconds reach the screen; counts only where the options draw.
    long presentedIn(double seconds) {
        const long before = _driver->presented();
        wait(seconds);
        return _driver->presented() - before;
    }
    void tap(engine::Vec2 place) { _driver->tap(place); }

    /// The class of the screen that is shown, as "SceneMenu".
    static std::string screen() { return drive::Driver::look().scene; }
    /// The box of the topmost visible label with exactly this text, or sprite with this name.
    static std::optional<engine::Rect> find(const std::string& name);
    static bool sees(const std::string& name) { return find(name).has_value(); }
    /// Taps the middle of what `find` finds, and fails the test when that is nothing.
    void tapOn(const std::string& name);

    /// A way for the finger to end on a place without tapping it, or to set out from it.
    struct Drag {
        std::string what;
        std::function<void(engine::Vec2)> endOn;
        /// The same way, the other way round.
        std::function<void(engine::Vec2)> setOutFrom;
    };
    /// A swipe of 0.3 of the width in 0.4 s from the side nearer the middle, one as long up from below, and a finger
    /// that goes as far down and comes back. Near the bottom of the screen the last two come from above.
    std::vector<Drag> drags();

    /// The colour on the screen at a place in the view.
    engine::Color colorAt(engine::Vec2 place);
    /// How many pixels of the last frame drawn differ by more than rounding from the scene that the director shows,
    /// drawn directly into a target, without the pictures that some nodes keep. A target and the window may
    /// rasterize a speck of a particle apart.
    static int pixelsApartFromTheSceneDrawnDirectly();
    /// The root mean square, from 0 to 1, of what is heard over the next seconds. Needs `options.recordAudio`.
    double loudness(double seconds);

    /// A file in the writable folder.
    std::string path(const std::string& name) const;
    std::string readFile(const std::string& name) const;
    void writeFile(const std::string& name, const std::string& bytes) const;

private:
    void launch(std::unique_ptr<engine::Application> application);
    /// Returns how the child ended, as `waitpid` tells it.
    int inChildProcess(const std::function<void()>& life, bool killed);

    std::unique_ptr<drive::Driver> _driver;
};

/// Collects what is logged while it exists.
class LogCapture {
public:
    LogCapture() { ::testing::internal::CaptureStderr(); }
    ~LogCapture() { text(); }

    /// Ends the capture.
    const std::string& text();

private:
    std::optional<std::string> _text;
};

/// From the top left, as `Image::colorAt`.
inline int alphaAt(const engine::Image& image, int x, int y) { return image.pixels.at(4 * (y * image.width + x) + 3); }

namespace engine {
void PrintTo(const Color& color, std::ostream* out);
void PrintTo(const Rect& rect, std::ostream* out);
} // namespace engine

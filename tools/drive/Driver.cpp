/*
 * Runs an application frame by frame on a simulated clock, in an offscreen window. Time moves on
 * in frame() alone, by a sixtieth of a second, and wait(), tap(), swipe() and the key methods all
 * go through it, so the same calls take the same simulated time on any machine. Touches enter
 * through the runtime's input, and look() reads the scene tree back as what can be seen. Clock,
 * device, director and audio are shared by the whole process, so a second driver would work on the
 * same state.
 */
#include "tools/drive/Driver.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <stdexcept>
#include <typeinfo>

#include <cxxabi.h>

#include "engine/audio/Audio.h"
#include "engine/core/Clock.h"
#include "engine/draw/ClipNode.h"
#include "engine/draw/Label.h"
#include "engine/draw/Renderer.h"
#include "engine/draw/Sprite.h"
#include "engine/platform/Window.h"
#include "engine/scene/Director.h"

using namespace engine;

namespace drive {
namespace {

constexpr int kFramesPerSecond = 60;

// Rounds to the nearest frame: 0.01 seconds are 0.6 frames and give 1, 0.005 seconds give none.
long framesIn(double seconds) { return std::lround(seconds * kFramesPerSecond); }

std::string classOf(const Node& node) {
    // The demangled name comes from malloc, so it has to go back through free.
    const std::unique_ptr<char, decltype(&std::free)> name(
        abi::__cxa_demangle(typeid(node).name(), nullptr, nullptr, nullptr), std::free);
    return name.get();
}

// A box that only touches the edge of the screen or of a clip is not examined pixel by pixel: an
// overlap of the boxes is enough, and nodes drawn on top are not considered.
bool isSeen(const Node& node) {
    const Rect box = node.worldBox();
    if (box.width <= 0 || box.height <= 0 || !box.overlaps({0, 0, visibleSize().width, visibleSize().height})) {
        return false;
    }
    bool lendsOpacity = true;
    for (const Node* link = &node; link; link = link->parent()) {
        // The node's own opacity counts in any case. An ancestor's counts only while every link
        // from the parent up to it cascades, so one that does not also shuts out those above it.
        // Visibility and clips count all the way up.
        lendsOpacity = link == &node || (lendsOpacity && link->cascadesOpacity());
        if (!link->isVisible() || (lendsOpacity && link->opacity() == 0)) return false;
        const auto* clip = dynamic_cast<const ClipNode*>(link);
        if (clip && !box.overlaps(clip->worldTransform().apply(clip->stencil()))) return false;
    }
    return true;
}

// Texts and sprites go to separate lists, each in stacking order, so the order between a text and
// a sprite is not kept.
void addSeen(Node& root, Look& look) {
    for (const auto& node : stackingOrder(root)) {
        const auto* label = dynamic_cast<const Label*>(node.get());
        const auto* sprite = dynamic_cast<const Sprite*>(node.get());
        if (label && !label->getString().empty() && isSeen(*label)) {
            look.texts.push_back({label->getString(), label->worldBox()});
        } else if (sprite && isSeen(*sprite)) {
            look.sprites.push_back({sprite->name(), sprite->worldBox()});
        }
    }
}

} // namespace

Driver::Driver(std::unique_ptr<Application> application, const Options& options)
    : _options(options), _runtime(std::move(application)) {
    Clock::simulate(options.clock);
    Device::current() = {.viewSize = options.size, .dotsPerInch = options.dotsPerInch, .language = options.language};
    if (!Runtime::prepareFolders(options.dataFolder)) throw std::runtime_error("no assets or no writable folder");
    if (options.recordAudio) Audio::shared().open(Audio::Output::Memory);

    Director::shared().setWindow(Window::openOffscreen(_runtime.application().surfaceFormat()));
    // The order matters: launch() is not tried without a window.
    if (!Director::shared().window() || !_runtime.launch()) throw std::runtime_error("the application did not launch");
}

void Driver::frame() {
    if (hasEnded()) return;

    // Comes before the update, which thus sees the time of the new frame.
    Clock::advance(1.0 / kFramesPerSecond);
    if (_runtime.update(kEveryFrame)) {
        ++_frames;
        if (_options.draw) draw();
    }
    if (_options.recordAudio) {
        // Samples of all channels for one frame. At a rate of 48,000 with two channels it would be
        // 48,000 / 60 * 2 = 1,600. Sound is rendered even when the update returns false, so the
        // recording keeps step with the clock.
        constexpr int kSamples = Audio::kSampleRate / kFramesPerSecond * Audio::kChannels;
        _recording.resize(_recording.size() + kSamples);
        Audio::shared().render(std::span(_recording).last(kSamples));
    }
}

void Driver::draw() {
    if (!Director::shared().draw()) return;
    Director::shared().window()->present();
    ++_presented;
}

void Driver::wait(double seconds) {
    // Stops early once the application has ended. Half a second is 30 frames.
    for (long left = framesIn(seconds); left > 0 && !hasEnded(); --left) frame();
}

void Driver::down(Vec2 place) { _runtime.input().touchBegan(place); }

void Driver::move(Vec2 place) { _runtime.input().touchMoved(place); }

void Driver::up(Vec2 place) { _runtime.input().touchEnded(place); }

void Driver::tap(Vec2 place) {
    down(place);
    // Keeps the finger down for one update before it lifts.
    frame();
    up(place);
    frame();
}

void Driver::swipe(Vec2 from, Vec2 to, double seconds) {
    down(from);
    const long steps = framesIn(seconds);
    // Half a second gives 30 moves, the last exactly at `to`, and a 31st frame follows the lift. A
    // time that rounds to no frame sends no move at all, and nothing is divided by zero.
    for (long step = 1; step <= steps; ++step) {
        move(from + (to - from) * (static_cast<float>(step) / static_cast<float>(steps)));
        frame();
    }
    up(to);
    frame();
}

void Driver::back() {
    InputRouter::keyPressed(Key::Back);
    InputRouter::keyReleased(Key::Back);
    frame();
}

void Driver::type(const std::string& text) {
    InputRouter::text(text);
    frame();
}

void Driver::backspace() {
    InputRouter::backspace();
    frame();
}

Image Driver::shot() {
    // Also when the frame was not drawn, or the game runs without drawing.
    Director::redraw();
    // Asks the director directly rather than the driver's draw(), so the picture is neither
    // presented nor counted.
    Director::shared().draw();
    return Renderer::shared().readFrame();
}

int Driver::drawCalls() { return Renderer::shared().drawCalls(); }

Look Driver::look() {
    Look look;
    if (Scene* scene = Director::shared().scene()) {
        // The first child names the scene, and the scene itself does so only when it is empty.
        // With no scene at all the name stays empty.
        look.scene = classOf(scene->children().empty() ? *scene : *scene->children().front());
        addSeen(*scene, look);
    }
    if (Node* banners = Director::shared().notificationNode()) addSeen(*banners, look);
    return look;
}

bool Driver::hasEnded() { return Director::shared().hasEnded(); }

} // namespace drive

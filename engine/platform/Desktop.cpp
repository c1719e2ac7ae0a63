/*
 * Runs an application in an SDL window, from parsing its options to the end of its frame loop.
 * `runOnDesktop` fills in the device and the data folder, launches the runtime and enters
 * `runFrames`, where each turn handles the waiting events, updates, draws and sleeps until the
 * next frame is due. Window events move the runtime between background and foreground, and the
 * mouse and keys feed its input. Signals and the window's closing only set `quitRequested`, which
 * the loop reads between frames.
 */
#include "engine/platform/Desktop.h"

#include <atomic>
#include <chrono>
#include <csignal>
#include <cstdlib>
#include <iostream>
#include <thread>

#include <SDL.h>

#include "engine/audio/Audio.h"
#include "engine/platform/CommandLine.h"
#include "engine/platform/Runtime.h"
#include "engine/platform/Window.h"
#include "engine/scene/Director.h"

namespace engine {
namespace {

using Pace = std::chrono::steady_clock;
using Seconds = std::chrono::duration<float>;

// Sets wrong arguments apart from the `EXIT_FAILURE` of folders or a launch that failed.
constexpr int kBadUsage = 2;
/// A frame that took longer than this was a stall, and the game should not leap over it.
constexpr float kStallSeconds = 0.25f;
constexpr int kBackgroundNapMilliseconds = 100;

constexpr auto kOptions = R"(
  --size WxH    the size of the window; by default an upright one that fits the screen
  --data DIR    where games and settings are kept; by default among your XDG data
  --lang CODE   the language, such as en or de; by default that of your locale
  --help        this text

The mouse is your finger, and Escape is the back key.
)";

std::atomic<bool> quitRequested = false;

std::string environment(const char* name) {
    // `getenv` returns null for a variable that is not set, from which a string must not be built.
    const char* value = std::getenv(name);
    return value ? value : "";
}

std::string userDataFolder() {
    // A relative path is ignored like an unset variable, so the folder does not depend on where
    // the program was started.
    if (std::string folder = environment("XDG_DATA_HOME"); folder.starts_with('/')) return folder;
    return environment("HOME") + "/.local/share";
}

std::string localeLanguage() {
    for (const char* variable : {"LC_ALL", "LC_MESSAGES", "LANG"}) {
        const std::string locale = environment(variable);
        if (locale.empty()) continue;
        // The first variable that is set decides, even if it names no language: "de_AT.UTF-8"
        // gives "de", while "C" is not two lower-case letters and gives "en" without a look at the
        // next variable.
        const std::string code = locale.substr(0, locale.find_first_of("_.@"));
        return isLanguageCode(code) ? code : "en";
    }
    return "en";
}

void handleKey(const SDL_KeyboardEvent& key) {
    const bool down = key.state == SDL_PRESSED;
    switch (key.keysym.sym) {
        case SDLK_ESCAPE:
        case SDLK_AC_BACK:
            if (!down) InputRouter::keyReleased(Key::Back);
            // A held key repeats its down event; without this test one long press would go back
            // several times. Backspace below does repeat.
            if (down && !key.repeat) InputRouter::keyPressed(Key::Back);
            break;
        case SDLK_RETURN:
        case SDLK_KP_ENTER:
            if (down) InputRouter::text("\n");
            break;
        case SDLK_BACKSPACE:
            if (down) InputRouter::backspace();
            break;
        default: break;
    }
}

void handleWindow(const SDL_WindowEvent& window, Runtime& runtime) {
    switch (window.event) {
        case SDL_WINDOWEVENT_MINIMIZED:
        case SDL_WINDOWEVENT_HIDDEN: runtime.enterBackground(); break;
        case SDL_WINDOWEVENT_RESTORED:
        case SDL_WINDOWEVENT_MAXIMIZED:
        case SDL_WINDOWEVENT_SHOWN:
            runtime.enterForeground();
            Director::redraw();
            break;
        // What the window showed is gone, and a frame at rest would not bring it back.
        case SDL_WINDOWEVENT_EXPOSED:
        case SDL_WINDOWEVENT_SIZE_CHANGED: Director::redraw(); break;
        // The button may be released over another window, so a touch in progress is ended here
        // rather than left hanging.
        case SDL_WINDOWEVENT_FOCUS_LOST: runtime.input().touchCancelled(); break;
        default: break;
    }
}

void handle(const SDL_Event& event, Runtime& runtime) {
    // The window is dereferenced unchecked, so events may be handled only after a launch that gave
    // the director one.
    const Window& window = *Director::shared().window();
    InputRouter& input = runtime.input();
    switch (event.type) {
        case SDL_MOUSEBUTTONDOWN:
            if (event.button.button == SDL_BUTTON_LEFT) input.touchBegan(window.toView(event.button.x, event.button.y));
            break;
        case SDL_MOUSEBUTTONUP:
            if (event.button.button == SDL_BUTTON_LEFT) input.touchEnded(window.toView(event.button.x, event.button.y));
            break;
        // Motion is passed on even while no button is held.
        case SDL_MOUSEMOTION: input.touchMoved(window.toView(event.motion.x, event.motion.y)); break;
        case SDL_KEYDOWN:
        case SDL_KEYUP: handleKey(event.key); break;
        case SDL_TEXTINPUT: InputRouter::text(event.text.text); break;
        case SDL_WINDOWEVENT: handleWindow(event.window, runtime); break;
        case SDL_QUIT: quitRequested = true; break;
        default: break;
    }
}

void runFrames(Runtime& runtime) {
    auto& director = Director::shared();
    auto lastFrame = Pace::now();
    auto nextFrame = lastFrame;
    while (!quitRequested && !director.hasEnded()) {
        for (SDL_Event event; SDL_PollEvent(&event);) handle(event, runtime);

        const auto now = Pace::now();
        const float elapsed = Seconds(now - std::exchange(lastFrame, now)).count();
        // After a stall the game advances by a single frame: 0.4 s is over the limit and counts as
        // one `frameInterval`, while 0.2 s is passed on in full.
        if (!runtime.update(elapsed > kStallSeconds ? director.frameInterval() : elapsed)) {
            // With null, the event that ends the nap stays in the queue for the poll above.
            // Resetting `lastFrame` keeps the nap out of the next elapsed time.
            SDL_WaitEventTimeout(nullptr, kBackgroundNapMilliseconds);
            lastFrame = Pace::now();
            continue;
        }
        // A frame that shows nothing new is not presented; the loop sleeps out its time all the same.
        if (director.draw()) director.window()->present();

        const auto interval = std::chrono::round<Pace::duration>(Seconds(director.frameInterval()));
        // Deadlines advance by whole intervals so that small delays even out, but a late frame is
        // not made up for. With 16 ms frames and a deadline of 100, the next is 116; if it is
        // already 130, the loop goes on at once and counts from there.
        nextFrame = std::max(nextFrame + interval, Pace::now());
        std::this_thread::sleep_until(nextFrame);
    }
}

} // namespace

int runOnDesktop(const std::string& name, ApplicationFactory create, int argc, const char* const* argv) {
    CommandLine options(argc, argv);
    if (options.flag("--help")) {
        std::cout << "Usage: " << name << " [options]\n" << kOptions << std::flush;
        return EXIT_SUCCESS;
    }
    auto& device = Device::current();
    device.viewSize = options.size("--size").value_or(Size{});
    device.language = options.language("--lang").value_or(localeLanguage());
    const std::string dataFolder = options.text("--data").value_or(userDataFolder() + "/" + name);
    // Comes after the last option has been taken, since anything still in the list counts as
    // unknown, and before any folder is made.
    if (!options.check()) return kBadUsage;
    if (!Runtime::prepareFolders(dataFolder)) return EXIT_FAILURE;

    // A handler may interrupt any code, so it does no more than set the atomic flag; the loop then
    // ends normally and `runtime` is destroyed in order.
    for (const int signal : {SIGINT, SIGTERM}) std::signal(signal, [](int) { quitRequested = true; });

    // Otherwise the desktop files the window under the program that loaded this library.
    for (const char* windowClass : {"SDL_VIDEO_X11_WMCLASS", "SDL_VIDEO_WAYLAND_WMCLASS"}) {
        // The 0 keeps a value that the user has already set. Both must be in place before SDL
        // starts its video.
        setenv(windowClass, name.c_str(), 0);
    }

    Runtime runtime(create());
    Audio::shared().open(Audio::Output::SoundCard);
    if (!runtime.launch()) return EXIT_FAILURE;
    runFrames(runtime);
    return EXIT_SUCCESS;
}

} // namespace engine

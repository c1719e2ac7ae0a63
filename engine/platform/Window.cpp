/*
 * Opens an SDL window with an OpenGL ES 2 context, on screen or off, and maps between its pixels
 * and the view. The device's missing measures are filled in before the window is created from
 * them. Drawing and pointer input share one fitting rule, so a touch lands where the picture shows
 * it.
 */
#include "engine/platform/Window.h"

#include <algorithm>
#include <cmath>
#include <string_view>

#include <GLES2/gl2.h>
#include <SDL.h>

#include "engine/core/Device.h"
#include "engine/core/Log.h"

namespace engine {
namespace {

constexpr float kPhoneInches = 5;

/// An upright 9:16 with some room around it.
Size sizeThatFitsTheScreen() {
    SDL_Rect screen{0, 0, 1920, 1080};
    SDL_GetDisplayUsableBounds(0, &screen);
    // On a 1920 by 1080 screen the unit is min(192, 60) = 60, which gives a view of 540 by 960.
    const auto unit = static_cast<float>(std::clamp(std::min(screen.w / 10, screen.h / 18), 20, 120));
    return {9 * unit, 16 * unit};
}

// Fills in what is still unset. The size comes first because the density is derived from it: 540
// by 960 gives 960 / 5 = 192 dots per inch.
void settleDevice() {
    auto& device = Device::current();
    if (device.viewSize == Size{}) device.viewSize = sizeThatFitsTheScreen();
    if (device.dotsPerInch == 0) {
        device.dotsPerInch = static_cast<int>(std::max(device.viewSize.width, device.viewSize.height) / kPhoneInches);
    }
}

// SDL reads these attributes when it creates the window and the context, so they must be set
// before both.
void request(const SurfaceFormat& format) {
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_PROFILE_MASK, SDL_GL_CONTEXT_PROFILE_ES);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MAJOR_VERSION, 2);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MINOR_VERSION, 0);
    SDL_GL_SetAttribute(SDL_GL_RED_SIZE, format.red);
    SDL_GL_SetAttribute(SDL_GL_GREEN_SIZE, format.green);
    SDL_GL_SetAttribute(SDL_GL_BLUE_SIZE, format.blue);
    SDL_GL_SetAttribute(SDL_GL_ALPHA_SIZE, format.alpha);
    SDL_GL_SetAttribute(SDL_GL_DEPTH_SIZE, format.depth);
    SDL_GL_SetAttribute(SDL_GL_STENCIL_SIZE, format.stencil);
}

// Needs the video subsystem running: without it SDL returns null, from which no string_view may be
// built.
bool isOffscreen() {
    const std::string_view driver = SDL_GetCurrentVideoDriver();
    return driver == "offscreen" || driver == "dummy";
}

std::unique_ptr<Window> fail(const std::string& reason) {
    logLine("Cannot open a window: " + reason);
    SDL_Quit();
    return nullptr;
}

/// The largest rectangle of the view's shape in the middle of an area.
Rect fitView(int width, int height) {
    const Size view = visibleSize();
    const Size area{static_cast<float>(width), static_cast<float>(height)};
    const float scale = std::min(area.width / view.width, area.height / view.height);
    // At least one pixel each way, so that `toView` never divides by zero, even for a window
    // without area.
    const Size size{std::max(std::round(view.width * scale), 1.0f), std::max(std::round(view.height * scale), 1.0f)};
    return {std::floor((area.width - size.width) / 2), std::floor((area.height - size.height) / 2), size.width,
            size.height};
}

} // namespace

std::unique_ptr<Window> Window::open(const std::string& title, const SurfaceFormat& format) {
    SDL_SetHint(SDL_HINT_NO_SIGNAL_HANDLERS, "1");
    SDL_SetHint(SDL_HINT_VIDEO_ALLOW_SCREENSAVER, "1");
    SDL_SetHint(SDL_HINT_VIDEO_X11_NET_WM_BYPASS_COMPOSITOR, "0");
    SDL_SetHint(SDL_HINT_MOUSE_FOCUS_CLICKTHROUGH, "1");
    if (SDL_Init(SDL_INIT_VIDEO) != 0) return fail(SDL_GetError());
    // Left to itself, SDL falls back to a window that nobody can see.
    if (isOffscreen() && !SDL_GetHint(SDL_HINT_VIDEODRIVER)) return fail("there is no display");

    settleDevice();
    request(format);
    SDL_Window* window = SDL_CreateWindow(title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED,
                                          static_cast<int>(visibleSize().width), static_cast<int>(visibleSize().height),
                                          SDL_WINDOW_OPENGL | SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI);
    // Without a window this step is skipped, so SDL_GetError still tells why the window failed.
    SDL_GLContext context = window ? SDL_GL_CreateContext(window) : nullptr;
    if (!context) return fail(SDL_GetError());

    SDL_GL_SetSwapInterval(1);
    return std::unique_ptr<Window>(new Window(window, context));
}

std::unique_ptr<Window> Window::openOffscreen(const SurfaceFormat& format) {
    // The override outranks the environment's choice of driver, and the hint being set lets `open`
    // accept a driver without a display.
    SDL_SetHintWithPriority(SDL_HINT_VIDEODRIVER, "offscreen", SDL_HINT_OVERRIDE);
    return open("", format);
}

Window::~Window() {
    SDL_GL_DeleteContext(_context);
    SDL_DestroyWindow(_window);
    SDL_Quit();
}

Rect Window::viewport() const {
    int width = 0;
    int height = 0;
    SDL_GL_GetDrawableSize(_window, &width, &height);
    return fitView(width, height);
}

Vec2 Window::toView(int x, int y) const {
    int width = 0;
    int height = 0;
    SDL_GetWindowSize(_window, &width, &height);
    const Rect shown = fitView(width, height);
    // Pointers count from the top, the view from the bottom. With a view of 540 by 960 in a window
    // of 1080 by 1920, (540, 480) becomes (540, 1440) and then (270, 720). A pointer beside the
    // view gives a place outside it.
    return (Vec2(x, height - y) - Vec2(shown.x, shown.y)) * (visibleSize().width / shown.width);
}

void Window::present() {
    if (isOffscreen()) {
        glFinish();
    } else {
        SDL_GL_SwapWindow(_window);
    }
}

} // namespace engine

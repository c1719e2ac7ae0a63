#pragma once

#include <memory>
#include <string>

#include "engine/core/Geometry.h"
#include "engine/platform/Application.h"

struct SDL_Window;

namespace engine {

/// The window with its OpenGL ES context. It shows the view as large as fits, in its own shape.
class Window {
public:
    /// Opens a window of the device's view size, or picks one that fits the screen. Logs and gives null on failure.
    static std::unique_ptr<Window> open(const std::string& title, const SurfaceFormat& format);
    /// The same without a display.
    static std::unique_ptr<Window> openOffscreen(const SurfaceFormat& format);
    ~Window();

    /// The pixels of the window that the view covers, from its lower left corner.
    Rect viewport() const;
    /// The place in the view under a pointer at (x, y) from the window's top left.
    Vec2 toView(int x, int y) const;

    /// Shows what has been drawn. Off screen, waits until it is drawn to its end.
    void present();

private:
    Window(SDL_Window* window, void* context) : _window(window), _context(context) {}

    SDL_Window* _window;
    void* _context;
};

} // namespace engine

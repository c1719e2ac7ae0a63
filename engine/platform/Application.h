#pragma once

namespace engine {

/// The bits that the window's surface should have.
struct SurfaceFormat {
    int red = 8;
    int green = 8;
    int blue = 8;
    int alpha = 0;
    int depth = 0;
    int stencil = 8;
};

/// The hooks through which the engine starts and stops an application. All run on the rendering thread.
class Application {
public:
    virtual ~Application() = default;

    virtual SurfaceFormat surfaceFormat() const { return {}; }
    /// Gives the director a window unless it has one, and a first scene. False ends the process with an error.
    virtual bool didLaunch() = 0;
    virtual void didEnterBackground() {}
    virtual void willEnterForeground() {}
};

} // namespace engine

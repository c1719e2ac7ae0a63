#pragma once

#include <memory>
#include <string>

#include "engine/platform/Application.h"
#include "engine/scene/InputRouter.h"

namespace engine {

/// An application's life from its launch to its end, whatever supplies the events and the pace.
class Runtime {
public:
    explicit Runtime(std::unique_ptr<Application> application) : _application(std::move(application)) {}
    /// Goes to the background, so that everything is saved, and takes the engine down.
    ~Runtime();

    /// Finds the assets beside the library and makes the writable folder. Logs and returns false on failure.
    static bool prepareFolders(const std::string& writableFolder);

    Application& application() { return *_application; }
    InputRouter& input() { return _input; }

    bool launch();
    /// Everything of a frame but drawing it. Returns false in the background, where there are no frames.
    bool update(float seconds);
    void enterBackground();
    void enterForeground();

private:
    std::unique_ptr<Application> _application;
    InputRouter _input;
    bool _inForeground = false;
};

} // namespace engine

#include "engine/platform/Runtime.h"

#include <filesystem>

#include <dlfcn.h>

#include "engine/audio/Audio.h"
#include "engine/core/Files.h"
#include "engine/core/Log.h"
#include "engine/core/Preferences.h"
#include "engine/platform/Window.h"
#include "engine/scene/Director.h"

namespace engine {
namespace {

namespace fs = std::filesystem;

/// The folder above the one that holds this library, whichever program has loaded it.
fs::path installFolder() {
    static const char marker = 0;
    Dl_info library{};
    dladdr(&marker, &library);
    std::error_code ignored;
    return fs::weakly_canonical(library.dli_fname, ignored).parent_path().parent_path();
}

} // namespace

Runtime::~Runtime() {
    auto& director = Director::shared();
    director.runPostedTasks();
    enterBackground();
    director.clearStage();
    ReleasePool::drain();
    files::finish();
    Audio::shared().close();
    director.setWindow(nullptr);
}

bool Runtime::prepareFolders(const std::string& writableFolder) {
    std::error_code error;
    const fs::path root = installFolder();
    if (!fs::is_directory(root / "assets", error)) {
        logLine("Cannot find the assets in " + (root / "assets").string());
        return false;
    }
    fs::create_directories(writableFolder, error);
    if (error) {
        logLine("Cannot use the folder " + writableFolder + ": " + error.message());
        return false;
    }
    files::setFolders(root, fs::absolute(writableFolder, error));
    // Before anything reads a file that the commit cut short may not have reached.
    files::recover();
    return true;
}

bool Runtime::launch() {
    _inForeground = _application->didLaunch();
    return _inForeground;
}

bool Runtime::update(float seconds) {
    auto& director = Director::shared();
    director.runPostedTasks();
    if (!director.isAnimating()) return false;

    director.update(seconds);
    Audio::shared().update();
    ReleasePool::drain();
    return true;
}

void Runtime::enterBackground() {
    _input.touchCancelled();
    if (!std::exchange(_inForeground, false)) return;
    // Before the application writes what it holds, which may be the settings' last change with the rest.
    Preferences::shared().flush();
    _application->didEnterBackground();
}

void Runtime::enterForeground() {
    if (!std::exchange(_inForeground, true)) _application->willEnterForeground();
}

} // namespace engine

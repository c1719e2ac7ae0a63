/*
 * The desktop runner receives a factory instead of an object, and each call gives it a new
 * AppDelegate to own.
 */
#include "jni/Entry.h"

#include "AppDelegate.h"
#include "engine/core/Log.h"
#include "engine/platform/Desktop.h"

std::unique_ptr<engine::Application> createApplication() {
    engine::logLine("main: starting Pennyfold");
    return std::make_unique<AppDelegate>();
}

int pennyfold_main(int argc, const char* const* argv) {
    return engine::runOnDesktop("pennyfold", createApplication, argc, argv);
}

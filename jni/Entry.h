#pragma once

#include <memory>

#include "engine/platform/Application.h"

/// The native entry: the game's application object, for the engine to drive.
std::unique_ptr<engine::Application> createApplication();

/// Runs the game in a window on the calling thread until it ends. Takes and returns what `main` does.
extern "C" int pennyfold_main(int argc, const char* const* argv);

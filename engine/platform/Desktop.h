#pragma once

#include <memory>
#include <string>

#include "engine/platform/Application.h"

namespace engine {

using ApplicationFactory = std::unique_ptr<Application> (*)();

/// Runs an application in a window until it ends, with the mouse as its finger. `name` names its command and its
/// folder among the user's data. Takes and returns what `main` does.
int runOnDesktop(const std::string& name, ApplicationFactory create, int argc, const char* const* argv);

} // namespace engine

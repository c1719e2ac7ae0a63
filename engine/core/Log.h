#pragma once

#include <string_view>

namespace engine {

/// Writes one line to the standard error, from any thread.
void logLine(std::string_view text);

} // namespace engine

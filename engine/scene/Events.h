#pragma once

#include <functional>
#include <string_view>

namespace engine {

/// Calls, at once, every handler of `name`: those of `onEvent` below, and those of running nodes (`Node::onEvent`).
void sendEvent(std::string_view name);

/// Adds a handler for the rest of the process.
void onEvent(std::string_view name, std::function<void()> handler);

} // namespace engine

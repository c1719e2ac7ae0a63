/*
 * Prints with the length as precision, since a view need not end in a null.
 */
#include "engine/core/Log.h"

#include <cstdio>

namespace engine {

void logLine(std::string_view text) { std::fprintf(stderr, "%.*s\n", static_cast<int>(text.size()), text.data()); }

} // namespace engine

#pragma once

#include <string>

/// Stands between the game and the C library, and spoils the reading of files.
namespace faults {

/// From now on, every read from the file at `path` fails as a failing disk's would.
void spoilReading(const std::string& path);

} // namespace faults

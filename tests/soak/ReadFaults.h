#pragma once

#include <string>

/// Stands between the game and the C library, and spoils the reading of files.
namespace faults {

enum class ReadFault {
    /// Opening the file for reading fails, as it does without the right to read it.
    Refused,
    /// Every read from the file fails, as it does on a failing disk.
    Broken,
    /// A folder's list of files cannot be read, as without the right to read it, though its files can be opened.
    Unlisted,
};

/// From now on, reading the file at `path` goes wrong in this way.
void spoilReading(const std::string& path, ReadFault fault);

} // namespace faults

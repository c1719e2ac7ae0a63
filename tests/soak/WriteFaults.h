#pragma once

#include <string>
#include <vector>

/// Stands between the game and the C library, and spoils the writing of files. A step is the opening of a file for
/// writing, a write, a rename or a removal.
namespace faults {

enum class Kind {
    /// The process is killed before the step, or in the middle of a write.
    Kill,
    /// The step fails, and the later ones succeed.
    Hiccup,
    /// The step fails, and so does every later one that needs room.
    FullDisk,
};

inline constexpr int kNever = -1;

/// Counts the steps in `folder` from now on, and strikes at the one with this index.
void arm(const std::string& folder, Kind kind, int step);
/// The steps since then, as "rename settings.xml".
const std::vector<std::string>& steps();

} // namespace faults

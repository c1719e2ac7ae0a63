#pragma once

#include <string>
#include <vector>

/// Stands between the game and the C library, and spoils the writing of files. A step is the opening of a file for
/// writing, a write, a sync of a file or of the folder, a rename or a removal.
namespace faults {

enum class Kind {
    /// The process is killed before the step, or in the middle of a write.
    Kill,
    /// The step fails, and the later ones succeed.
    Hiccup,
    /// The step fails, and so does every later one that needs room.
    FullDisk,
    /// The power goes before the step: the folder is laid out as the disk would hold it, and the process is killed.
    /// Whatever was written to a file and not synced is lost; the folder keeps the files that were made, renamed or
    /// removed in it since it was last synced.
    PowerCut,
    /// As a power cut, but the folder also loses what was made, renamed or removed in it since it was last synced.
    PowerCutUndoingRenames,
};

inline constexpr int kNever = -1;

inline bool endsTheProcess(Kind kind) { return kind != Kind::Hiccup && kind != Kind::FullDisk; }

/// Counts the steps in `folder` from now on, and strikes at the one with this index. A power cut also makes sure
/// that it loses no file whose replacement was complete, that is one after whose rename the process went on to
/// another step than a sync: should it lose one, it says so and the process exits with a failure.
void arm(const std::string& folder, Kind kind, int step);
/// Strikes at the first step of this name from now on.
void arm(const std::string& folder, Kind kind, const std::string& step);
/// The steps since then, as "rename settings.xml".
const std::vector<std::string>& steps();

} // namespace faults

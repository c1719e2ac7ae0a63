// Whatever stands where a stored file or its temporary file goes, the game saves there again, and never writes
// anywhere else.

#include <filesystem>
#include <fstream>

#include <gmock/gmock.h>

#include "Game/GameStatistics.h"
#include "engine/core/Files.h"
#include "services/HighscoreManager.h"
#include "services/SaveGameManager.h"
#include "services/SettingKeys.h"
#include "tests/support/GameScreen.h"

using namespace engine;

namespace {

namespace fs = std::filesystem;

// A full board of five by five: s6 in one corner and c0 in the other 24 cells. The game can be
// ended from here.
constexpr auto kDeadBoard = "s6 c0 c0 c0 c0 / c0 c0 c0 c0 c0 / c0 c0 c0 c0 c0 / c0 c0 c0 c0 c0 / c0 c0 c0 c0 c0";
/// What a move and a game over write.
constexpr std::array kStoredFiles{"gss_classic.sg", "gss_highest_score_save.sg", "classic.qtb", "sssai.na",
                                  "sscl.na",        "ssstatistics.na",           "ac_save.xml", "settings.xml"};
// Written into the files and folders that the game must leave alone, and compared with their
// contents afterwards.
constexpr auto kOutside = "kept by someone else";

struct Obstacle {
    const char* what;
    /// Appended to the stored file's name.
    const char* suffix;
    // Puts the obstacle at place; outside already exists and matters only to the two kinds of
    // link. The test also compares this pointer to recognise fullFolder.
    void (*lay)(const fs::path& place, const fs::path& outside);
};

// The filesystem calls take the target first and the new name second, the reverse of the
// parameters here.
void link(const fs::path& place, const fs::path& outside) { fs::create_symlink(outside, place); }
// Such a name looks like an ordinary file, yet writing into it in place would change the file
// outside as well.
void hardLink(const fs::path& place, const fs::path& outside) { fs::create_hard_link(outside, place); }
void staleFile(const fs::path& place, const fs::path&) { std::ofstream(place) << "half a file"; }
void emptyFolder(const fs::path& place, const fs::path&) { fs::create_directory(place); }
/// Two links that lead to each other, so that the name can hold no file.
void linkLoop(const fs::path& place, const fs::path&) {
    // The links hold bare file names, which are resolved in their own folder: "classic.qtb" leads
    // to "classic.qtb.l2" and that one back again.
    const fs::path other = place.string() + ".l2";
    fs::create_symlink(other.filename(), place);
    fs::create_symlink(place.filename(), other);
}
// A folder with contents cannot be taken away by a plain remove, and its photo must survive
// wherever the folder ends up.
void fullFolder(const fs::path& place, const fs::path&) {
    fs::create_directory(place);
    std::ofstream(place / "photo.png") << kOutside;
}

const Obstacle kObstacles[] = {
    {"a link to a file outside as the temporary file", ".temp", link},
    {"a second name of a file outside as the temporary file", ".temp", hardLink},
    {"a stale temporary file", ".temp", staleFile},
    {"an empty folder as the temporary file", ".temp", emptyFolder},
    {"a folder with a file in it as the temporary file", ".temp", fullFolder},
    {"a link to a file outside as the file", "", link},
    {"a loop of links as the file", "", linkLoop},
    {"an empty folder as the file", "", emptyFolder},
    {"a folder with a file in it as the file", "", fullFolder},
};

// GoogleTest finds this by its name and prints the description for a failing case instead of the
// raw bytes.
void PrintTo(const Obstacle& obstacle, std::ostream* out) { *out << obstacle.what; }

class InTheWay : public GameScreen, public ::testing::WithParamInterface<Obstacle> {
protected:
    InTheWay() { fs::create_directory(_outside); }
    ~InTheWay() override { fs::remove_all(_outside); }

    fs::path place(const std::string& name) const { return path(name + GetParam().suffix); }
    fs::path outside(const std::string& name) const { return _outside / name; }

private:
    // Beside the data folder, not inside it, so the search for photos never enters it. It can use
    // options because the base class is constructed first.
    fs::path _outside = options.dataFolder + "-outside";
};

TEST_P(InTheWay, AMoveAndAGameOverAreSavedAndNothingElseIsTouched) {
    // Every stored file is obstructed at once, before the game has run for the first time.
    for (const std::string name : kStoredFiles) {
        std::ofstream(outside(name)) << kOutside;
        GetParam().lay(place(name), outside(name));
    }
    inEarlierProcess([&] {
        launchWithoutTips();
        // The game over comes first and the move second, so the classic save must end up holding
        // the later game.
        play({.board = kDeadBoard, .score = 748});
        tapOn("End Game");
        wait(kSaleSeconds);
        play({.board = "s2 s2"});
        swipe({0, 0}, {1, 0});
    });

    launchGame();
    GameState game;
    ASSERT_TRUE(SaveGameManager::getInstance().getGameStateForMode(mode::kClassic, game));
    // A difference from the starting position proves that the state after the swipe was saved, not
    // the one before it.
    EXPECT_NE(game.cells, Position{.board = "s2 s2"}.toState().cells) << "the move";
    const auto& scores = HighscoreManager::getInstance();
    EXPECT_GE(scores.getHighscorePairForMode(mode::kClassic).score, 748);
    EXPECT_EQ(scores.getTopEntriesForMode(mode::kClassic, 1).at(0).score,
              scores.getHighscorePairForMode(mode::kClassic).score);
    EXPECT_EQ(GameStatistics::getInstance().getValue(statistic::kGamesPlayed), 1);
    EXPECT_TRUE(SaveGameManager::getInstance().hasStateForMode(mode::kBestGame));
    for (const std::string name : kStoredFiles) {
        SCOPED_TRACE(name);
        // symlink_status() does not follow links, so a link left in place fails here even if it
        // leads to a regular file, and a dangling temporary link is noticed too.
        EXPECT_TRUE(fs::is_regular_file(fs::symlink_status(path(name)))) << "the game's own file";
        EXPECT_FALSE(fs::exists(fs::symlink_status(path(name + ".temp"))));
        EXPECT_EQ(files::read(outside(name)), kOutside);
    }
    std::size_t photosKept = 0;
    for (const auto& entry : fs::recursive_directory_iterator(options.dataFolder)) {
        // The photo counts wherever it lies in the data folder, so moving a folder aside is
        // allowed but emptying it is not. With fullFolder there must be 8, one per stored file.
        photosKept += entry.path().filename() == "photo.png" && files::read(entry.path()) == kOutside;
    }
    EXPECT_EQ(photosKept, GetParam().lay == fullFolder ? kStoredFiles.size() : 0);
}

INSTANTIATE_TEST_SUITE_P(Obstacles, InTheWay, ::testing::ValuesIn(kObstacles));

} // namespace

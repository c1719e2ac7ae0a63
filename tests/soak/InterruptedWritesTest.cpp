#include <algorithm>
#include <csignal>
#include <filesystem>
#include <iostream>
#include <map>
#include <set>
#include <sstream>

#include <gmock/gmock.h>
#include <sys/wait.h>
#include <unistd.h>

#include "Game/ContactList.h"
#include "Game/GameStatistics.h"
#include "engine/core/Clock.h"
#include "engine/core/Preferences.h"
#include "services/AchievementNames.h"
#include "services/GameManager.h"
#include "services/HighscoreManager.h"
#include "services/Localization.h"
#include "services/SaveGameManager.h"
#include "services/SettingKeys.h"
#include "services/SettingsManager.h"
#include "tests/soak/Progress.h"
#include "tests/soak/Soak.h"
#include "tests/soak/WriteFaults.h"
#include "tests/support/GameScreen.h"

using namespace engine;
using ::testing::AllOf;
using ::testing::AnyOf;
using ::testing::Ge;
using ::testing::Le;

namespace {

namespace fs = std::filesystem;

/// Whole files, by name.
using Folder = std::map<std::string, std::string>;

using progress::kGame;
using progress::kLeaderboard;
using progress::kMoneyTotal;
using progress::kPackages;

/// How a child process tells what it has found.
constexpr auto kNote = "note.txt";

/// A full board without a move.
constexpr auto kDeadBoard = "s6 c0 c0 c0 c0 / c0 c0 c0 c0 c0 / c0 c0 c0 c0 c0 / c0 c0 c0 c0 c0 / c0 c0 c0 c0 c0";

/// Does one deed over and over from the same files, each time with a fault at another step of its writing.
class InterruptedWrites : public GameScreen, public ::testing::WithParamInterface<faults::Kind> {
protected:
    /// Leaves the files of a player with a history, who has this classic game under way.
    void beginWith(const Position& position) {
        options.size = {135, 240};
        inEarlierProcess([&] {
            launchWithoutTips();
            SettingsManager::getInstance().setLastName("Ada");
            HighscoreManager::getInstance().insertNewHighscore(120, 4, "Grace", mode::kClassic);
            GameStatistics::getInstance().setValue(statistic::kGamesPlayed, 2);
            SecureData::getInstance().addRescuePackage(4);
            GameManager::getInstance().getAC().unlockAchievement("rivals_1");
            save({.board = "s4 s4"}, mode::kBestGame);
            save({.board = "s2 c1"}, mode::kMonopol);
            save(position);
            open();
        });
        keepFolder();
    }

    /// Each deed starts from the folder as it is now.
    void keepFolder() {
        _start.clear();
        for (const auto& file : fs::directory_iterator(options.dataFolder)) {
            _start[file.path().filename()] = readFile(file.path().filename());
        }
    }

    /// `check` is given what the launch after each fault finds, when that has passed the checks common to all deeds.
    /// With `playOn`, which the launch does before it looks, it must find what it finds after the deed without a fault.
    void interrupt(const std::function<void()>& deed, const std::function<void(const Progress&)>& check) {
        before = nextLaunch({});
        const auto steps = live(deed, faults::kNever);
        after = nextLaunch(playOn);
        ASSERT_THAT(steps, ::testing::Contains(::testing::StartsWith("write"))) << "the writes go unseen";

        const int stride = soakSetting("STRIDE", static_cast<int>(steps.size()) / 2);
        int faults = 0;
        for (int step = (soakSetting("SEED", 0) + 1) % stride; step < std::ssize(steps); step += stride, ++faults) {
            SCOPED_TRACE("at step " + std::to_string(step) + ", " + steps[step]);
            live(deed, step);
            const Progress found = nextLaunch(playOn);
            ASSERT_EQ(found.size(), before.size());
            if (playOn) {
                for (const auto& [name, value] : after) {
                    if (!mayDiffer.contains(name)) {
                        EXPECT_EQ(found.at(name), value) << name;
                    }
                }
            } else {
                expectOldOrNew(found);
            }
            check(found);
            // A child process inherits a failure, and would report it as its own.
            if (HasFailure()) return;
        }
        std::cout << faults << " faults in " << ::testing::PrintToString(steps) << "\n";
    }

    Progress before;
    Progress after;
    std::function<void()> playOn;
    /// What the launch after a fault may find otherwise than the one after the deed without a fault.
    std::set<std::string> mayDiffer;
    /// Whether the faults strike from the launch on, rather than from the deed on.
    bool cutsTheLaunch = false;
    /// Done to the folder before each life of the deed, and before each launch after it.
    std::function<void()> beforeEachLife;
    std::function<void()> beforeNextLaunch;

    /// The folder as each deed starts from it.
    void layStart() {
        for (const auto& file : fs::directory_iterator(options.dataFolder)) fs::remove(file);
        for (const auto& [name, bytes] : _start) writeFile(name, bytes);
    }

private:
    void expectOldOrNew(const Progress& found) {
        for (const auto& [name, value] : found) {
            if (name == kPackages) {
                // Each reward is a write of its own.
                const int was = std::stoi(before[name]);
                const int is = std::stoi(after[name]);
                const auto [fewest, most] = std::minmax(was, is);
                EXPECT_THAT(std::stoi(value), AllOf(Ge(fewest), Le(most)));
            } else {
                EXPECT_THAT(value, AnyOf(before[name], after[name])) << name;
            }
        }
    }

    /// Returns the steps of the deed, unless it is killed.
    std::vector<std::string> live(const std::function<void()>& deed, int step) {
        layStart();
        if (beforeEachLife) beforeEachLife();

        const auto life = [&] {
            const auto launch = [&] {
                launchGame();
                open();
            };
            if (!cutsTheLaunch) launch();
            faults::arm(options.dataFolder, GetParam(), step);
            if (cutsTheLaunch) launch();
            deed();
            driver().background();

            const auto steps = faults::steps();
            EXPECT_GT(std::ssize(steps), step) << "the fault has not struck";
            faults::arm({}, GetParam(), faults::kNever);
            leaveNote(steps);
            // Closing the window would save once more, on a disk that has room again.
            std::fflush(nullptr);
            _exit(HasFailure() ? EXIT_FAILURE : EXIT_SUCCESS);
        };
        if (faults::endsTheProcess(GetParam()) && step != faults::kNever) {
            EXPECT_EXIT(life(), ::testing::KilledBySignal(SIGKILL), "");
        } else {
            inEarlierProcess(life);
        }
        return takeNote();
    }

    /// Also makes sure that nothing left lying about keeps that launch from saving.
    Progress nextLaunch(const std::function<void()>& beforeLooking) {
        if (beforeNextLaunch) beforeNextLaunch();
        inEarlierProcess([&] {
            launchGame();
            if (beforeLooking) beforeLooking();
            std::vector<std::string> lines;
            for (const auto& [name, value] : progress::loaded()) lines.insert(lines.end(), {name, value});
            leaveNote(lines);

            play({.board = "s2 s2"});
            const std::string laid = progress::loaded()[kGame];
            swipe({0, 0}, {1, 0});
            EXPECT_NE(progress::loaded()[kGame], laid);
        });
        Progress progress;
        const auto lines = takeNote();
        for (std::size_t i = 0; i + 1 < lines.size(); i += 2) progress[lines[i]] = lines[i + 1];
        return progress;
    }

    void leaveNote(const std::vector<std::string>& lines) const {
        std::string text;
        for (const auto& line : lines) text += line + "\n";
        writeFile(kNote, text);
    }

    std::vector<std::string> takeNote() const {
        std::istringstream text(readFile(kNote));
        fs::remove(path(kNote));
        std::vector<std::string> lines;
        for (std::string line; std::getline(text, line);) lines.push_back(line);
        return lines;
    }

    Folder _start;
};

/// Writes that fail in a life that goes on.
class FailedWrites : public GameScreen {
protected:
    void SetUp() override { options.size = {135, 240}; }

    /// Lives through `life` in a folder of its own, then tells what the next launch finds after `nextLife`.
    Progress liveThrough(const std::function<void()>& life, const std::function<void()>& nextLife = {}) {
        for (const auto& file : fs::directory_iterator(options.dataFolder)) fs::remove_all(file);
        inEarlierProcess([&] {
            launchWithoutTips();
            life();
        });
        inEarlierProcess([&] {
            launchGame();
            if (nextLife) nextLife();
            writeFile(kNote, progress::toText(progress::loaded()));
        });
        return progress::fromText(readFile(kNote));
    }

    void finish() {
        tapOn("End Game");
        wait(kSaleSeconds);
    }
};

} // namespace

TEST_F(FailedWrites, WhatCouldNotBeWrittenIsWrittenAtTheNextChance) {
    // The fusion pays one challenge, and the move after it is a plain one.
    const Position position{.board = "s2 s2 . . s1", .score = 749, .money = 119};
    const auto leave = [] {
        std::fflush(nullptr);
        _exit(HasFailure() ? EXIT_FAILURE : EXIT_SUCCESS);
    };
    const std::pair<const char*, std::function<void()>> chances[] = {
        {"the next move",
         [&] {
             swipe({4, 0}, {4, 1});
             leave();
         }},
        {"the background",
         [&] {
             driver().background();
             leave();
         }},
        {"leaving the game",
         [&] {
             pressBack();
             wait(1);
             EXPECT_EQ(screen(), "SceneMenu");
             leave();
         }},
        {"the exit", [] {}},
    };
    for (const std::string write : {"open sssai.na.temp", "open gss_classic.sg.temp"}) {
        for (const auto& [chance, take] : chances) {
            SCOPED_TRACE(write + ", then " + chance);
            const auto life = [&](const std::string& failing) {
                return [&, failing] {
                    GameManager::getInstance().getAC().unlockAchievement(achievement::kWithoutContacts);
                    play(position);
                    faults::arm(options.dataFolder, faults::Kind::Hiccup, failing);
                    swipe({0, 0}, {1, 0});
                    EXPECT_THAT(faults::steps(), ::testing::Contains(write));
                    take();
                };
            };
            const Progress unfailed = liveThrough(life(""));
            ASSERT_EQ(unfailed.at("achievement points_2"), "true");
            const Progress found = liveThrough(life(write));
            for (const auto* name : {kPackages, "achievement points_2", kGame}) {
                EXPECT_EQ(found.at(name), unfailed.at(name)) << name;
            }
        }
    }
}

TEST_F(FailedWrites, AGameThatEndsOnAFullDiskIsKeptUntilItIsRecorded) {
    const auto endOnAFullDisk = [&] {
        play({.board = kDeadBoard, .score = 94});
        faults::arm(options.dataFolder, faults::Kind::FullDisk, 0);
        finish();
        choose("New Game");
        EXPECT_TRUE(fs::exists(path("gss_classic.sg"))) << "the finished game";
    };

    // A kill before there is room: the game comes back, to be finished again.
    const auto finishWhatIsThere = [&] {
        open();
        EXPECT_EQ(score(), 94);
        finish();
    };
    const Progress kept = liveThrough(
        [&] {
            endOnAFullDisk();
            std::fflush(nullptr);
            _exit(EXIT_SUCCESS);
        },
        finishWhatIsThere);
    EXPECT_THAT(kept.at(kLeaderboard), ::testing::StartsWith("Nameless 100.000000; Broker 0.000000"));
    EXPECT_EQ(kept.at("games played"), "1");

    // Room again before the next move: the game is recorded, and the new one is saved after it.
    const Progress recorded = liveThrough([&] {
        endOnAFullDisk();
        faults::arm({}, faults::Kind::FullDisk, faults::kNever);
        wander(1);
    });
    EXPECT_THAT(recorded.at(kLeaderboard), ::testing::StartsWith("Nameless 100.000000; Broker 0.000000"));
    EXPECT_EQ(recorded.at("games played"), "1");
    EXPECT_THAT(recorded.at(kGame), ::testing::StartsWith("\"(10, 9,"));
}

TEST_F(FailedWrites, ClearingTheGamesInProgressLeavesAFinishedGameThatIsStillToBeRecorded) {
    const Progress found = liveThrough([&] {
        play({.board = kDeadBoard, .score = 94});
        // The finished game is marked in its saved game, and the disk is full from its first record on.
        faults::arm(options.dataFolder, faults::Kind::FullDisk, "open classic.qtb.temp");
        finish();
        choose("New Game");
        pressBack();
        wait(1);
        ASSERT_EQ(screen(), "SceneMenu");

        // Two pages to the right of the main page, a long hold on its last button, and the choice to delete the
        // games in progress.
        for (int page = 0; page < 2; ++page) {
            driver().swipe(options.size.at(0.8f, 0.5f), options.size.at(0.2f, 0.5f), 0.1);
            wait(1);
        }
        const Vec2 button = find("CLEAR SCORES").value().centre();
        driver().down(button);
        Clock::sleep(0.7);
        driver().frame();
        driver().up(button);
        wait(1);
        choose("Clear the vulcano");
        // Killed before there is room again.
        std::fflush(nullptr);
        _exit(EXIT_SUCCESS);
    });
    EXPECT_THAT(found.at(kLeaderboard), ::testing::StartsWith("Nameless 100.000000; Broker 0.000000"));
    EXPECT_EQ(found.at("games played"), "1");
}

TEST_F(FailedWrites, TwoGamesThatEndOnAFullDiskAreBothRecordedInOrderOnceThereIsRoom) {
    constexpr int kPurge = 4;
    const auto twoGames = [&](bool isDiskFull) {
        return [&, isDiskFull] {
            // Purge takes the only stock of a new game, which then has nothing left to play.
            auto& roster = ContactList::getInstance();
            roster.unlockContactID(kPurge);
            roster.setActiveContactForIndex(kPurge, 0);
            roster.saveSelection();
            play({.board = kDeadBoard, .score = 1494});
            if (isDiskFull) faults::arm(options.dataFolder, faults::Kind::FullDisk, 0);
            finish();
            choose("New Game");
            tapSlot(0);
            finish();
            choose("New Game");
            faults::arm({}, faults::Kind::FullDisk, faults::kNever);
            wander(1);
        };
    };
    const Progress unfailed = liveThrough(twoGames(false));
    ASSERT_THAT(unfailed.at(kLeaderboard), ::testing::StartsWith("Nameless 1500.000000; Nameless "));
    ASSERT_EQ(unfailed.at(progress::kGamesPlayed), "2");
    ASSERT_NE(unfailed.at("game highest_score_save"), "");

    const Progress found = liveThrough(twoGames(true));
    for (const auto& [name, value] : unfailed) EXPECT_EQ(found.at(name), value) << name;
}

TEST_F(FailedWrites, AGameThatEndsAfterOneThatCouldNotBeWrittenIsWrittenWithItAtOnce) {
    const Progress found = liveThrough(
        [&] {
            play({.board = kDeadBoard, .score = 94});
            faults::arm(options.dataFolder, faults::Kind::FullDisk, 0);
            finish();
            // Room again, as the Monopole game ends.
            faults::arm({}, faults::Kind::FullDisk, faults::kNever);
            play({.board = kDeadBoard, .score = 60}, mode::kMonopol);
            finish();
            // Killed before any other chance.
            std::fflush(nullptr);
            _exit(HasFailure() ? EXIT_FAILURE : EXIT_SUCCESS);
        },
        [&] {
            for (const std::string mode : {mode::kClassic, mode::kMonopol}) {
                open(mode);
                EXPECT_NE(board(), kDeadBoard) << "a sold " << mode << " game to sell again";
            }
        });
    EXPECT_THAT(found.at(kLeaderboard), ::testing::StartsWith("Nameless 100.000000; Broker 0.000000"));
    EXPECT_THAT(found.at(progress::kMonopolLeaderboard), ::testing::StartsWith("Nameless "));
    EXPECT_EQ(found.at(progress::kGamesPlayed), "2");
}

TEST_P(InterruptedWrites, AMoveThatEarnsRewardsIsKeptOrNotButCostsNothingEarlier) {
    beginWith({.board = "s6 s6", .score = 249, .money = 119});
    interrupt([&] { swipe({0, 0}, {1, 0}); }, [](const Progress&) {});
    EXPECT_NE(before[kGame], after[kGame]);
}

TEST_P(InterruptedWrites, AFinishedGameIsOnTheLeaderboardOrCanBeFinishedAgain) {
    beginWith({.board = kDeadBoard, .score = 748});
    const auto finish = [&] {
        tapOn(Localization::get("End Game"));
        wait(kSaleSeconds);
    };
    interrupt(finish, [&](const Progress& found) {
        EXPECT_TRUE(found.at(kGame) == before[kGame] || found.at(kLeaderboard) == after[kLeaderboard]);
    });
    for (const auto* name : {kGame, kLeaderboard, "best score", "monopole", "games played", kPackages}) {
        EXPECT_NE(before[name], after[name]) << name;
    }
}

TEST_P(InterruptedWrites, AGameOverIsRecordedOnceAndPaysEachRewardOnceWhateverStepIsCut) {
    // The third game, whose score pays two challenges and unlocks a mode.
    beginWith({.board = kDeadBoard, .score = 748});
    const auto finish = [&] {
        tapOn(Localization::get("End Game"));
        wait(kSaleSeconds);
    };
    playOn = [&] {
        open();
        // A game that comes back was never recorded.
        if (sees(Localization::get("End Game"))) finish();
        for (const int score : {1494, 94}) {
            play({.board = kDeadBoard, .score = score});
            finish();
        }
    };
    interrupt(finish, [](const Progress&) {});
    EXPECT_NE(before[kPackages], after[kPackages]);
    EXPECT_NE(before["achievement points_2"], after["achievement points_2"]);
}

TEST_P(InterruptedWrites,
       AGameOverThatWaitsForAnUnreadableFileIsRecordedOnceWhateverStepOfItsParkingOrOfItsRecordIsCut) {
    // The third game, sold while the statistics cannot be read: nobody can read a process's memory from its start.
    beginWith({.board = kDeadBoard, .score = 748});
    const std::string statistics = readFile("ssstatistics.na");
    const auto hideStatistics = [&] {
        fs::remove(path("ssstatistics.na"));
        fs::create_symlink("/proc/self/mem", path("ssstatistics.na"));
    };
    const auto bringBackStatistics = [&] {
        fs::remove(path("ssstatistics.na"));
        writeFile("ssstatistics.na", statistics);
    };
    const auto sell = [&] {
        tapOn(Localization::get("End Game"));
        wait(kSaleSeconds);
    };
    // The launch that can read them counts the game and pays the third game's package.
    const auto expectRecordedOnce = [&] {
        EXPECT_EQ(after.at(progress::kGamesPlayed), "3");
        EXPECT_EQ(after.at(kPackages), "6");
        EXPECT_THAT(after.at(kLeaderboard), ::testing::StartsWith("Ada 754.000000; Grace 120.000000; Journalist"));
    };

    // The sale parks the game apart and frees its saved game. What it adds to the money earned is lost as in the
    // test above.
    mayDiffer = {kMoneyTotal};
    beforeEachLife = hideStatistics;
    beforeNextLaunch = bringBackStatistics;
    playOn = [&] {
        open();
        // A game that comes back was never recorded.
        if (sees(Localization::get("End Game"))) sell();
    };
    interrupt(sell, [](const Progress&) {});
    expectRecordedOnce();
    if (HasFailure()) return;

    beforeEachLife = {};
    beforeNextLaunch = {};
    layStart();
    hideStatistics();
    inEarlierProcess([&] {
        launchGame();
        open();
        sell();
    });
    bringBackStatistics();
    ASSERT_FALSE(fs::exists(path("gss_classic.sg"))) << "the saved game is free";
    keepFolder();

    cutsTheLaunch = true;
    playOn = [] {};
    interrupt([] {}, [](const Progress&) {});
    expectRecordedOnce();
}

TEST_P(InterruptedWrites, GamesOfThreeModesThatEndWhileFilesCannotBeReadAreEachRecordedOnceWithTheirNames) {
    // The third game, whose score pays a package, two challenges and a mode, then a Monopole and a Tax Haven game.
    beginWith({.board = kDeadBoard, .score = 748});
    inEarlierProcess([&] {
        launchGame();
        save({.board = kDeadBoard, .score = 60}, mode::kMonopol);
        save({.board = kDeadBoard, .score = 30}, mode::kTaxhaven);
    });
    keepFolder();
    // Each game is sold under the player's name as its sale begins: a name typed on its view as the power goes is
    // lost with what else is in flight, and is tried on its own elsewhere.
    const auto sell = [&](const std::string& name) {
        SettingsManager::getInstance().setLastName(name);
        tapOn(Localization::get("End Game"));
        wait(kSaleSeconds);
    };
    const std::pair<const char*, const char*> games[] = {
        {mode::kClassic, "Ann"}, {mode::kMonopol, "Bob"}, {mode::kTaxhaven, "Cy"}};
    const auto sellThree = [&] {
        for (const auto& [mode, name] : games) {
            if (mode != games[0].first) open(mode);
            sell(name);
        }
    };
    // A game that comes back was never decided, and is sold again under the same name, as is one that a kill kept
    // from being sold.
    playOn = [&] {
        for (const auto& [mode, name] : games) {
            if (HighscoreManager::getInstance().getTopEntriesForMode(mode, 1).front().getName() == name) continue;
            open(mode);
            sell(name);
        }
    };
    const auto hide = [&](const std::vector<std::string>& names) {
        std::map<std::string, std::string> kept;
        for (const auto& name : names) kept[name] = readFile(name);
        beforeEachLife = [this, kept] {
            // Nobody can read a process's memory from its start.
            for (const auto& [name, bytes] : kept) {
                fs::remove(path(name));
                fs::create_symlink("/proc/self/mem", path(name));
            }
        };
        beforeNextLaunch = [this, kept] {
            for (const auto& [name, bytes] : kept) {
                fs::remove(path(name));
                writeFile(name, bytes);
            }
        };
    };

    for (const std::vector<std::string>& hidden :
         {std::vector<std::string>{"ssstatistics.na"}, {"sssai.na", "classic.qtb"}}) {
        SCOPED_TRACE(::testing::PrintToString(hidden) + " cannot be read");
        layStart();
        hide(hidden);
        interrupt(sellThree, [](const Progress&) {});
        EXPECT_THAT(after.at(kLeaderboard), ::testing::StartsWith("Ann 754.000000; Grace 120.000000"));
        EXPECT_THAT(after.at(progress::kMonopolLeaderboard), ::testing::StartsWith("Bob "));
        EXPECT_THAT(after.at(progress::kTaxhavenLeaderboard), ::testing::StartsWith("Cy "));
        EXPECT_EQ(after.at(progress::kGamesPlayed), "5");
        EXPECT_EQ(after.at(kPackages), "6");
        EXPECT_NE(after.at(kMoneyTotal), before.at(kMoneyTotal));
        if (HasFailure()) return;
    }
}

TEST_P(InterruptedWrites, ARescueSpendsItsPackageWithTheRescuedGameOrNotAtAll) {
    // A fourth game, whose last move has cost more than the player had.
    beginWith({.board = "s4 . . c2 n1", .money = 0});
    inEarlierProcess([&] {
        launchGame();
        GameStatistics::getInstance().setValue(statistic::kGamesPlayed, 3);
        open();
        flick({0, 0}, {1, 0});
        wait(2);
        ASSERT_TRUE(sees("assets/menuUI/rescueButton.png"));
    });
    keepFolder();
    const auto beRescued = [&] {
        // The bankruptcy screen comes back, and its buttons slide in.
        wait(1.5);
        tapOn("assets/menuUI/rescueButton.png");
        wait(1);
        tapOn(Localization::get("Yes"));
        wait(2);
    };
    interrupt(beRescued, [&](const Progress& found) {
        const bool isRescued = found.at(kGame) == after.at(kGame);
        EXPECT_EQ(found.at(kPackages) == after.at(kPackages), isRescued) << found.at(kGame);
    });
    EXPECT_NE(before.at(kPackages), after.at(kPackages));
    EXPECT_THAT(after.at(kGame), ::testing::HasSubstr(", 35, ")) << "the rescued game";
}

INSTANTIATE_TEST_SUITE_P(Kill, InterruptedWrites, ::testing::Values(faults::Kind::Kill));
INSTANTIATE_TEST_SUITE_P(Hiccup, InterruptedWrites, ::testing::Values(faults::Kind::Hiccup));
INSTANTIATE_TEST_SUITE_P(FullDisk, InterruptedWrites, ::testing::Values(faults::Kind::FullDisk));
INSTANTIATE_TEST_SUITE_P(PowerCut, InterruptedWrites, ::testing::Values(faults::Kind::PowerCut));
INSTANTIATE_TEST_SUITE_P(PowerCutUndoingRenames, InterruptedWrites,
                         ::testing::Values(faults::Kind::PowerCutUndoingRenames));

TEST_F(FailedWrites, AFirstLaunchAMoveAndAGameOverWriteEachStoredFileOnlyIfItChangesAndWaitForTheDiskTwiceACommit) {
    // A commit waits for the disk twice, for its journal and for the folder, whatever it writes; the files that it
    // changes are written after it, once each.
    const auto expectCommits = [](const std::string& deed, int most) {
        std::map<std::string, int> replacements;
        std::string order;
        int commits = 0;
        int syncs = 0;
        for (const auto& step : faults::steps()) {
            if (step.starts_with("sync")) ++syncs;
            if (!step.starts_with("rename ")) continue;
            const std::string name = step.substr(std::string_view("rename ").size());
            order += name + " ";
            if (name == files::kJournalName) {
                ++commits;
                replacements.clear();
            } else {
                EXPECT_EQ(++replacements[name], 1) << name << " in " << deed << ": " << order;
            }
        }
        EXPECT_LE(commits, most) << deed << ": " << order;
        EXPECT_LE(syncs, 2 * commits) << deed << ": " << order;
    };
    for (const auto& file : fs::directory_iterator(options.dataFolder)) fs::remove_all(file);
    inEarlierProcess([&] {
        faults::arm(options.dataFolder, faults::Kind::Hiccup, faults::kNever);
        launchGame();
        expectCommits("a first launch", 1);
        for (const auto* key : setting::kTips) setting::raiseOnce(key);

        // The third game, whose last move pays a challenge and whose score pays another and unlocks a mode.
        HighscoreManager::getInstance().insertNewHighscore(120, 4, "Grace", mode::kClassic);
        GameStatistics::getInstance().setValue(statistic::kGamesPlayed, 2);
        play({.board = "s2 s2 . . s1", .score = 746, .money = 119});
        faults::arm(options.dataFolder, faults::Kind::Hiccup, faults::kNever);
        swipe({0, 0}, {1, 0});
        expectCommits("a move", 1);
        play({.board = kDeadBoard, .score = 748});
        faults::arm(options.dataFolder, faults::Kind::Hiccup, faults::kNever);
        finish();
        // One as the sale begins, one for its records.
        expectCommits("a game over", 2);

        // A slide that earns nothing changes the saved game alone.
        play({.board = "s2 . . . s1", .score = 10, .money = 119});
        swipe({0, 0}, {1, 0});
        faults::arm(options.dataFolder, faults::Kind::Hiccup, faults::kNever);
        swipe({1, 0}, {2, 0});
        EXPECT_THAT(faults::steps(), ::testing::Each(::testing::Not(::testing::StartsWith("rename ac_save.xml"))));
        EXPECT_THAT(faults::steps(), ::testing::Contains("rename gss_classic.sg"));
    });
}

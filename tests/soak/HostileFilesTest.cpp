#include <climits>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <map>
#include <set>
#include <sstream>

#include <gmock/gmock.h>
#include <sys/resource.h>

#include "Game/ContactList.h"
#include "Game/GameStatistics.h"
#include "engine/core/Preferences.h"
#include "services/GameManager.h"
#include "services/HighscoreManager.h"
#include "services/Localization.h"
#include "services/SaveGameManager.h"
#include "services/SecureData.h"
#include "services/SettingKeys.h"
#include "tests/soak/Progress.h"
#include "tests/soak/ReadFaults.h"
#include "tests/support/GameScreen.h"
#include "tests/support/OlderFiles.h"

using namespace engine;

namespace {

namespace fs = std::filesystem;

/// Every file in which the game keeps what the player has earned.
constexpr const char* kStoredFiles[] = {"settings.xml",    "sssai.na",       "sscl.na",
                                        "ssstatistics.na", "gss_classic.sg", "gss_highest_score_save.sg",
                                        "classic.qtb",     "ac_save.xml"};

/// A full board without a move, worth less than the best game.
constexpr auto kDeadBoard = "s6 c0 c0 c0 c0 / c0 c0 c0 c0 c0 / c0 c0 c0 c0 c0 / c0 c0 c0 c0 c0 / c0 c0 c0 c0 c0";
/// How a child process tells what it has found.
constexpr auto kNote = "note.txt";
constexpr auto kPlayButton = "assets/menuUI/playButton.png";
/// From the launch until the menu has come.
constexpr double kIntroSeconds = 4;

/// Far more than any stored file holds, and than a launch has to spare.
constexpr std::uintmax_t kHugeBytes = std::uintmax_t{4} << 30;
/// What a launch may take on top of a normal one, in its address space and in memory.
constexpr rlim_t kSpareAddressBytes = rlim_t{1} << 30;
constexpr long kSpareMemoryKiB = 32 * 1024;

/// The peak of the address space so far, in bytes.
rlim_t addressSpacePeak() {
    std::ifstream status("/proc/self/status");
    for (std::string line; std::getline(status, line);) {
        if (line.starts_with("VmPeak:")) return std::stoull(line.substr(7)) * 1024;
    }
    return RLIM_INFINITY;
}

/// One of the stored files of a player with a history, in a state that no launch expects.
class HostileFiles : public GameScreen, public ::testing::WithParamInterface<const char*> {
protected:
    /// The player has finished the tutorial and two games, unlocked Monopole, holds four rescue packages and a
    /// challenge, is on the way to others, has a best board and a leaderboard row, and has a game under way that has no
    /// move left.
    void SetUp() override {
        options.size = {135, 240};
        inEarlierProcess([&] {
            launchWithoutTips();
            Preferences::shared().setInt(setting::kTutorialStep, 1);
            Preferences::shared().setBool(setting::kMonopolUnlocked, true);
            HighscoreManager::getInstance().insertNewHighscore(120, 7, "Grace", mode::kClassic);
            GameStatistics::getInstance().increaseValue(statistic::kTokensRemoved, 20);
            GameStatistics::getInstance().setValue(statistic::kGamesPlayed, 2);
            SecureData::getInstance().addRescuePackage(4);
            GameManager::getInstance().getAC().unlockAchievement("rivals_1");
            save({.board = "s4 s4", .score = 120}, mode::kBestGame);
            save({.board = kDeadBoard, .score = 44});
        });
        for (const auto* name : kStoredFiles) {
            ASSERT_TRUE(fs::exists(path(name))) << name;
            _veteran[name] = readFile(name);
        }
        veteranProgress = progress();
    }

    /// How far each achievement has come, as a launch finds it.
    std::map<std::string, float> progress() {
        inEarlierProcess([&] {
            launchGame();
            std::string text;
            for (const auto* achievement : GameManager::getInstance().getAC().getAchievementsArray()) {
                text += achievement->getCommonID() + " " + std::to_string(achievement->getPercentage()) + "\n";
            }
            writeFile(kNote, text);
        });
        std::map<std::string, float> found;
        std::istringstream note(readFile(kNote));
        for (std::string id; note >> id;) note >> found[id];
        return found;
    }

    /// Lays the veteran's files out again, and lets `spoil` do its worst to one of them before the launch.
    void launchAndPlayOn(const std::function<void()>& spoil) {
        layVeteransFiles();
        inEarlierProcess([&] {
            spoil();
            playOn();
            rusage usage{};
            getrusage(RUSAGE_SELF, &usage);
            writeFile(kNote, std::to_string(usage.ru_maxrss) + " " + std::to_string(addressSpacePeak()));
        });
    }

    /// Looks at the menu, finishes the game under way if it is there, and makes moves in the next and in Monopole.
    void playOn() {
        launchWithoutTips();
        // The menu shows the best board.
        wait(kIntroSeconds);
        ASSERT_EQ(screen(), "SceneMenu");
        open();
        if (sees(Localization::get("End Game"))) {
            tapOn(Localization::get("End Game"));
            wait(kSaleSeconds);
            choose(Localization::get("New Game"));
        }
        swipe({2, 2}, {3, 2});
        EXPECT_EQ(money(), 9) << "the move is not made";

        // A long fusion, which counts towards a challenge.
        play({.board = "s2 c1 s2"}, mode::kMonopol);
        swipe({0, 0}, {2, 0});
        EXPECT_EQ(board(), ". . s3");
    }

    /// What the launch took at its peak: memory in kB, and address space in bytes.
    std::pair<long, rlim_t> peak() const {
        std::istringstream note(readFile(kNote));
        std::pair<long, rlim_t> figures;
        note >> figures.first >> figures.second;
        return figures;
    }

    std::string veteran(const std::string& name) const { return _veteran.at(name); }
    void layVeteransFiles() const {
        for (const auto& [name, bytes] : _veteran) writeFile(name, bytes);
    }

    std::map<std::string, float> veteranProgress;

private:
    std::map<std::string, std::string> _veteran;
};

TEST_P(HostileFiles, AHugeOneCountsAsDamagedAndCostsNothing) {
    launchAndPlayOn([] {});
    const auto [normalMemory, normalAddressSpace] = peak();

    launchAndPlayOn([&] {
        // Sparse: it takes no room on the disk.
        fs::resize_file(path(GetParam()), kHugeBytes);
        // So that a launch that tries to hold it fails at once.
        const rlimit limit{normalAddressSpace + kSpareAddressBytes, normalAddressSpace + kSpareAddressBytes};
        ASSERT_EQ(setrlimit(RLIMIT_AS, &limit), 0);
    });
    std::cout << "Peak memory " << normalMemory << " kB, and " << peak().first << " kB with a huge " << GetParam()
              << "\n";
    EXPECT_LE(peak().first, normalMemory + kSpareMemoryKiB);
}

TEST_P(HostileFiles, AnUnreadableOneIsLeftAsItIs) {
    for (const auto fault : {faults::ReadFault::Refused, faults::ReadFault::Broken}) {
        SCOPED_TRACE(fault == faults::ReadFault::Refused ? "refused" : "broken");
        launchAndPlayOn([&] { faults::spoilReading(path(GetParam()), fault); });
        EXPECT_EQ(readFile(GetParam()), veteran(GetParam()));
        // Nor does anything that is taken from what it holds start again from nothing.
        const auto found = progress();
        ASSERT_EQ(found.size(), veteranProgress.size());
        for (const auto& [id, progress] : veteranProgress) EXPECT_GE(found.at(id), progress) << id;
        // Without the best score, any game would look like the best.
        if (GetParam() == std::string("settings.xml")) {
            EXPECT_EQ(readFile("gss_highest_score_save.sg"), veteran("gss_highest_score_save.sg"));
        }
    }
}

/// One of the files that a game over writes, unreadable in the launch in which the game is sold.
class HeldAtAGameOver : public HostileFiles {
protected:
    /// From the veteran's files, with `spoil` done first, launches and sells the third game, which pays a rescue
    /// package and challenges, and lives through the sale with `during`.
    void sellTheThirdGame(const std::function<void()>& spoil, const std::function<void()>& during) {
        layVeteransFiles();
        inEarlierProcess([&] {
            spoil();
            launchWithoutTips();
            // The menu reads the best board for its demo.
            wait(kIntroSeconds);
            play({.board = kDeadBoard, .score = 748});
            tapOn(Localization::get("End Game"));
            during();
        });
    }

    /// Sells the third game; then launches twice, and tells what the second of these finds.
    Progress sellAndLaunchTwice(const std::function<void()>& spoil) {
        sellTheThirdGame(spoil, [&] { wait(kSaleSeconds); });
        inEarlierProcess([&] { launchGame(); });
        inEarlierProcess([&] {
            launchGame();
            writeFile(kNote, progress::toText(progress::loaded()));
        });
        return progress::fromText(readFile(kNote));
    }
};

TEST_P(HeldAtAGameOver, WhatItWouldHoldWaitsUntilItCanBeReadAndIsRecordedOnce) {
    const Progress unspoiled = sellAndLaunchTwice([] {});
    ASSERT_NE(unspoiled.at(progress::kPackages), "4");
    for (const auto fault : {faults::ReadFault::Refused, faults::ReadFault::Broken}) {
        SCOPED_TRACE(fault == faults::ReadFault::Refused ? "refused" : "broken");
        const Progress found = sellAndLaunchTwice([&] { faults::spoilReading(path(GetParam()), fault); });
        for (const auto& [name, value] : unspoiled) {
            // What moves add to the statistics is earned for that store alone, and not kept while it is held.
            if (name == progress::kMoneyTotal && GetParam() == std::string("ssstatistics.na")) continue;
            EXPECT_EQ(found.at(name), value) << name;
        }
        // A child process inherits a failure, and would report it as its own.
        if (HasFailure()) return;
    }
}

/// The banners of a game over and of the launch after it, with one of its files unreadable at the game over.
class AnnouncedAtAGameOver : public HeldAtAGameOver {
protected:
    /// Each banner's text as it comes, in order, over the sale of the third game and over the next launch.
    std::string bannersOfASaleAndTheNextLaunch(const std::function<void()>& spoil) {
        sellTheThirdGame(spoil, [&] { writeFile(kNote, watchBanners(kSaleSeconds + kBannersSeconds)); });
        const std::string seen = readFile(kNote) + "| ";
        inEarlierProcess([&] {
            launchWithoutTips();
            writeFile(kNote, watchBanners(kBannersSeconds));
        });
        return seen + readFile(kNote);
    }

private:
    /// Long enough for every banner that a game over queues.
    static constexpr double kBannersSeconds = 20;

    /// The texts that banners show as they come over `seconds`.
    std::string watchBanners(double seconds) {
        std::vector<std::string> texts{Localization::get("Unlocked"), Localization::get("New Mode Unlocked")};
        for (const auto* achievement : GameManager::getInstance().getAC().getAchievementsArray()) {
            texts.push_back(Localization::get(achievement->getPostInfo()));
        }
        std::string seen;
        std::set<std::string> shown;
        for (double time = 0; time < seconds; time += 0.25) {
            wait(0.25);
            std::set<std::string> now;
            for (const auto& text : texts) {
                if (sees(text)) now.insert(text);
            }
            for (const auto& text : now) {
                if (!shown.contains(text)) seen += text + "; ";
            }
            shown = now;
        }
        return seen;
    }
};

TEST_P(AnnouncedAtAGameOver, EachRewardAndUnlockIsAnnouncedOnceAndOnlyWhenItIsPaid) {
    const std::string unspoiled = bannersOfASaleAndTheNextLaunch([] {});
    ASSERT_THAT(unspoiled, ::testing::HasSubstr("A corner office! +1 rescue package"));
    const std::string found =
        bannersOfASaleAndTheNextLaunch([&] { faults::spoilReading(path(GetParam()), faults::ReadFault::Refused); });
    // Unreadable, a file may move an announcement to the launch that can write what it announces.
    const auto sorted = [](std::string text) {
        std::erase(text, '|');
        std::vector<std::string> banners;
        for (std::string::size_type at = 0; (at = text.find_first_not_of(' ', at)) != std::string::npos;) {
            const auto end = text.find("; ", at);
            banners.push_back(text.substr(at, end - at));
            at = end + 2;
        }
        std::ranges::sort(banners);
        return banners;
    };
    EXPECT_EQ(sorted(found), sorted(unspoiled)) << found << "\nfor\n" << unspoiled;
}

/// A player who plays on after a game over while one of its records waits for a file that cannot be read.
class PlayingOnWhileHeld : public HeldAtAGameOver {
protected:
    /// Sells the third game and starts the next, launches again and sells that and starts the one after it, with
    /// `spoil` done first in both; then launches with every file readable, and tells what that launch finds.
    Progress sellTwiceAndLaunch(const std::function<void()>& spoil) {
        layVeteransFiles();
        inEarlierProcess([&] {
            spoil();
            launchWithoutTips();
            wait(kIntroSeconds);
            sellAndPlayOn(748);
        });
        inEarlierProcess([&] {
            spoil();
            launchWithoutTips();
            wait(kIntroSeconds);
            open();
            EXPECT_EQ(board(), readFile(kLeft)) << "the game left in the launch before";
            sellAndPlayOn(1494);
        });
        inEarlierProcess([&] {
            launchWithoutTips();
            open();
            EXPECT_EQ(board(), readFile(kLeft)) << "the game left in the launch before";
            writeFile(kNote, progress::toText(progress::loaded()));
        });
        return progress::fromText(readFile(kNote));
    }

private:
    /// The board of the game in progress that a launch leaves.
    static constexpr auto kLeft = "left.txt";

    /// Sells a game with no move left, starts a new one and makes a move, leaves it for the menu and comes back to it.
    void sellAndPlayOn(int score) {
        play({.board = kDeadBoard, .score = score});
        tapOn(Localization::get("End Game"));
        wait(kSaleSeconds);
        choose(Localization::get("New Game"));
        const std::string fresh = board();
        swipe({2, 2}, {3, 2});
        const std::string left = board();
        ASSERT_NE(left, fresh) << "the move is not made";

        pressBack();
        wait(1);
        ASSERT_EQ(screen(), "SceneMenu");
        // Without its settings the game takes the player for a new one, whose Play opens the tutorial.
        if (GetParam() == std::string("settings.xml")) {
            open();
        } else {
            choose(kPlayButton);
            choose(kPlayButton);
        }
        ASSERT_EQ(screen(), "SceneGame");
        EXPECT_EQ(board(), left) << "the game in progress";
        writeFile(kLeft, left);
    }
};

TEST_P(PlayingOnWhileHeld, KeepsTheGameInProgressAndRecordsEachWaitingGameOnce) {
    const Progress unspoiled = sellTwiceAndLaunch([] {});
    ASSERT_THAT(unspoiled.at(progress::kLeaderboard), ::testing::StartsWith("Nameless 1500.000000; Nameless 754"));
    const Progress found =
        sellTwiceAndLaunch([&] { faults::spoilReading(path(GetParam()), faults::ReadFault::Refused); });
    for (const auto& [name, value] : unspoiled) {
        // A new game's tokens come at random; each launch has checked its own.
        if (name == progress::kGame) continue;
        if (name == progress::kMoneyTotal && GetParam() == std::string("ssstatistics.na")) continue;
        EXPECT_EQ(found.at(name), value) << name;
    }
}

using OlderEndings = HostileFiles;

/// A classic game that the build before sold while neither the count of games nor the leaderboard could be read.
std::string endedWhileNothingCouldBeRead() {
    return older::markedGame(Position{.board = kDeadBoard, .score = 44}.toState(),
                             {50, 1, older::kUnknownGames, older::kUnknownScores});
}

TEST_F(OlderEndings, AGameLeftParkedAndInItsSavedGameIsRecordedOnceWhenTheParkedCanBeReadAndNotBefore) {
    // As a kill leaves a game between its parking and the removal of its saved game.
    writeFile("endings.sg", older::parked({{mode::kClassic, endedWhileNothingCouldBeRead()}}));
    writeFile("gss_classic.sg", endedWhileNothingCouldBeRead());
    const auto launch = [&](const std::function<void()>& spoil) {
        inEarlierProcess([&] {
            spoil();
            launchWithoutTips();
            open();
            EXPECT_NE(board(), kDeadBoard) << "a finished game to play again";
            writeFile(kNote, progress::toText(progress::loaded()));
        });
        return progress::fromText(readFile(kNote));
    };

    // Any game that ends after the parked ones waits for them, and so does this one, which may be one of them.
    const Progress unknown = launch([&] { faults::spoilReading(path("endings.sg"), faults::ReadFault::Refused); });
    EXPECT_EQ(unknown.at(progress::kGamesPlayed), "2");
    EXPECT_THAT(unknown.at(progress::kLeaderboard), ::testing::StartsWith("Grace 120.000000; Broker"));
    const Progress found = launch([] {});
    EXPECT_EQ(found.at(progress::kGamesPlayed), "3");
    EXPECT_THAT(found.at(progress::kLeaderboard),
                ::testing::StartsWith("Grace 120.000000; Nameless 50.000000; Journalist"));
    EXPECT_FALSE(fs::exists(path("endings.sg")));
    EXPECT_FALSE(fs::exists(path("gss_classic.sg")));
}

TEST_F(OlderEndings, EachGameThatEndsWhileTheParkedCannotBeReadWaitsAndIsRecordedOnceInOrder) {
    // One game waits in the parked games' file already.
    const auto parked = older::parked({{mode::kClassic, endedWhileNothingCouldBeRead()}});

    // The classic game under way, a Monopole game and a second classic game are sold in one session; then two launches
    // with every file readable.
    const auto sellThreeAndLaunchTwice = [&](const std::function<void()>& spoil) {
        for (const auto& file : fs::directory_iterator(options.dataFolder)) fs::remove_all(file);
        layVeteransFiles();
        writeFile("endings.sg", parked);
        inEarlierProcess([&] {
            spoil();
            launchWithoutTips();
            // Purge takes the only stock of a new game, which then has nothing left to play.
            constexpr int kPurge = 4;
            auto& roster = ContactList::getInstance();
            roster.unlockContactID(kPurge);
            roster.setActiveContactForIndex(kPurge, 0);
            roster.saveSelection();
            wait(kIntroSeconds);
            open();
            tapOn(Localization::get("End Game"));
            wait(kSaleSeconds);
            play({.board = kDeadBoard, .score = 60}, mode::kMonopol);
            tapOn(Localization::get("End Game"));
            wait(kSaleSeconds);
            open();
            EXPECT_NE(board(), kDeadBoard) << "a sold game to sell again";
            tapSlot(0);
            tapOn(Localization::get("End Game"));
            wait(kSaleSeconds);
        });
        inEarlierProcess([&] { launchGame(); });
        inEarlierProcess([&] {
            launchWithoutTips();
            for (const std::string mode : {mode::kClassic, mode::kMonopol}) {
                open(mode);
                EXPECT_NE(board(), kDeadBoard) << "a sold " << mode << " game to sell again";
            }
            writeFile(kNote, progress::toText(progress::loaded()));
        });
        return progress::fromText(readFile(kNote));
    };
    // The rows of the player's games.
    const auto rows = [](const std::string& leaderboard) {
        int count = 0;
        for (auto at = leaderboard.find("Nameless "); at != std::string::npos;
             at = leaderboard.find("Nameless ", at + 1)) {
            ++count;
        }
        return count;
    };

    const Progress unspoiled = sellThreeAndLaunchTwice([] {});
    ASSERT_EQ(unspoiled.at(progress::kGamesPlayed), "6");
    ASSERT_EQ(rows(unspoiled.at(progress::kLeaderboard)), 3);
    ASSERT_EQ(rows(unspoiled.at(progress::kMonopolLeaderboard)), 1);
    for (const auto fault : {faults::ReadFault::Refused, faults::ReadFault::Broken}) {
        SCOPED_TRACE(fault == faults::ReadFault::Refused ? "refused" : "broken");
        const Progress found = sellThreeAndLaunchTwice([&] { faults::spoilReading(path("endings.sg"), fault); });
        EXPECT_EQ(found.at(progress::kGamesPlayed), "6");
        EXPECT_EQ(rows(found.at(progress::kLeaderboard)), 3) << found.at(progress::kLeaderboard);
        EXPECT_EQ(rows(found.at(progress::kMonopolLeaderboard)), 1) << found.at(progress::kMonopolLeaderboard);
        // The rewards of the third and later games are counted from the games before them.
        for (const auto* name : {progress::kPackages, "monopole", "game monopol"}) {
            EXPECT_EQ(found.at(name), unspoiled.at(name)) << name;
        }
        EXPECT_FALSE(fs::exists(path("endings.sg")));
        if (HasFailure()) return;
    }
}

using WaitingGames = HostileFiles;

TEST_F(WaitingGames, TheNameTypedOnAGamesViewGoesToThatGamesRowThoughNeitherIsRecordedYet) {
    layVeteransFiles();
    inEarlierProcess([&] {
        // Without the count of games neither game is recorded in this launch.
        faults::spoilReading(path("ssstatistics.na"), faults::ReadFault::Refused);
        launchWithoutTips();
        open();
        tapOn(Localization::get("End Game"));
        wait(kSaleSeconds);
        tapOn(Localization::get("Enter name"));
        driver().type("Ann\n");
        play({.board = kDeadBoard, .score = 34});
        tapOn(Localization::get("End Game"));
        wait(kSaleSeconds);
        tapOn("Ann");
        for (int letter = 0; letter < 3; ++letter) driver().backspace();
        driver().type("Bob\n");
    });
    inEarlierProcess([&] {
        launchGame();
        writeFile(kNote, progress::toText(progress::loaded()));
    });
    const Progress found = progress::fromText(readFile(kNote));
    EXPECT_THAT(found.at(progress::kLeaderboard),
                ::testing::StartsWith("Grace 120.000000; Ann 50.000000; Bob 40.000000; Mechanic"));
    EXPECT_EQ(found.at(progress::kGamesPlayed), "4");
}

TEST_F(WaitingGames, AGameThatEndsWhileTheFolderCannotBeListedIsRecordedOnceByTheNextLaunchThatCan) {
    layVeteransFiles();
    inEarlierProcess([&] {
        faults::spoilReading(options.dataFolder, faults::ReadFault::Unlisted);
        launchWithoutTips();
        open();
        tapOn(Localization::get("End Game"));
        wait(kSaleSeconds);
        choose(Localization::get("New Game"));
        swipe({2, 2}, {3, 2});
        pressBack();
        wait(1);
        open();
        EXPECT_NE(board(), kDeadBoard) << "a game sold in this launch to sell again";
    });
    inEarlierProcess([&] {
        launchWithoutTips();
        open();
        // None of it could be recorded, so its saved game kept it as its sale began.
        ASSERT_EQ(board(), kDeadBoard);
        tapOn(Localization::get("End Game"));
        wait(kSaleSeconds);
        writeFile(kNote, progress::toText(progress::loaded()));
    });
    const Progress found = progress::fromText(readFile(kNote));
    EXPECT_THAT(found.at(progress::kLeaderboard),
                ::testing::StartsWith("Grace 120.000000; Nameless 50.000000; Journalist"));
    EXPECT_EQ(found.at(progress::kGamesPlayed), "3");
}

/// A test's name for a file's.
std::string nameOf(const ::testing::TestParamInfo<const char*>& info) {
    return fs::path(info.param).stem().string() + "_" + fs::path(info.param).extension().string().substr(1);
}

INSTANTIATE_TEST_SUITE_P(EachFile, HostileFiles, ::testing::ValuesIn(kStoredFiles), nameOf);
/// The files that a game over writes.
const auto kRecords = ::testing::Values("settings.xml", "sssai.na", "ssstatistics.na", "gss_highest_score_save.sg",
                                        "classic.qtb", "ac_save.xml");

INSTANTIATE_TEST_SUITE_P(EachRecord, HeldAtAGameOver, kRecords, nameOf);
INSTANTIATE_TEST_SUITE_P(EachRecord, PlayingOnWhileHeld, kRecords, nameOf);
INSTANTIATE_TEST_SUITE_P(EachRecord, AnnouncedAtAGameOver, kRecords, nameOf);

} // namespace

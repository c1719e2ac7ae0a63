/*
 * Calls the services behind the game directly and checks what they return, what they leave on disk
 * and how loud they are. Strings, achievements, statistics, highscores, settings and sound are
 * reached through their shared instances, which influence one another: a statistic or a highscore
 * moves an achievement counter, and an unlock pays out rescue packages. Tests about lasting values
 * do their changes in inEarlierProcess and read them back afterwards.
 */
#include <climits>

#include <gmock/gmock.h>

#include "Game/GameStatistics.h"
#include "engine/core/Files.h"
#include "engine/core/Preferences.h"
#include "engine/scene/Events.h"
#include "services/EventNames.h"
#include "services/GameManager.h"
#include "services/HighscoreManager.h"
#include "services/Localization.h"
#include "services/SettingsManager.h"
#include "services/SoundManager.h"
#include "services/Sounds.h"
#include "tests/services/StoredFiles.h"
#include "tests/support/Stage.h"

using namespace engine;
using ::testing::HasSubstr;

namespace {

TEST(Localization, TheFirstWholeDefinitionOfAKeyWins) {
    // Text between a key and its equals sign is skipped, an equals sign inside the quotes belongs
    // to the key, and the two characters \n become a line break. A value that is never closed
    // defines nothing, so get() returns the key "cut" itself.
    Localization::addStrings(R"(// a comment
        "a" = "first"; "a" = "second"; "empty" = "";
        "x=y" filler
            = "two\nlines"; "cut" = "never clos)");
    // Neither a later call replaces "a", nor are semicolons needed between definitions. Without an
    // equals sign "no mark" is not defined.
    Localization::addStrings(R"("a" = "third" "b"="Zoë" "no mark" "text")");

    const std::pair<const char*, const char*> cases[] = {{"a", "first"}, {"empty", "empty"}, {"x=y", "two\nlines"},
                                                         {"cut", "cut"}, {"b", "Zoë"},       {"no mark", "no mark"}};
    for (const auto& [key, text] : cases) EXPECT_EQ(Localization::get(key), text);
}

class Services : public Stage {
protected:
    static GameManager& manager() { return GameManager::getInstance(); }
    static GameStatistics& statistics() { return GameStatistics::getInstance(); }
    static int rescuePackages() { return SecureData::getInstance().getAmountOfRescuePackages(); }

    /// Starts the game with one more achievement, which has a reward, on an empty scene.
    void launchWithPrize() {
        launchGame();
        show();
        // Added after the launch, on top of the game's own achievements. The rescue reward of 2 is
        // the one the tests can count with rescuePackages().
        manager().getAC().loadDefinesFromXML(R"(<all><achievement id="prize" svb="1"> <title>Prize</title>
            <postInfo>WON</postInfo> <reward name="gold" value="9"/> <reward name="rescue" value="2"/>
            </achievement></all>)");
    }
};

TEST_F(Services, StringsFallBackToEnglishFileByFile) {
    options.language = "fr";
    // Only the engine is started, so that manager().init() below loads the strings after the
    // folders have been changed.
    launchEngine();
    for (const auto* language : {"en", "fr"}) std::filesystem::create_directories(path("assets/strings/") + language);
    writeFile("assets/strings/fr/fr_menu.strings", R"("PLAY" = "Jouer")");
    writeFile("assets/strings/en/en_menu.strings", R"("PLAY" = "Play" "QUIT" = "Quit")");
    writeFile("assets/strings/en/en_game.strings", R"("PLAY" = "Go on" "PAUSE" = "Pause")");
    files::setFolders(options.dataFolder, options.dataFolder); // which lacks every other asset
    manager().init();

    // The French menu file replaces the English one as a whole, so QUIT has no definition and
    // comes back as its key. The game file exists only in English and is used; its PLAY does not
    // displace the one already loaded.
    EXPECT_EQ(Localization::get("PLAY"), "Jouer");
    EXPECT_EQ(Localization::get("QUIT"), "QUIT");
    EXPECT_EQ(Localization::get("PAUSE"), "Pause");
}

TEST_F(Services, AnUnlockPaysItsRewardAndShowsABanner) {
    launchWithPrize();
    Localization::addStrings(R"("WON" = "Well done")");
    int announcements = 0;
    onEvent(event::kRescuePackagesChanged, [&] { ++announcements; });

    manager().getAC().unlockAchievement("prize");
    EXPECT_EQ(rescuePackages(), 2);
    EXPECT_EQ(announcements, 1);
    // The banner comes with a delay: absent at 0.9 s, visible at 2.4 s and gone again at 6.4 s.
    // Its title appears in capitals, its text through the localization.
    wait(0.9);
    EXPECT_FALSE(sees("PRIZE"));
    wait(1.5);
    EXPECT_TRUE(sees("PRIZE") && sees("Well done"));
    wait(4);
    EXPECT_FALSE(sees("PRIZE"));
}

TEST_F(Services, AchievementsAreWrittenOnlyAfterAChangeAndUntilThatSucceeds) {
    writeFile("ac_save.xml", "<achievements><achieve");
    launchWithPrize();
    // Nothing has changed since the launch, so even a damaged file is left as it is.
    files::commit();
    EXPECT_EQ(readFile("ac_save.xml"), "<achievements><achieve");
    {
        // The block lasts to the end of the inner scope. The unlock inside it cannot be stored,
        // and the manager must remember that, so that the later commit tries again.
        const WriteBlock block(path("ac_save.xml"));
        manager().getAC().unlockAchievement("prize");
    }
    EXPECT_EQ(readFile("ac_save.xml"), "<achievements><achieve");
    EXPECT_FALSE(manager().isStateOnDisk());

    files::commit();
    EXPECT_THAT(readFile("ac_save.xml"), HasSubstr(R"(cID="prize" ul="1")"));
    // Once the write has succeeded nothing is pending, and a further commit must not overwrite
    // this text.
    writeFile("ac_save.xml", "untouched");
    files::commit();
    EXPECT_EQ(readFile("ac_save.xml"), "untouched");
}

TEST_F(Services, LeavingSavesTheStatisticsAndNoRewardIsPaidTwice) {
    inEarlierProcess([&] {
        launchGame();
        // No commit follows; leaving the game has to store the statistic by itself.
        statistics().increaseValue(statistic::kTokensRemoved, 5000);
    });
    const int earned = rescuePackages();
    ASSERT_GT(earned, 0);

    launchGame();
    // The counter passes its goal a second time, at 5001. The packages must not grow, as the
    // achievement was already paid for in the earlier run.
    statistics().increaseValue(statistic::kTokensRemoved, 1);
    EXPECT_EQ(statistics().getValue(statistic::kTokensRemoved), 5001);
    EXPECT_EQ(rescuePackages(), earned);
}

TEST_F(Services, OnlyRemovalsAndNewPeaksFeedTheirAchievementCounters) {
    statistics().increaseValue(statistic::kTokensRemoved, 5);
    statistics().increaseValue(statistic::kTokensRemoved, 2);
    statistics().increaseValue(statistic::kCompetitorsRemoved, 3);
    HighscoreManager::getInstance().insertNewHighscore(10, 6, "Ann", "classic");
    HighscoreManager::getInstance().insertNewHighscore(10, 4, "Ann", "monopol");

    // The two token removals add up to 5 + 2 = 7, and the 3 of the other statistic are not counted
    // in. The market value keeps its peak of 6 when a 4 follows.
    EXPECT_EQ(manager().getAC().getAchievementStates(),
              "<achievements>\n"
              R"(<counter n="removed_comp" v="7"/><counter n="highest_marketValue" v="6"/>)"
              "</achievements>\n");
}

TEST_F(Services, StatisticsStopAtTheirLimit) {
    statistics().setValue(statistic::kMoneyTotal, INT_MAX - 1);
    // A plain addition would overflow, as only 1 is left before INT_MAX; the sum must stop there.
    statistics().increaseValue(statistic::kMoneyTotal, 5);
    EXPECT_EQ(statistics().getValue(statistic::kMoneyTotal), INT_MAX);
}

TEST_F(Services, SettingsAreWrittenAtOnceAndLoseTheirFractions) {
    auto& settings = SettingsManager::getInstance();
    // Reads the file afresh at every call, so it shows what has been written and not what the
    // manager holds in memory.
    const auto onDisk = [&] { return Preferences(path("settings.xml")); };

    settings.setLastName("Zoë");
    EXPECT_EQ(onDisk().getString("lastName"), "Zoë");
    settings.unlockGameMode("monopol");
    EXPECT_TRUE(onDisk().getBool("gmu_monopol"));
    // Keys are stored without their section. Numbers are cut towards zero, so -2.9 becomes -2 and
    // not -3, and 1e30 is held at INT_MAX.
    settings.setWithIniString("[general]\nlow=-2.9\nhuge=1e30");
    EXPECT_EQ(onDisk().getInt("huge"), INT_MAX);
    EXPECT_EQ(settings.getFloatForKey("low"), -2);
}

class Sound : public Stage {
protected:
    // Set in the constructor, before a test starts the engine.
    Sound() { options.recordAudio = true; }

    static SoundManager& sounds() { return SoundManager::getInstance(); }

    // The measured second begins right after the sound is started and so contains it.
    double effectLoudness() {
        sounds().playSound(sound::kPop);
        return loudness(1);
    }
};

TEST_F(Sound, LevelsStartAtHalfAndEvenSilenceIsRemembered) {
    inEarlierProcess([] {
        EXPECT_EQ(sounds().getSoundLevel(), 2);
        EXPECT_EQ(Preferences::shared().getInt("musicLevel"), 3);
        // A stored 0 must be told apart from a missing value, which would bring the default of 2
        // back.
        sounds().setSoundLevel(0);
        sounds().setMusicLevel(4);
    });
    EXPECT_EQ(sounds().getSoundLevel(), 0);
    EXPECT_EQ(sounds().getMusicLevel(), 4);
}

TEST_F(Sound, DamagedLevelsBecomeTheNearestRealOnes) {
    // Written past the manager, which accepts levels from 0 to 4 and must bring both extremes to
    // the nearer end.
    Preferences::shared().setInt("soundLevel", INT_MAX);
    Preferences::shared().setInt("musicLevel", INT_MIN);
    EXPECT_EQ(sounds().getSoundLevel(), 4);
    EXPECT_EQ(sounds().getMusicLevel(), 0);
}

TEST_F(Sound, EffectsFollowTheirOwnLevelAlone) {
    launchEngine();
    const double half = effectLoudness();
    ASSERT_GT(half, 0.001);
    // Silencing the music must not touch the effect: going from level 2 to 1 halves it, and
    // nothing else does. The menu sound, in contrast, is expected to be silent at this music
    // volume.
    sounds().setMusicVolume(0);
    sounds().setSoundLevel(1);
    EXPECT_NEAR(effectLoudness() / half, 0.5, 0.05);

    sounds().playMenuSound(sound::kClick);
    EXPECT_LT(loudness(0.5), 0.0001);
}

TEST_F(Sound, MusicIsNotStartedAgainAndKeepsTheScenesFactor) {
    launchEngine();
    sounds().playMusicIfNotPlayingAlready(sound::kPop, false);
    EXPECT_GT(loudness(1), 0.001);
    // The same piece is asked for again after its one pass has been heard, and must not start a
    // second time.
    sounds().playMusicIfNotPlayingAlready(sound::kPop, false);
    EXPECT_LT(loudness(0.5), 0.0001);

    // The scene's volume and the player's level are multiplied, so 0 silences even the highest
    // level. The theme is started all the same, and raising the volume to 0.6 makes it heard
    // without another start.
    sounds().setMusicVolume(0);
    sounds().setMusicLevel(4);
    sounds().playMusicIfNotPlayingAlready(sound::kMainTheme, true);
    EXPECT_LT(loudness(0.5), 0.0001);
    sounds().setMusicVolume(0.6f);
    EXPECT_GT(loudness(0.5), 0.001);
}

} // namespace

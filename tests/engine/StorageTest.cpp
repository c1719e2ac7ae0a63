/*
 * Checks that preferences outlive the process that set them, that an unreadable settings file is
 * logged and replaced, and that a failed write leaves the last good file standing. The last two
 * tests work on settings.xml directly, where a second Preferences on the same path shows what
 * really reached the disk.
 */
#include <csignal>

#include <gmock/gmock.h>
#include <sys/resource.h>

#include "engine/core/Files.h"
#include "engine/core/Preferences.h"
#include "tests/support/Stage.h"

using namespace engine;
using ::testing::HasSubstr;

namespace {

using Storage = Stage;

TEST_F(Storage, SettingsSurviveARestartEvenWithoutAFlush) {
    const std::string awkward = " <Zoë> & \"Co\" ";
    inEarlierProcess([&] {
        launchEngine();
        Preferences::shared().setBool("seen", true);
        Preferences::shared().setInt("best", -2'000'000'000);
        Preferences::shared().setString("name", awkward);
    });
    EXPECT_TRUE(Preferences::shared().getBool("seen"));
    EXPECT_EQ(Preferences::shared().getInt("best"), -2'000'000'000);
    EXPECT_EQ(Preferences::shared().getString("name"), awkward);
    EXPECT_EQ(Preferences::shared().getInt("never set"), 0);
}

TEST_F(Storage, DamagedSettingsAreNamedInTheLogAndReplaced) {
    for (const std::string damage : {"", "<settings><setting key=\"best\" val", "<!-- no root -->"}) {
        writeFile("settings.xml", damage);
        LogCapture log;
        Preferences damaged(path("settings.xml"));
        EXPECT_THAT(log.text(), HasSubstr("settings.xml"));

        damaged.setInt("best", 7);
        damaged.flush();
        EXPECT_EQ(Preferences(path("settings.xml")).getInt("best"), 7);
    }
}

TEST_F(Storage, AWriteThatRunsOutOfRoomKeepsTheOldFileAndIsTriedAgain) {
    Preferences settings(path("settings.xml"));
    settings.setInt("best", 1);
    settings.flush();
    settings.setInt("best", 2);

    // A write past the size limit raises SIGXFSZ, which by default ends the process. Ignored, it
    // lets the write fail with an error instead.
    std::signal(SIGXFSZ, SIG_IGN);
    rlimit roomy{};
    getrlimit(RLIMIT_FSIZE, &roomy);
    // The hard limit stays as it was, so that the process may raise the soft one again.
    const rlimit tight{10, roomy.rlim_max};
    setrlimit(RLIMIT_FSIZE, &tight);
    settings.flush();
    setrlimit(RLIMIT_FSIZE, &roomy);
    EXPECT_EQ(Preferences(path("settings.xml")).getInt("best"), 1);
    EXPECT_FALSE(files::exists(path("settings.xml.temp")));

    // Nothing was set since the failed flush, so 2 arrives only if the change still counts as
    // unsaved.
    settings.flush();
    EXPECT_EQ(Preferences(path("settings.xml")).getInt("best"), 2);
}

} // namespace

/*
 * Drives the C++ side of the Java bridge against the host's classes in a real virtual machine
 * inside the test process. A test that needs Java calls `startJava` first, because the fixture's
 * constructor prepares only the opener, the search path and the output capture. Effects come back
 * by three ways: what the host prints, through `printedBy`; what the opener script writes to a
 * file, through `expectOpened`; and share reports, through the fixture acting as the delegate. The
 * destructor finally searches everything printed for warnings from the machine's JNI checks.
 */
#include <filesystem>
#include <thread>

#include <gmock/gmock.h>
#include <jni.h>

#include "engine/core/Preferences.h"
#include "engine/platform/JavaBridge.h"
#include "services/GameManager.h"
#include "services/HighscoreManager.h"
#include "services/SettingKeys.h"
#include "tests/support/Stage.h"
#include "vmk/GameCenter.h"
#include "vmk/JNICaller.h"
#include "vmk/Links.h"
#include "vmk/Share.h"

using namespace engine;
using namespace vmk;
using namespace std::literals;
using ::testing::AllOf;
using ::testing::ElementsAre;
using ::testing::EndsWith;
using ::testing::HasSubstr;
using ::testing::IsEmpty;
using ::testing::Not;

/// A virtual machine keeps its memory where the leak check cannot follow it.
extern "C" int __lsan_is_turned_off() { return 1; } // NOLINT(bugprone-reserved-identifier)

namespace {

/// For what other threads and processes do. It gives up only so that a fault cannot hang the test.
bool eventually(const std::function<bool()>& happened) {
    // The tries add up to at least 30 seconds, 6000 times 5 ms. The condition is asked once more
    // after the loop, so it must bear repeated calls and stay true once it has become true.
    for (int tries = 0; tries < 6000 && !happened(); ++tries) std::this_thread::sleep_for(5ms);
    return happened();
}

/// Runs the host's classes in a virtual machine that checks every use of JNI, with a stand-in for the desktop's opener.
class Java : public Stage, public ShareDelegate {
protected:
    Java() {
        writeFile("xdg-open", "#!/bin/sh\nprintf '%s\\n' \"$*|$#\" >> \"${0%/*}/opened\"\n");
        std::filesystem::permissions(path("xdg-open"), std::filesystem::perms::owner_all);
        // The data folder becomes the whole search path, so the desktop's real opener cannot be
        // found. This happens before `startJava`, so the machine starts out with it.
        setenv("PATH", options.dataFolder.c_str(), 1);
        ::testing::internal::CaptureStdout();
    }

    ~Java() override {
        // The machine's checks report on the standard output, and so would the failures of the test.
        const auto rest = ::testing::internal::GetCapturedStdout();
        // Both parts are searched, since `printedBy` has already taken some of the output out of
        // the capture.
        EXPECT_THAT(_printed + rest, Not(HasSubstr("WARNING")));
        std::cout << _printed << rest;
    }

    // JNI allows one virtual machine per process, so two tests that call this cannot share a
    // process. A failed assertion leaves only this function, not the test that called it.
    static void startJava() {
        // `-Xcheck:jni` makes the machine print the warnings that the destructor looks for. The
        // strings are not const because `optionString` is a plain `char*`, and they must outlive
        // the creation of the machine.
        std::array<std::string, 4> flags{"-Xcheck:jni", "-Xrs", "-Dfile.encoding=UTF-8",
                                         "-Djava.class.path=" HOST_JAR ":" PROBE_JAR};
        std::array<JavaVMOption, flags.size()> settings{};
        for (std::size_t i = 0; i < flags.size(); ++i) settings[i].optionString = flags[i].data();
        // With `JNI_FALSE` an option unknown to the machine makes its creation fail instead of
        // being passed over.
        JavaVMInitArgs arguments{JNI_VERSION_1_8, settings.size(), settings.data(), JNI_FALSE};
        JavaVM* machine = nullptr;
        JNIEnv* java = nullptr;
        ASSERT_EQ(JNI_CreateJavaVM(&machine, reinterpret_cast<void**>(&java), &arguments), JNI_OK);

        jclass probe = java->FindClass("Probe");
        jmethodID load = java->GetStaticMethodID(probe, "load", "(Ljava/lang/String;)V");
        java->CallStaticVoidMethod(probe, load, java->NewStringUTF(GAME_LIBRARY));
        // A Java exception does not unwind C++ code. It stays pending until someone asks, and
        // nearly all further JNI calls would be invalid until then.
        ASSERT_FALSE(java->ExceptionCheck());
    }

    /// What the host prints during `calls`.
    std::string printedBy(const std::function<void()>& calls) {
        // Earlier output is put aside first, so the result holds only what `calls` printed.
        // Capturing starts again afterwards because the destructor and the next call both expect
        // it to be running. `calls` must not use `printedBy` itself.
        _printed += ::testing::internal::GetCapturedStdout();
        ::testing::internal::CaptureStdout();
        calls();
        auto text = ::testing::internal::GetCapturedStdout();
        ::testing::internal::CaptureStdout();
        _printed += text;
        return text;
    }

    /// Waits for the opener to be run, and expects that to have happened once, with this as its only argument.
    void expectOpened(const std::string& address) {
        // The closing newline shows that the line is complete. The result of the wait is not
        // needed, as the comparison below fails on a missing or partial line.
        eventually([&] { return readFile("opened").ends_with('\n'); });
        EXPECT_EQ(readFile("opened"), address + "|1\n");
        // The script appends, so without this the next expectation would find two lines.
        std::filesystem::remove(path("opened"));
    }

    GameCenter& service = GameCenter::getInstance();
    std::vector<ShareNetwork> shares;

private:
    void didShare(ShareNetwork network) override { shares.push_back(network); }

    std::string _printed;
};

// Without `startJava` the calls must still return, with neutral answers and no report to the
// delegate.
TEST_F(Java, WithoutAMachineNothingIsFound) {
    service.login();
    EXPECT_FALSE(service.isLoggedIn());
    EXPECT_EQ(service.getPlayerId(), "");
    Share::shareTwitter("text", "link", "picture", this);
    EXPECT_THAT(shares, IsEmpty());
}

TEST_F(Java, TextCrossesIntactInBothDirections) {
    startJava();
    const auto& probe = JNICaller::getClass("Probe");
    EXPECT_EQ(probe.getStringFromMethod("kept"), "");
    EXPECT_EQ(probe.getStringFromMethod("loneSurrogates"), "\uFFFDa\uFFFD");

    // The middle case takes two, three and four bytes in UTF-8, and its last character is a
    // surrogate pair in Java yet must count as the one code 1f4b0. The `s` suffix keeps the text
    // after the zero, which a plain C string would lose.
    const std::pair<std::string, const char*> cases[] = {{"", ""}, {"ë€💰", "eb 20ac 1f4b0"}, {"a\0b"s, "61 0 62"}};
    for (const auto& [text, codes] : cases) {
        probe.callMethodWith_String("keep", text);
        EXPECT_EQ(probe.getStringFromMethod("keptCodes"), codes);
        EXPECT_EQ(probe.getStringFromMethod("kept"), text);
    }

    // FF can never occur in UTF-8, and F0 9F begins a four-byte character that is cut short. Each
    // becomes a single replacement character, and the z between them survives.
    probe.callMethodWith_String("keep", "\xFFz\xF0\x9F");
    EXPECT_EQ(probe.getStringFromMethod("keptCodes"), "fffd 7a fffd");
}

TEST_F(Java, WhatIsMissingOrThrowsLeavesNoExceptionBehind) {
    startJava();
    EXPECT_FALSE(JavaBridge::callVoid("no.such.Class", "keep", {"text"}));
    // The class exists, but `keep` is asked for with a number instead of text, so the lookup of
    // the method fails.
    EXPECT_FALSE(JavaBridge::callVoid("Probe", "keep", {1}));
    EXPECT_FALSE(JavaBridge::callVoid("Probe", "fail"));
    EXPECT_FALSE(JavaBridge::callBool("Probe", "failToAnswer"));
    EXPECT_EQ(JavaBridge::callString("Probe", "failToSay"), "");
    // The good calls come last, because an exception left pending by those above would spoil them.
    EXPECT_TRUE(JavaBridge::callVoid("Probe", "keep", {"text"}));
    EXPECT_EQ(JavaBridge::callString("Probe", "kept"), "text");
}

TEST_F(Java, TheGamesServiceSignsInAndShowsWhatWasPosted) {
    startJava();
    EXPECT_FALSE(service.isLoggedIn());
    EXPECT_THAT(printedBy([&] { service.login(); }), HasSubstr("offline"));
    EXPECT_TRUE(service.isLoggedIn());
    EXPECT_NE(service.getPlayerId(), "");

    auto& scores = HighscoreManager::getInstance();
    scores.insertNewHighscore(120, 1, "Ann", "classic");
    scores.insertNewHighscore(50, 1, "Ann", "classic");
    scores.insertNewHighscore(70, 1, "Ann", "globalplayer");
    service.postAchievement("größer 💰", 40);
    // Of 120 and 50 only the best is listed, and the score of the mode "globalplayer" does not
    // appear at all.
    EXPECT_THAT(printedBy([&] { EXPECT_TRUE(service.showScores()); }),
                AllOf(HasSubstr("classic: 120\n"), Not(HasSubstr("globalplayer"))));
    EXPECT_THAT(printedBy([&] { EXPECT_TRUE(service.showAchievements()); }), HasSubstr("größer 💰: 40%\n"));

    service.clearAllScores();
    service.clearAllAchievements();
    EXPECT_THAT(printedBy([&] { EXPECT_TRUE(service.showGameCenter()); }),
                AllOf(HasSubstr("no best scores"), HasSubstr("no achievements")));
    service.logout();
    EXPECT_FALSE(service.isLoggedIn());
}

TEST_F(Java, AConfirmationFromAJavaThreadIsSavedByTheRenderingThread) {
    startJava();
    launchGame();
    show();
    auto& manager = GameManager::getInstance();
    auto& achievements = manager.getAC();
    achievements.loadDefinesFromXML(R"(<all>
        <achievement id="prize" svb="1"> <title>Prize</title> <extern name="google" id="Prämie 🏆"/> </achievement>
        <achievement id="third"> <counter name="steps" value="3"/> <extern name="google" id="g.third"/> </achievement>
        <achievement id="local"/> </all>)");
    achievements.completeStartUp();
    achievements.setValueForCounter("steps", 1);
    achievements.unlockAchievement("local");
    achievements.unlockAchievement("prize");
    // One step of three is shown as 33%. The achievement "local" has no external name and is not
    // listed.
    EXPECT_THAT(printedBy([&] { service.showAchievements(); }),
                EndsWith("started\n  Prämie 🏆: 100%\n  g.third: 33%\n"));

    const auto isConfirmed = [&] {
        manager.saveState();
        return readFile("ac_save.xml").find(R"(cID="prize" ul="1" p="1" ctgc="1")") != std::string::npos;
    };
    // No frame has run since the unlocking, so an answer that Java may already have given is not
    // yet in the save.
    EXPECT_FALSE(isConfirmed());
    EXPECT_TRUE(eventually([&] {
        // The frame comes before the look, since the confirmation enters the game's state only
        // while a frame runs.
        driver().frame();
        return isConfirmed();
    }));

    // With the service's list emptied, a new login posts again what is unconfirmed. The prize
    // stays away because its confirmation was saved.
    service.clearAllAchievements();
    service.didLogIn();
    EXPECT_THAT(printedBy([&] { service.showAchievements(); }),
                AllOf(HasSubstr("g.third: 33%"), Not(HasSubstr("Prämie"))));
}

TEST_F(Java, TheServicesOwnBannerReplacesTheGamesWhileSignedIn) {
    startJava();
    Preferences::shared().setBool(setting::kSignedIn, true);
    launchGame();
    show();
    auto& achievements = GameManager::getInstance().getAC();
    achievements.loadDefinesFromXML(R"(<all> <achievement id="theirs" svb="1"> <title>Theirs</title> </achievement>
                                             <achievement id="ours"> <title>Ours</title> </achievement> </all>)");
    achievements.unlockAchievement("theirs");
    achievements.unlockAchievement("ours");
    wait(2);
    // The banner draws the title in capitals, hence "OURS" for "Ours".
    EXPECT_TRUE(sees("OURS"));
    EXPECT_FALSE(sees("THEIRS"));
}

TEST_F(Java, OnlyWebAddressesReachTheOpenerWithTheirPartsEncoded) {
    startJava();
    for (const auto* address :
         {"file:///etc/passwd", "--help", "/bin/sh", "https:opaque", "https://a.example/ b", ""}) {
        EXPECT_FALSE(JavaBridge::callVoid("com.velmora.links.Links", "openLink", {address})) << address;
    }
    Links::openURL("https://example.com/ü?a=$(id)&b=';'");
    // The letter ü is the bytes C3 BC in UTF-8. The characters that mean something to a shell
    // arrive unchanged, which shows that none has interpreted them.
    expectOpened("https://example.com/%C3%BC?a=$(id)&b=';'");
    Links::openTwitterAccount("a/b?c", "17");
    // The slash and the question mark are encoded, so the name stays one part of the path and
    // cannot begin a query.
    expectOpened("https://twitter.com/a%2Fb%3Fc");
    Links::openFacebookPage("42#x");
    expectOpened("https://www.facebook.com/42%23x");
    Links::openAppstoreWithID("my app");
    expectOpened("https://store.example.com/apps/my%20app");
}

TEST_F(Java, AShareIsReportedUnlessItFails) {
    startJava();
    EXPECT_THAT(printedBy([&] { Share::shareTwitter("1+1 & 💰", "https://a.example/?b", "/tmp/Zoë.png", this); }),
                HasSubstr("/tmp/Zoë.png"));
    // A bare plus would be read as a space in a query, so it becomes %2B while the spaces become
    // %20. The picture is only printed and has no place in the address.
    expectOpened("https://twitter.com/intent/tweet?text=1%2B1%20%26%20%F0%9F%92%B0&url=https%3A%2F%2Fa.example%2F%3Fb");
    Share::shareFacebook("a b", "c", "picture.png", this);
    expectOpened("https://www.facebook.com/sharer/sharer.php?quote=a%20b&u=c");

    // The script was the only opener on the search path, so this third share fails and the list
    // below holds two reports.
    std::filesystem::remove(path("xdg-open"));
    Share::shareFacebook("a b", "c", "picture.png", this);
    EXPECT_THAT(shares, ElementsAre(ShareNetwork::Twitter, ShareNetwork::Facebook));
}

} // namespace

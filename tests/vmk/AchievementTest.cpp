/*
 * Checks how achievements are defined from XML, advanced by counters or unlocked outright, saved,
 * and restored. The fixture loads one set of definitions and is the controller's delegate, writing
 * each call down as a short text. heard() hands over that log and empties it, so an expectation
 * covers only what happened since the last one. Tests that expect a counter to move an achievement
 * call completeStartUp() first, after any saved state has been loaded.
 */
#include <gmock/gmock.h>

#include "vmk/AchievementController.h"
#include "vmk/GameCenter.h"

using namespace vmk;
using ::testing::ElementsAre;
using ::testing::IsEmpty;

namespace {

// Full of repeats and gaps whose outcome the tests rely on. Of several titles the last that is not
// empty wins, but of rewards or counters with the same name the first does: 2 rescues, 600 points.
// Nameless rewards, counters without a value, achievements without an id and a second "rich" are
// dropped.
constexpr auto kDefinitions = R"(<all>
    <!-- a comment -->
    <achievement id="rich" h="1" svb="1">
        <title>Old</title> <title>Rich</title> <title/>
        <postInfo>Done</postInfo>
        <extern name="google" id="g.rich"/> <extern name="other" id="o.rich"/>
        <reward name="rescue" value="2"/> <reward name="rescue" value="9"/> <reward name="" value="1"/>
        <info name="img" value="rich.png"/>
        <counter name="points" value="600"/> <counter name="points" value="1"/> <counter name="empty" value=""/>
    </achievement>
    <achievement id="both"> <counter name="points" value="1000"/> <counter name="games" value="10"/> </achievement>
    <achievement id="rich"> <title>Twin</title> </achievement>
    <achievement/>
    <other id="other"/>
    <achievement id="brave"> <preInfo>Dare</preInfo> </achievement>
</all>)";

class Achievements : public ::testing::Test, public AchievementControllerDelegate {
protected:
    Achievements() {
        controller.setDelegate(this);
        EXPECT_TRUE(controller.loadDefinesFromXML(kDefinitions));
    }

    // Dereferences what the controller finds, so ask only for ids that are defined.
    Achievement& get(const std::string& id) { return *controller.getAchievementByCommonID(id); }
    /// What the delegate has heard since it was last asked.
    std::vector<std::string> heard() { return std::exchange(_heard, {}); }

    // The ids in the controller's order, without the achievements that carry the given info: "img"
    // leaves out "rich".
    std::vector<std::string> listed(const std::string& excludedInfo = {}) {
        std::vector<std::string> ids;
        for (const auto* entry : controller.getAchievementsArray(excludedInfo)) ids.push_back(entry->getCommonID());
        return ids;
    }

    // The name picks the vendor id among the extern entries, here g.rich and not o.rich.
    AchievementController controller{"google"};

private:
    void AchievementUnlocked(Achievement* achievement, AchievementController* /*controller*/) override {
        _heard.push_back("unlocked " + achievement->getCommonID());
    }
    void AchievementProgressChanged(Achievement* achievement, AchievementController* /*controller*/) override {
        _heard.push_back("progress " + achievement->getCommonID());
    }
    void AchievementControllerShouldSave(AchievementController* /*controller*/) override {
        _heard.emplace_back("save");
    }

    std::vector<std::string> _heard;
};

TEST_F(Achievements, AreDefinedInOrderAndOnlyOnce) {
    // Text that breaks off is refused as a whole: "cut" is complete in itself, but must not show
    // up in the list.
    EXPECT_FALSE(controller.loadDefinesFromXML("<all><achievement id='cut'/>"));
    EXPECT_THAT(listed(), ElementsAre("rich", "both", "brave"));
    EXPECT_THAT(listed("img"), ElementsAre("both", "brave"));
    EXPECT_EQ(controller.create("rich"), &get("rich"));

    const auto& rich = get("rich");
    EXPECT_EQ(rich.getTitle(), "Rich");
    EXPECT_EQ(rich.getVendorID(), "g.rich");
    EXPECT_TRUE(rich.isHidden() && rich.shouldShowVendorBanner());
    EXPECT_FALSE(get("brave").isHidden() || get("brave").shouldShowVendorBanner());
    EXPECT_THAT(rich.getRewardsArray(), ElementsAre(Achievement::Reward{"rescue", "2"}));
    EXPECT_EQ(rich.getInfoForName("img"), "rich.png");
    EXPECT_EQ(rich.getCounterForName("points").target, 600);
    // Each of the two infos stands in for the other where only one is defined.
    EXPECT_EQ(rich.getPreInfo(), "Done");
    EXPECT_EQ(get("brave").getPostInfo(), "Dare");
}

TEST_F(Achievements, ACounterReportsProgressAndUnlocksOnce) {
    controller.completeStartUp();
    controller.setValueForCounter("points", 300);
    // 300 points are half of the 600 for "rich", and also move "both". Each achievement that
    // changes asks for a save, and the counter itself for one more, which is all that remains when
    // the same value is set again.
    EXPECT_THAT(heard(), ElementsAre("progress rich", "save", "progress both", "save", "save"));
    EXPECT_EQ(get("rich").getPercentage(), 0.5f);

    controller.setValueForCounter("points", 300);
    EXPECT_THAT(heard(), ElementsAre("save"));

    controller.addValueToCounter("points", 300);
    EXPECT_THAT(heard(), ElementsAre("unlocked rich", "progress rich", "save", "progress both", "save", "save"));

    controller.setValueForCounter("points", 0);
    // An unlocked achievement no longer follows its counter down, so only "both" falls back.
    EXPECT_THAT(heard(), ElementsAre("progress both", "save", "save"));
    EXPECT_EQ(get("rich").getPercentage(), 1);
}

TEST_F(Achievements, OneCounterMakesUpForAnother) {
    controller.completeStartUp();
    controller.setValueForCounter("games", 15);
    // The percentage is the mean of the counters' shares, which are not capped at 1: (0 + 15/10) /
    // 2 = 0.75. With 500 points it is (0.5 + 1.5) / 2 = 1, which unlocks.
    EXPECT_EQ(get("both").getPercentage(), 0.75f);
    controller.setValueForCounter("points", 500);
    EXPECT_TRUE(get("both").isUnlocked());
}

TEST_F(Achievements, UnlockOutrightOnceUntilTheyAreReset) {
    // The repeat and the unknown id must pass without a word to the delegate.
    for (const auto* id : {"brave", "brave", "unknown"}) controller.unlockAchievement(id);
    EXPECT_THAT(heard(), ElementsAre("unlocked brave", "progress brave", "save"));

    controller.resetState();
    EXPECT_THAT(heard(), ElementsAre("progress brave", "save"));
    EXPECT_EQ(get("brave").getPercentage(), 0);
}

TEST_F(Achievements, StateIsWrittenAsTwoLines) {
    controller.completeStartUp();
    controller.setValueForCounter("points", 200);
    controller.setValueForCounter("uncounted", 1234567);
    controller.unlockAchievement("brave");
    get("brave").setCommitedToGameCenter(true);

    // Points of 200 give 200/600 for "rich" and (0.2 + 0) / 2 = 0.1 for "both". A counter that no
    // achievement uses is saved too, and numbers keep six significant digits, so 1234567 loses its
    // last ones.
    EXPECT_EQ(controller.getAchievementStates(),
              "<achievements>\n"
              R"(<achievement cID="rich" ul="0" p="0.333333" ctgc="0"></achievement>)"
              R"(<achievement cID="both" ul="0" p="0.1" ctgc="0"></achievement>)"
              R"(<achievement cID="brave" ul="1" p="1" ctgc="1"></achievement>)"
              R"(<counter n="points" v="200"/><counter n="games" v="0"/><counter n="uncounted" v="1.23457e+06"/>)"
              "</achievements>\n");
}

TEST_F(Achievements, RestoredCountersCountButAreNotAnnounced) {
    EXPECT_TRUE(controller.loadStatesFromXML(R"(<achievements>
        <achievement cID="rich" ul="1" p="1" ctgc="0"/> <achievement cID="both" ul="0" p="0.4" ctgc="0"/>
        <achievement cID="gone" ul="1"/> <achievement ul="1"/> <counter n="points" v="800"/> </achievements>)"));
    controller.completeStartUp();
    EXPECT_THAT(heard(), IsEmpty());
    EXPECT_TRUE(get("rich").isUnlocked());
    EXPECT_EQ(get("both").getPercentage(), 0.4f);

    controller.setValueForCounter("games", 2);
    // The restored 800 points count here: (0.8 + 0.2) / 2 = 0.5. Without them it would be 0.1.
    EXPECT_EQ(get("both").getPercentage(), 0.5f);
}

TEST_F(Achievements, DamagedStateNeverSpoilsTheNextSave) {
    const auto fresh = controller.getAchievementStates();
    EXPECT_FALSE(controller.loadStatesFromXML(""));
    EXPECT_FALSE(controller.loadStatesFromXML(R"(<achievements><achievement cID="rich" ul="1"/><coun)"));
    // This text is well formed and so accepted, but its unusable numbers and the counter without a
    // value must leave no trace in what is saved next.
    EXPECT_TRUE(controller.loadStatesFromXML(R"(<achievements>
        <achievement cID="rich" p="nan"/> <achievement cID="both" p="-1e99"/>
        <counter n="lonely"/> <counter n="points" v="nan"/> </achievements>)"));
    EXPECT_EQ(controller.getAchievementStates(), fresh);
}

TEST_F(Achievements, NamesOfAnyCharactersSurviveASave) {
    constexpr auto kOdd = R"(it's <"odd"> & more)";
    constexpr auto kOddDefinition = R"(<all><achievement id="it's &lt;&quot;odd&quot;&gt; &amp; more"/></all>)";
    // No delegate is set on this controller or the next, so unlocking and counting have to work
    // without one.
    AchievementController odd("google");
    EXPECT_TRUE(odd.loadDefinesFromXML(kOddDefinition));
    odd.unlockAchievement(kOdd);
    odd.setValueForCounter(kOdd, 3);

    AchievementController again("google");
    again.loadDefinesFromXML(kOddDefinition);
    EXPECT_TRUE(again.loadStatesFromXML(odd.getAchievementStates()));
    EXPECT_TRUE(again.getAchievementByCommonID(kOdd)->isUnlocked());
    EXPECT_EQ(again.getAchievementStates(), odd.getAchievementStates());

    // As a file has it that was written before names were escaped.
    EXPECT_TRUE(controller.loadStatesFromXML(R"(<achievements><counter n="it's" v="2"/></achievements>)"));
    EXPECT_THAT(controller.getAchievementStates(), ::testing::HasSubstr(R"(<counter n="it&apos;s" v="2"/>)"));
}

TEST_F(Achievements, OnlyAKnownConfirmationAsksForASave) {
    auto& gameCenter = GameCenter::getInstance();
    gameCenter.addAchievementController(&controller);
    gameCenter.didConfirmAchievement("o.rich");
    // "both" and "brave" have no vendor id, and an empty one must not be taken for theirs.
    gameCenter.didConfirmAchievement("");
    EXPECT_THAT(heard(), IsEmpty());
    gameCenter.didConfirmAchievement("g.rich");
    EXPECT_THAT(heard(), ElementsAre("save"));

    // The shared GameCenter outlives this test's controller, so it must let go of it before the
    // fixture is destroyed.
    gameCenter.removeAchievementController(&controller);
    gameCenter.didConfirmAchievement("g.rich");
    EXPECT_THAT(heard(), IsEmpty());
}

} // namespace

/*
 * Tries the widgets in a running game by touching them as a finger would and looking at what is
 * then on screen. A test adds its widget to the empty scene from Toolkit, sends touches through
 * the driver and lets time pass with wait(). Results come back as delegate calls that the fixtures
 * record, or as boxes that boxOf() finds by file name or by the text shown. The last two tests
 * need no game and call the code directly.
 */
#include "engine/core/Clock.h"
#include "engine/draw/Sprite.h"
#include "tests/ui/Toolkit.h"
#include "ui/CoinParticle.h"
#include "ui/CoinParticleTail.h"
#include "ui/LabelHeader.h"
#include "ui/ScoreTableView.h"
#include "ui/SoundBar.h"
#include "ui/ThemeHelper.h"
#include "ui/TileButton.h"
#include "ui/UINotificationManager.h"
#include "ui/UISwitch.h"

using namespace engine;
using testing::ElementsAre;
using testing::FloatNear;
using testing::IsEmpty;

namespace {

class Button : public Toolkit, public UIButtonDelegate {
protected:
    // The base goes first, since it creates the scene. The bystander is added before the button
    // and so lies behind it, where it gets only what the button lets through.
    void SetUp() override {
        Toolkit::SetUp();
        bystander = scene->add(make<Bystander>());
        button = scene->add(UIButton::create("assets/menuUI/buttonLong.png", ""));
        button->setWidth(200);
        button->setPosition(middle);
        button->setDelegate(this);
    }

    void didTapButton(UIButton* /*button*/) override { ++taps; }
    void didHoldButton(UIButton* /*button*/, float heldTenths) override { holds.push_back(heldTenths); }

    void press(double seconds) { driver().swipe(middle, middle, seconds); }
    // The box's lower edge in units of its own height: 0.1 at rest, 0.05 while pressed.
    float lift() const { return button->getBoundingBox().y / button->getBoundingBox().height; }

    const Vec2 middle{270, 480};
    Bystander* bystander = nullptr;
    UIButton* button = nullptr;
    int taps = 0;
    std::vector<float> holds;
};

// Without the timer even two seconds are a tap. With it, 0.05 s still are, hence two taps, while
// 0.7 s become a hold and no tap on top. Holds are told in tenths of a second, so 0.7 s arrive as
// 7.
TEST_F(Button, ALongPressIsAHoldOnlyWithTheHoldTimer) {
    press(2);
    button->setHoldTimerEnabled(true);
    press(0.05);
    EXPECT_EQ(taps, 2);
    EXPECT_THAT(holds, IsEmpty());

    press(0.7);
    EXPECT_EQ(taps, 2);
    EXPECT_THAT(holds, ElementsAre(FloatNear(7, 0.2f)));
    EXPECT_EQ(bystander->touches, 0);
}

TEST_F(Button, AHoldIsTimedOnTheWallWhileThePhoneSleeps) {
    button->setHoldTimerEnabled(true);
    driver().down(middle);
    // Just one frame is asked for before the finger lifts, so the time has to come from a clock: 7
    // tenths of sleep and about 0.2 for the rest.
    Clock::sleep(0.7);
    driver().frame();
    driver().up(middle);
    EXPECT_EQ(taps, 0);
    EXPECT_THAT(holds, ElementsAre(FloatNear(7.2f, 0.05f)));
}

TEST_F(Button, APressThatSlidesOffOrIsCancelledOnlyLetsItRise) {
    driver().down(middle);
    EXPECT_NEAR(lift(), 0.05f, 0.001f);
    driver().up(at(0.1f, 0.1f));
    EXPECT_NEAR(lift(), 0.1f, 0.001f);

    driver().down(middle);
    cancelTouch();
    EXPECT_NEAR(lift(), 0.1f, 0.001f);

    // A touch is the button's only if it begins there. This one begins outside, so it is the
    // single touch the bystander gets; the two before it were claimed by the button.
    driver().swipe(at(0.1f, 0.1f), middle, 0.1);
    EXPECT_EQ(taps, 0);
    EXPECT_EQ(bystander->touches, 1);
}

TEST_F(Button, AFingerThatWandersFurtherThanATapPressesNothing) {
    driver().swipe(middle - Vec2(40, 0), middle + Vec2(40, 0), 0.3);
    driver().down(middle);
    driver().move(middle + Vec2(0, 20));
    EXPECT_NEAR(lift(), 0.1f, 0.001f);
    // Coming back does not press the button again, yet the touch is still kept from the bystander.
    driver().move(middle);
    driver().up(middle);
    EXPECT_EQ(taps, 0);
    EXPECT_EQ(bystander->touches, 0);

    driver().swipe(middle, middle + Vec2(5, 5), 0.1);
    EXPECT_EQ(taps, 1);
}

TEST_F(Button, HiddenOrDisabledItLetsTouchesThroughUntilItIsShown) {
    button->setVisible(false);
    tap(middle);
    button->setVisible(true);
    button->setEnabled(false);
    tap(middle);
    EXPECT_EQ(bystander->touches, 2);

    // The button is visible already, but showing it also enables it again, so the next tap counts.
    button->setVisible(true);
    tap(middle);
    EXPECT_EQ(taps, 1);
}

TEST_F(Button, ATileIsPressedOnItsIconAndNotOnItsGlow) {
    auto* tile = scene->add(TileButton::create("twitterIcon.png", "twitterIconShadow.png"));
    tile->setWidth(100);
    tile->setPosition({270, 200});
    tile->setDelegate(this);
    EXPECT_FLOAT_EQ(boxOf("twitterIconShadow.png").width, 230);

    // This is 70 from the centre: on the glow, which is 230 wide, but past half the tile's width
    // of 100.
    tap({340, 200});
    const Vec2 icon = boxOf("twitterIcon.png").centre();
    driver().swipe(icon - Vec2(30, 0), icon + Vec2(30, 0), 0.2);
    EXPECT_EQ(taps, 0);
    tapOn("twitterIcon.png");
    EXPECT_EQ(taps, 1);
}

class Switch : public Toolkit, public UISwitchDelegate {
protected:
    void didChangeState(UISwitch* sender) override { states.push_back(sender->isOn()); }

    std::vector<bool> states;
};

TEST_F(Switch, EachTapSlidesTheKnobOverAndTellsTheDelegate) {
    auto* toggle = scene->add(make<UISwitch>());
    toggle->setContentSize({0, 60});
    toggle->setDelegate(this);
    const Rect off = boxOf("switchButton.png");

    tapOn("switchBg.png");
    wait(0.3);
    EXPECT_GT(boxOf("switchButton.png").x, off.centre().x);
    // Neither a tap elsewhere nor a swipe of 40 across the track may switch it, or there would be
    // more than two states.
    tap(at(0.9f, 0.9f));
    const Vec2 track = boxOf("switchBg.png").centre();
    driver().swipe(track - Vec2(20, 0), track + Vec2(20, 0), 0.2);
    tapOn("switchBg.png");
    wait(0.3);
    EXPECT_EQ(boxOf("switchButton.png"), off);
    EXPECT_THAT(states, ElementsAre(true, false));
}

// The banners belong to a shared manager, not to the test's scene. One is 960 / 11, about 87 high,
// so shown() gives 0 at y = 960 and 1 at about 873. It reads the first child, so a banner must
// exist.
class Banners : public Toolkit {
protected:
    static UINotificationManager& banners() { return UINotificationManager::getInstance(); }

    /// How much of the banner is on screen, from 0 to 1.
    static float shown() { return (960 - banners().children().at(0)->position().y) / (960 / 11.0f); }
};

TEST_F(Banners, ComeOneAfterTheOtherOnTheirOwnTimesAcrossScenes) {
    banners().addNotificationToQueue({.title = "First", .displayTime = 3, .delay = 1});
    banners().addNotificationToQueue({.title = "Second", .displayTime = 1});
    banners().addNotificationToQueue({.title = "Third", .displayTime = 1});

    // The waits add up to looks at 1, 1.2, 4.2, 4.4 and 4.85 s: still delayed, slid in, still
    // there, slid out, and the second not yet come.
    const std::pair<double, float> steps[] = {{1, 0}, {0.2, 1}, {3, 1}, {0.2, 0}, {0.45, 0}};
    for (const auto& [seconds, share] : steps) {
        wait(seconds);
        EXPECT_NEAR(shown(), share, 0.05f) << "after a further " << seconds << " s";
    }

    show();
    wait(0.3);
    EXPECT_TRUE(sees("SECOND"));
    EXPECT_EQ(banners().children().size(), 1);
    wait(1.9);
    EXPECT_TRUE(sees("THIRD"));
    wait(1.9);
    EXPECT_THAT(banners().children(), IsEmpty());
}

TEST_F(Banners, LongTextsKeepClearOfTheIconAndTheEdges) {
    const std::string icon = "assets/sprites/smoke.png";
    const std::string title(40, 'W');
    const std::string text(120, 'm');

    banners().showNotification({.image = icon, .title = title, .text = text, .displayTime = 1});
    wait(0.3);
    EXPECT_GT(boxOf(title).x, boxOf(icon).right());
    EXPECT_GT(boxOf(text).x, boxOf(icon).right());

    banners().showNotification({.image = "assets/missing.png", .text = text, .displayTime = 1});
    wait(0.3);
    EXPECT_FALSE(sees("assets/missing.png"));
    EXPECT_GT(boxOf(text).x, 0);
}

TEST_F(Toolkit, TheScoreTableListsEntriesFromTheTopWithoutOverlap) {
    const std::string longName(60, 'W');
    std::vector<vmk::LeaderBoard::Entry> entries(3);
    entries[0].setName("Ada");
    entries[0].score = 2'500'000;
    entries[1].setName(longName);
    entries[1].score = 750;

    auto* table = scene->add(make<ScoreTableView>(Size{400, 500}));
    table->setWithNameScoreArray(entries);
    EXPECT_FLOAT_EQ(boxOf("Ada").y, 460);
    EXPECT_FLOAT_EQ(boxOf("2.5e+06").right(), 400);
    EXPECT_LT(boxOf(longName).right(), boxOf("750").x);
    EXPECT_FLOAT_EQ(boxOf("Nobody").y, 360);

    // Rows are 50 apart, from 460 for the first to 360 for the third. The name found now is at 460
    // - 9 * 50 = 10, the tenth row and the last that fits; a twelfth would be at -90.
    entries.resize(12, entries[0]);
    table->setWithNameScoreArray(entries);
    EXPECT_NEAR(boxOf("Ada").y, 10, 0.01f);
}

TEST_F(Toolkit, TheSoundBarShowsTheCellOfItsLevel) {
    auto* bar = scene->add(make<SoundBar>("MUSIC"));
    bar->setContentSize({166, 166});
    bar->setLevel(3);
    // Level 3 is the cell that starts at 3 * 83 = 249. The cast throws if the first child is not a
    // sprite.
    EXPECT_EQ(dynamic_cast<Sprite&>(*bar->children().front()).textureRect(), (Rect{249, 0, 83, 66}));
    EXPECT_FLOAT_EQ(boxOf("assets/menuUI/soundBars.png").width, 166);
    EXPECT_GT(boxOf("assets/menuUI/soundBars.png").y, boxOf("MUSIC").top());
}

TEST_F(Toolkit, ABurstRemovesItselfWhileTheRainGoesOn) {
    // The reference keeps the burst alive, so it can be asked for its parent after leaving the
    // scene.
    const Ref<CoinParticle> burst = scene->add(make<CoinParticle>(20));
    const Ref<CoinParticleTail> rain = scene->add(make<CoinParticleTail>(80));
    wait(3.5);
    EXPECT_EQ(burst->particleCount(), 20);
    wait(1);
    EXPECT_FALSE(burst->parent());
    EXPECT_GT(rain->particleCount(), 70);
}

TEST_F(Toolkit, OnlyTheDisplayFontGivesWayToTheSystemFontForRussian) {
    Device::current().language = "ru";
    const auto width = [](bool keepTTF) { return LabelHeader::create("Pennyfold", 40, keepTTF)->contentSize().width; };
    EXPECT_EQ(width(false), width(true));
    LabelHeader::fontSource = LabelHeader::kDisplayFont;
    EXPECT_NE(width(false), width(true));
}

TEST(ThemeHelper, UpperCaseLeavesOtherAlphabetsAlone) {
    EXPECT_EQ(ThemeHelper::UppercaseString("az Börse {2} я"), "AZ BöRSE {2} я");
}

TEST(SNode, LiftsItsChildrenAndTheirsButNoFurther) {
    auto* view = make<SNode>();
    auto* low = view->add(make<Node>());
    auto* high = view->add(make<Node>());
    high->setGlobalZ(250);
    view->setGlobalZOrder(200);
    // A child below the view is lifted to one above it, 200 + 1, while one that is already higher
    // stays.
    EXPECT_EQ(low->globalZ(), 201);
    EXPECT_EQ(high->globalZ(), 250);

    // Added as a finished branch, two levels get the view's own 200, not 201, and the third keeps
    // its 0.
    auto* child = make<Node>();
    auto* grandchild = child->add(make<Node>());
    auto* beyond = grandchild->add(make<Node>());
    view->addChild(child);
    EXPECT_THAT((std::array{child->globalZ(), grandchild->globalZ(), beyond->globalZ()}), ElementsAre(200, 200, 0));
}

} // namespace

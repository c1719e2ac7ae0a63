/*
 * Tests how a scene graph behaves when seen through a running engine: geometry, lifetimes,
 * actions, timers, events, touches, keys and scene changes. Each test builds nodes in the scene
 * that SetUp shows, advances time with wait or single driver frames, and then reads node state or
 * a shared diary. Listeners and note actions append to that diary in the order they fire, so one
 * comparison checks what happened, in which order, and what stayed silent.
 */
#include <cmath>

#include <gmock/gmock.h>

#include "engine/scene/Director.h"
#include "engine/scene/Events.h"
#include "tests/support/Stage.h"

using namespace engine;
using ::testing::ElementsAre;
using ::testing::IsEmpty;

namespace {

using Diary = std::vector<std::string>;

/// Writes down everything that it hears.
class Listener : public Node {
public:
    Listener(Diary& diary, std::string name, Input input) : _diary(diary), _name(std::move(name)) { listen(input); }

    bool claims = true;
    bool stopsTheEnd = false;
    // Runs inside the touch callback, after the entry is written and before the claim is returned,
    // so a test can change the scene in the middle of a dispatch.
    std::function<void()> whenTouched;

    bool onTouchBegan(Touch& touch) override {
        // Forwards to the all-at-once handler so that both kinds of input leave the same words in
        // the diary.
        onTouchesBegan(touch);
        return claims;
    }
    void onTouchEnded(Touch& touch) override { onTouchesEnded(touch); }
    void onTouchCancelled() override { _diary.push_back(_name + " cancelled"); }

    void onTouchesBegan(Touch& /*touch*/) override {
        _diary.push_back(_name + " began");
        if (whenTouched) whenTouched();
    }
    void onTouchesEnded(Touch& touch) override {
        _diary.push_back(_name + " ended");
        if (stopsTheEnd) touch.stopPropagation();
    }
    void onKeyReleased(Key /*key*/) override { _diary.push_back(_name + " back"); }

private:
    // A reference, because several listeners must write into one diary for their relative order to
    // show.
    Diary& _diary;
    std::string _name;
};

class SceneGraph : public Stage {
protected:
    void SetUp() override {
        launchEngine();
        scene = show();
    }

    Node* node() { return scene->add(make<Node>()); }
    Listener* listener(const std::string& name, Input input, int localZ = 0) {
        return scene->add(make<Listener>(diary, name, input), localZ);
    }
    // The action captures the fixture and writes only when it is run, not when it is built.
    Action note(const std::string& entry) {
        return call([this, entry] { diary.push_back(entry); });
    }
    // Empties the diary as it hands it over, so the next check in the same test sees only new
    // entries.
    Diary heard() { return std::exchange(diary, {}); }

    Ref<Scene> scene;
    Diary diary;
};

void expectNear(Vec2 actual, Vec2 expected) {
    EXPECT_NEAR(actual.x, expected.x, 1e-3);
    EXPECT_NEAR(actual.y, expected.y, 1e-3);
}

TEST_F(SceneGraph, NodesTurnClockwiseAboutTheirAnchorAndPlaceChildrenFromTheirCorner) {
    Node* parent = node();
    parent->setContentSize({100, 40});
    parent->place({0.5f, 0.5f}, {200, 300});
    parent->setScale(2);
    Node* child = parent->add(make<Node>());
    child->setPosition({10, 0});
    // The anchor is the middle, (50, 20), which doubles to (100, 40); the corner is thus at (100,
    // 260), and the child's 10 units become 20.
    expectNear(child->toWorld({0, 0}), {120, 260});
    EXPECT_EQ(parent->boundingBox(), (Rect{100, 260, 200, 80}));

    parent->setRotation(90);
    // The middle of the right edge lies 50 units from the anchor, 100 after scaling; a clockwise
    // quarter turn points it straight down, from y 300 to 200.
    expectNear(parent->toWorld({100, 20}), {200, 200});
    expectNear(parent->toLocal({200, 200}), {100, 20});
    EXPECT_NEAR(parent->boundingBox().height, 200, 1e-3);

    // A zero scale has no inverse. Even the point on the anchor must then map outside the content,
    // so a flattened node cannot be hit.
    parent->setScaleY(0);
    EXPECT_FALSE((Rect{0, 0, 100, 40}).contains(parent->toLocal({200, 300})));
}

TEST_F(SceneGraph, AnObjectLivesToTheEndOfTheFrameUnlessSomethingHoldsIt) {
    const int before = Node::liveCount();
    // Nothing holds this pair, yet both still count until the frame ends. The held node survives
    // the frame and goes at once when its reference is cleared.
    make<Node>()->addChild(make<Node>());
    Ref<Node> held = make<Node>();
    EXPECT_EQ(Node::liveCount(), before + 3);
    driver().frame();
    EXPECT_EQ(Node::liveCount(), before + 1);
    held = nullptr;
    EXPECT_EQ(Node::liveCount(), before);
}

TEST_F(SceneGraph, ALongChainOfShortStepsKeepsItsTimeAndEndsOnItsTarget) {
    Node* runner = node();
    std::vector<Action> steps;
    // Each step lasts 0.007 + 0 + 0.018 = 0.025 s, so 400 steps fill 10 s and 5 s covers 200 of
    // them. Time lost at the joints would show as a shortfall.
    for (int i = 1; i <= 400; ++i) steps.push_back(sequence(moveBy(0.007f, {1, 0}), delay(0), delay(0.018f)));
    runner->run(sequence(sequence(std::move(steps)), scaleTo(0, 0.3f), note("done")));

    wait(5);
    EXPECT_NEAR(runner->position().x, 200, 0.01);
    wait(5 - kEveryFrame);
    EXPECT_THAT(diary, IsEmpty());
    // This one frame must finish the last step, apply the zero-length scale and write the note.
    // The position is compared exactly, so rounding may not build up over 400 moves.
    driver().frame();
    EXPECT_THAT(diary, ElementsAre("done"));
    EXPECT_EQ(runner->position().x, 400);
    EXPECT_EQ(runner->scaleX(), 0.3f);
    EXPECT_FALSE(runner->hasActions());
}

TEST_F(SceneGraph, ActionsReadTheirStartWhenTheirTurnComes) {
    Node* runner = node();
    runner->run(sequence(delay(1), together(moveTo(1, {100, 0}), fadeOut(0.5f), tintTo(2, {55, 255, 255}))));
    wait(0.5);
    runner->setPosition({50, 0});
    wait(1);
    // The move began at 1 s from the new x of 50, and half of the way to 100 is 75. The tint is a
    // quarter through: 255 - 200 / 4 = 205.
    expectNear(runner->position(), {75, 0});
    EXPECT_EQ(runner->opacity(), 0);
    EXPECT_EQ(runner->color(), (Color{205, 255, 255}));
}

TEST_F(SceneGraph, EasesFollowTheirCurvesAlsoAroundASequence) {
    const struct {
        Action (*ease)(float, Action);
        // Both moves run at 100 units a second, so x is 100 times the eased time: 0.25² gives
        // 6.25, √0.25 gives 50, and 0.5² / 2 gives 12.5. The 50 already lies in the second move,
        // so the ease has to span the whole sequence.
        float atAQuarter;
    } cases[] = {{easeIn, 6.25f}, {easeOut, 50}, {easeInOut, 12.5f}};
    for (const auto& [ease, atAQuarter] : cases) {
        Node* runner = node();
        runner->run(ease(2, sequence(moveTo(0.2f, {20, 0}), moveTo(0.8f, {100, 0}), note("done"))));
        wait(0.25);
        expectNear(runner->position(), {atAQuarter, 0});
        wait(0.75);
        EXPECT_EQ(runner->position().x, 100);
        EXPECT_THAT(heard(), ElementsAre("done"));
    }
}

TEST_F(SceneGraph, RepeatingForEverDoesNotDrift) {
    int rounds = 0;
    node()->run(repeatForever(sequence(delay(0.025f), call([&] { ++rounds; }))));
    wait(10);
    // 10 s / 0.025 s = 400. A loop that dropped the time left over at the end of each round would
    // fall short.
    EXPECT_EQ(rounds, 400);
}

TEST_F(SceneGraph, ACallbackMayRemoveItsNodeOrStopItsActions) {
    const int before = Node::liveCount();
    node()->run(sequence(removeSelf(), note("after removal")));
    Node* ticker = node();
    ticker->schedule(kEveryFrame, [ticker](float) { ticker->removeFromParent(); });
    ticker->schedule(kEveryFrame, [this](float) { diary.push_back("second timer"); });
    Node* restarter = node();
    // Stopping from inside a parallel action must silence its sibling too, while the sequence
    // started in the same callback still runs.
    restarter->run(together(call([=, this] {
                                restarter->stopActions();
                                restarter->run(sequence(note("restarted"), removeSelf()));
                            }),
                            note("beside the stop")));
    wait(0.1);
    EXPECT_THAT(diary, ElementsAre("restarted"));
    EXPECT_EQ(Node::liveCount(), before);
}

TEST_F(SceneGraph, WorkWaitsOffStageAndWhilePausedAndEndsWithRemoval) {
    // The reference keeps the worker alive while it has no parent.
    const Ref<Node> worker = make<Node>();
    worker->run(moveBy(1, {60, 0}));
    worker->onEvent("ring", [this] { diary.push_back("rang"); });
    const auto live = [&](double seconds) {
        sendEvent("ring");
        wait(seconds);
        return std::lround(worker->position().x);
    };

    EXPECT_EQ(live(1), 0);
    scene->addChild(worker);
    EXPECT_EQ(live(0.25), 15);
    worker->setPaused(true);
    EXPECT_EQ(live(1), 15);
    worker->setPaused(false);
    // Detaching keeps the action and the event handler, so the move resumes from 15 to 30. Removal
    // below ends both: adding the worker again brings neither motion nor a ring.
    worker->detach();
    scene->addChild(worker);
    EXPECT_EQ(live(0.25), 30);
    worker->removeFromParent();
    scene->addChild(worker);
    EXPECT_EQ(live(1), 30);
    EXPECT_THAT(diary, ElementsAre("rang", "rang"));
}

TEST_F(SceneGraph, TimersKeepTheirRateWhateverTheJitter) {
    int frames = 0;
    int ticks = 0;
    float reported = 0;
    node()->schedule(kEveryFrame, [&](float) { ++frames; });
    node()->schedule(0.04f, [&](float seconds) {
        ++ticks;
        reported += seconds;
    });
    // Frames alternate between 0.035 s and 0.005 s, so each pair makes one 0.04 s interval: 200
    // frames give 4 s and 100 ticks. Calling update directly allows such uneven steps.
    for (int i = 0; i < 200; ++i) Director::shared().update(i % 2 ? 0.005f : 0.035f);
    EXPECT_EQ(frames, 200);
    EXPECT_EQ(ticks, 100);
    EXPECT_NEAR(reported, 4, 0.01);
}

TEST_F(SceneGraph, TouchesGoToOneByOneListenersFirstAndTopmostFirst) {
    // The global order outranks the local one: despite -1, this listener hears first. The
    // watcher's 9 does not help it, since one-by-one listeners come before it.
    listener("lifted", Input::TouchOneByOne, -1)->setGlobalZ(5);
    listener("watcher", Input::TouchAllAtOnce, 9);
    // Hidden nodes still hear touches. The passer, added later at the same level, comes before
    // this one, and hears no end because it declined the touch.
    listener("low", Input::TouchOneByOne)->setVisible(false);
    listener("passer", Input::TouchOneByOne)->claims = false;
    tap({10, 10});
    EXPECT_THAT(diary, ElementsAre("lifted began", "passer began", "low began", "watcher began", "lifted ended",
                                   "low ended", "watcher ended"));
}

TEST_F(SceneGraph, ASwallowedTouchStaysSwallowedAndAStoppedEventEndsItsRound) {
    listener("watcher", Input::TouchAllAtOnce);
    listener("low", Input::TouchOneByOne);
    Listener* top = listener("top", Input::TouchOneByOne);
    top->setSwallowsTouches(true);
    driver().down({10, 10});
    // Swallowing is decided when the touch begins; switching it off midway must not let the others
    // hear the end.
    top->setSwallowsTouches(false);
    driver().up({10, 10});
    EXPECT_THAT(heard(), ElementsAre("top began", "top ended"));

    top->stopsTheEnd = true;
    tap({10, 10});
    EXPECT_THAT(heard(), ElementsAre("top began", "low began", "watcher began", "top ended"));
}

TEST_F(SceneGraph, ListenersMayComeAndGoInTheMiddleOfATouch) {
    Listener* low = listener("low", Input::TouchOneByOne);
    Listener* top = listener("top", Input::TouchOneByOne);
    // The low listener goes before its turn and the late one arrives after the touch started, so
    // neither hears it. The top one removes itself before its claim is returned, and still gets a
    // cancel instead of an end.
    top->whenTouched = [=, this] {
        low->removeFromParent();
        listener("late", Input::TouchOneByOne);
        top->removeFromParent();
    };
    tap({10, 10});
    EXPECT_THAT(diary, ElementsAre("top began", "top cancelled"));
}

TEST_F(SceneGraph, GoingToTheBackgroundCancelsTheTouch) {
    listener("watcher", Input::TouchAllAtOnce);
    listener("button", Input::TouchOneByOne);
    driver().down({10, 10});
    driver().background();
    driver().foreground();
    // The touch was cancelled on the way to the background, so this release reaches nobody.
    driver().up({10, 10});
    EXPECT_THAT(diary, ElementsAre("button began", "watcher began", "button cancelled"));
}

TEST_F(SceneGraph, DuringAFadeBothScenesRunAndNeitherHearsInput) {
    constexpr Color kRed{200, 0, 0};
    // The fade lasts 0.5 s: the note at 0.4 s is written, but the one due at 0.6 s is not, as the
    // old scene has stopped by then.
    listener("old", Input::Keys)->run(sequence(delay(0.4f), note("old ran"), delay(0.2f), note("old outlived")));
    Scene* next = Scene::create(make<Listener>(diary, "new", Input::Keys));
    next->run(sequence(delay(0.1f), note("new ran")));

    Director::shared().replaceScene(next, 0.5f, kRed);
    driver().back();
    wait(0.25 - kEveryFrame);
    // Around the middle of the fade the screen shows only the fade colour.
    EXPECT_EQ(colorAt({100, 100}), kRed);
    driver().back();
    wait(1);
    EXPECT_FALSE(scene->isRunning());
    EXPECT_EQ(colorAt({100, 100}), kBlack);
    // Only this third press is heard, and by the new scene alone; the two during the fade are
    // dropped, not kept for later.
    driver().back();
    EXPECT_THAT(diary, ElementsAre("new ran", "old ran", "new back"));
}

} // namespace

/*
 * Checks the helpers for geometry, for stepwise changes to nodes and for springy motions. The
 * stepwise ones are called until they report arrival, and the whole list of values on the way is
 * compared, so overshooting or stopping short shows up. The springy ones run on a live scene and
 * are sampled in mid-motion and at rest.
 */
#include "tests/ui/Toolkit.h"
#include "ui/SAnima.h"
#include "ui/SGeo.h"
#include "ui/SSprite.h"

using namespace engine;
using testing::ElementsAre;

namespace {

/// What `value` reads after each call of `step`, until that reports arrival.
template <class Step, class Value>
auto stepsOf(Step step, Value value) {
    std::vector<decltype(value())> values;
    // The limit of 100 values turns a step that never arrives into a mismatch instead of a hang.
    for (bool arrived = false; !arrived && values.size() < 100;) {
        arrived = step();
        values.push_back(value());
    }
    return values;
}

TEST(SGeo, MeasuresToTheNearestPointOfASegment) {
    EXPECT_EQ(SGeo::getDistanceBetweenPointAndLine({0, 5}, {-10, 0}, {10, 0}), 5);
    // The nearest point is the end at x = 10; an endless line would give 0.
    EXPECT_EQ(SGeo::getDistanceBetweenPointAndLine({20, 0}, {-10, 0}, {10, 0}), 10);
    // Both ends coincide, so this is the distance to a point: 3 across and 4 up make 5.
    EXPECT_EQ(SGeo::getDistanceBetweenPointAndLine({4, 5}, {1, 1}, {1, 1}), 5);
}

TEST(SGeo, AnglesGoTheShorterWayRound) {
    EXPECT_FLOAT_EQ(SGeo::angleFromVec_degree(-1, 1), 135);
    EXPECT_EQ(SGeo::getAngleDif(10, 350), 20);
    EXPECT_EQ(SGeo::interRotate(10, 350, 0.5f), 0);
    // The factor 2 goes no further than the target, and 350 + 20 stays 370 instead of becoming 10.
    EXPECT_EQ(SGeo::interRotate(350, 10, 2), 370);

    float angle = 10;
    EXPECT_FALSE(SGeo::setRotation(&angle, 10, 0));
    // The short way from 10 to 350 is 20 back, so 10 counts as 370.
    EXPECT_THAT(stepsOf([&] { return SGeo::setRotation(&angle, 350, 5); }, [&] { return angle; }),
                ElementsAre(365, 360, 355, 350));
}

TEST(SSprite, StepsEndExactlyOnTheTarget) {
    auto* node = make<Node>();
    // `move` reports arrival one call after reaching x = 6, hence the second 6; `movePoint`
    // reports it at once.
    EXPECT_THAT(stepsOf(
                    [&] {
                        return SSprite::move(node, {6, 3}, 3);
                    },
                    [&] { return node->position().x; }),
                ElementsAre(2, 4, 6, 6));
    Vec2 point{0, 0};
    EXPECT_THAT(stepsOf(
                    [&] {
                        return SSprite::movePoint(&point, {6, 3}, 3);
                    },
                    [&] { return point.x; }),
                ElementsAre(2, 4, 6));

    // 725 is two full turns and 5 degrees. One step of 3 leaves 2, and the next stops at 0.
    node->setRotation(725);
    EXPECT_THAT(stepsOf([&] { return SSprite::rotate(node, 0, 3); }, [&] { return node->rotation(); }),
                ElementsAre(2, 0));
    // Fractions are dropped at each step: 255 - 99.5 gives 155, then 55, and then the floor of 0.
    EXPECT_THAT(stepsOf([&] { return SSprite::opaqe(node, 0, 99.5f); }, [&] { return node->opacity(); }),
                ElementsAre(155, 55, 0));
    EXPECT_THAT(stepsOf([&] { return SSprite::easeIn(node, 100); }, [&] { return node->opacity(); }),
                ElementsAre(100, 200, 255));
    EXPECT_FALSE(SSprite::easeIn(node, 100));
}

TEST(SSprite, ANodeIsTakenAsCentredAndWithoutItsEdges) {
    auto* node = make<Node>();
    node->setContentSize({20, 10});
    EXPECT_TRUE(SSprite::pointInSprite(node, {-9, -4}));
    // The node reaches from -10 to 10 across, and the edge itself is outside.
    EXPECT_FALSE(SSprite::pointInSprite(node, {10, 0}));
    EXPECT_TRUE(SSprite::pointInSpriteScaled(node, {10, 9}, 2));
}

TEST_F(Toolkit, SpringyMotionsReturnToRest) {
    auto* node = scene->add(make<Node>());
    node->setContentSize({50, 50});
    node->setScale(2);
    node->setPosition({10, 20});

    SAnima::jump(node, 0.5f);
    SAnima::wobble(node, 0.04f);
    wait(0.1);
    // 50 above the start, half the scaled height of 100.
    EXPECT_NEAR(node->position().y, 70, 0.1f);
    EXPECT_NEAR(node->scaleX(), 2.1f, 0.01f);
    wait(0.2);
    EXPECT_EQ(node->boundingBox(), (Rect{10, 20, 100, 100}));
}

} // namespace

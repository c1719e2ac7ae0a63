// What the tutorial shows rather than says: the swiping hand, the tap ring, the wobble and the badge.

#include <cmath>

#include <glm/trigonometric.hpp>

#include "Game/SceneTutorial.h"
#include "engine/draw/Sprite.h"

using namespace engine;

namespace {

// Global order within the hints: the hand lies over the target spot, and that over the trail.
constexpr int kHintZ = 10;
constexpr Rect kHandReleased{0, 0, 155, 111};
constexpr Rect kHandPressed{0, 116, 155, 111};

// One round of the swipe hint. Hand, trail and target each repeat it on their own.
constexpr float kFade = 0.2f;
// The three sequences must last equally long or they drift apart. The hand takes 0.2 + 0.4 + 1.6 +
// 0.4 + 0.2 = 2.8 s, and the trail and the target spot add up to the same.
constexpr float kRest = 0.4f;
constexpr float kSwipe = 1.6f;

} // namespace

void SceneTutorial::addHints() {
    const auto addSprite = [](Node* parent, const std::string& picture, int localZ, int globalZ) {
        Sprite* sprite = parent->add(Sprite::create(picture), localZ);
        sprite->setGlobalZ(globalZ);
        return sprite;
    };
    // Holds just the three parts of the swipe, so hiding or turning it leaves the tap ring and the
    // badge alone.
    hintNode = add(make<Node>(), 30);
    handSprite = addSprite(hintNode, "assets/sprites/swipeAtlas.png", 0, kHintZ + 2);
    targetSpot = addSprite(hintNode, "assets/sprites/field.png", 0, kHintZ + 1);
    trailSprite = addSprite(hintNode, "assets/sprites/swipe.png", 30, kHintZ);
    tapSprite = addSprite(this, "assets/sprites/tap.png", 30, kHintZ);
    doneSprite = addSprite(this, "assets/sprites/done.png", 100, kHintZ);
    doneSprite->setVisible(false);
}

// The hints are not children of the board, so its position is added to the point inside it.
Vec2 SceneTutorial::getRealPosForGridPos(Cell gridPos) const {
    return gameField->position() + gameField->getPointPostionForGridPos(gridPos);
}

float SceneTutorial::cellSide() const {
    return gameField->contentSize().height / static_cast<float>(gameField->rows());
}

void SceneTutorial::hintSwipe(Cell from, Cell to) {
    makeSwapAnimation(getRealPosForGridPos(from), getRealPosForGridPos(to));
}

void SceneTutorial::hintContact() {
    makeTapAnimation(gameHeader->position() + gameHeader->contentSize().at(0.175f, -0.825f));
}

// Puts hintNode on the start and turns its x axis towards the target, so the parts need only the
// reach. A way of (0, 100) gives a reach of 100 and a rotation of -90. The sum of both sides
// equals the distance only along a row or column.
void SceneTutorial::makeSwapAnimation(Vec2 start, Vec2 target) {
    hideSwapAnimation();
    const Vec2 way = target - start;
    const float reach = std::abs(way.x) + std::abs(way.y);
    hintNode->setContentSize({reach, 0});
    hintNode->setPosition(start);
    hintNode->setRotation(-glm::degrees(std::atan2(way.y, way.x)));

    // The hand goes first: the trail takes its thickness from the hand's box, and the visibility
    // update at the end asks whether the hand has actions.
    animateHand(reach);
    animateTrail(reach);
    animateTargetSpot(reach);
    updateHintVisibility();
}

void SceneTutorial::animateHand(float reach) {
    const auto showHand = [this](Rect pose) { return call([this, pose] { handSprite->setTextureRect(pose); }); };
    // An earlier round may have been stopped with the hand pressed, so the pose is set anew. The
    // scale must also be set before placeHand measures the box.
    handSprite->setTextureRect(kHandReleased);
    handSprite->scaleToWidth(0.75f * cellSide());
    placeHand(reach);
    handSprite->setOpacity(0);
    handSprite->run(
        repeatForever(sequence(fadeIn(kFade), delay(kRest), showHand(kHandPressed), moveTo(kSwipe, {reach, 0}),
                               showHand(kHandReleased), delay(kRest), fadeOut(kFade), moveTo(0, {0, 0}))));
}

void SceneTutorial::placeHand(float reach) {
    const auto lieOnSide = [this](bool mirrored) {
        handSprite->setFlippedY(mirrored);
        handSprite->setRotation(mirrored ? 90 : -90);
        handSprite->place({-0.1f, mirrored ? 0.3f : 0.7f}, {0, 0});
    };
    // Tries the hand at both ends of the swipe and puts it back at the start. Two opposite corners
    // are enough to test an upright box.
    const auto staysOnScreen = [this, reach] {
        const Rect screen{0, 0, visibleSize().width, visibleSize().height};
        const auto inside = [&screen](const Rect& box) {
            return screen.contains({box.x, box.y}) && screen.contains({box.right(), box.top()});
        };
        const bool startsInside = inside(handSprite->worldBox());
        handSprite->setPosition({reach, 0});
        const bool endsInside = inside(handSprite->worldBox());
        handSprite->setPosition({0, 0});
        return startsInside && endsInside;
    };
    // Beside the trail on its left, or on its right where the screen has no room on the left.
    lieOnSide(false);
    if (staysOnScreen()) return;
    lieOnSide(true);
    // With no room on either side, the left one is used after all.
    if (!staysOnScreen()) lieOnSide(false);
}

void SceneTutorial::animateTrail(float reach) {
    // A scale factor, not a length: a reach of 200 with a picture 50 wide gives 4.
    const float length = reach / trailSprite->contentSize().width;
    const float thickness = 0.2f * handSprite->boundingBox().width / trailSprite->contentSize().height;
    trailSprite->place({0, -1}, {0, 0});
    trailSprite->setScale(0, thickness);
    trailSprite->setOpacity(0);
    trailSprite->run(repeatForever(sequence(fadeTo(kFade + kRest, 100), scaleTo(kSwipe, length, thickness),
                                            fadeOut(kRest), delay(kFade), scaleTo(0, 0, thickness))));
}

void SceneTutorial::animateTargetSpot(float reach) {
    const float cellScale = cellSide() / targetSpot->contentSize().width;
    targetSpot->setPosition({reach, 0});
    targetSpot->setScale(0.6f * cellScale);
    targetSpot->setOpacity(0);
    // Waits 0.2 + 0.4 + 1.6 = 2.2 s, until the hand arrives.
    targetSpot->run(repeatForever(sequence(delay(kFade + kRest + kSwipe), fadeTo(kFade, 100),
                                           together(scaleTo(kRest, 0.9f * cellScale), fadeOut(kRest)),
                                           scaleTo(0, 0.6f * cellScale))));
}

void SceneTutorial::hideSwapAnimation() {
    // Without actions on the hand, the update below hides the whole node.
    for (const auto& part : hintNode->children()) part->stopActions();
    updateHintVisibility();
}

void SceneTutorial::updateHintVisibility() { hintNode->setVisible(handSprite->hasActions() && !missionAppearing); }

void SceneTutorial::makeTapAnimation(Vec2 point) {
    const float widest = 3.6f * 0.6f * cellSide() / tapSprite->contentSize().height;
    tapSprite->stopActions();
    tapSprite->setVisible(true);
    tapSprite->setOpacity(kOpaque);
    tapSprite->setPosition(point);
    tapSprite->setScale(0);
    // The ring shrinks while it is transparent, which serves as a pause of 2 s before the next
    // pulse.
    tapSprite->run(repeatForever(sequence(together(scaleTo(1.4f, widest), fadeOut(1.4f)), scaleTo(2, 0), fadeIn(0))));
}

void SceneTutorial::endTapAnimation() {
    tapSprite->stopActions();
    tapSprite->setVisible(false);
}

void SceneTutorial::showDoneSprite(float seconds) {
    doneSprite->setOpacity(0);
    doneSprite->run(sequence(appear(), fadeTo(0.1f * seconds, 150), fadeOut(0.9f * seconds), vanish()));
}

void SceneTutorial::makeWobble(Node* node) {
    // The reference keeps the node alive until endWobble, even if the board drops the token first.
    wobblingNode = node;
    node->run(repeatForever(sequence(scaleTo(0.5f, 1.2f), scaleTo(0.5f, 1))));
}

void SceneTutorial::endWobble() {
    // Taken out of the member, so that the node is let go when this block ends.
    if (const Ref<Node> node = std::move(wobblingNode)) {
        node->stopActions();
        node->setScale(1);
    }
}

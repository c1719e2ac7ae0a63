/*
 * Stacks achievement rows inside a clipped area and scrolls them by moving their common parent. A
 * touch first stops any glide, then its vertical moves accumulate in dragDelta while scrollOffset
 * stays put. The end of the touch turns speed or last step into extra distance, and glideBy adds
 * all of it to scrollOffset. Both dragging and gliding pass through withinLimits.
 */
#include "menu/ChallengesTableView.h"

#include <algorithm>
#include <cmath>

#include "engine/draw/ClipNode.h"
#include "engine/draw/Sprite.h"
#include "menu/Stacking.h"
#include "services/Localization.h"
#include "ui/LabelHeader.h"
#include "ui/ThemeHelper.h"
#include "vmk/Achievement.h"

using namespace engine;

namespace {

/// A shorter gesture is a flick, a longer one a drag.
constexpr float kFlickSeconds = 0.35f;
constexpr float kGlideSeconds = 0.5f;

bool isVertical(const Touch& touch) {
    const Vec2 travel = touch.travel();
    // The gesture must lie within about 32 degrees of the vertical: a travel of (3, 5) counts, (4,
    // 5) does not. The first test turns away a touch without travel, for which the second would
    // compare 0 with 0 and pass.
    return travel.y != 0 && std::abs(travel.y) >= 0.85f * length(travel);
}

std::string iconOf(const vmk::Achievement& achievement) {
    std::string own = achievement.getInfoForName("img");
    // An achievement shows its own picture only once unlocked; until then, or if it has none, the
    // icon tells whether a reward goes with it.
    if (achievement.isUnlocked() && !own.empty()) return own;
    return achievement.getRewardsArray().empty() ? "rew_locked.png" : "rew_rescue.png";
}

std::string textOf(const vmk::Achievement& achievement) {
    return achievement.isHidden() && !achievement.isUnlocked() ? "??????????"
                                                               : Localization::get(achievement.getPreInfo());
}

Node* createRow(const vmk::Achievement& achievement, Size size) {
    const int opacity = achievement.isUnlocked() ? 250 : 150;
    auto* row = make<Node>();
    row->setContentSize(size);

    auto* line = row->add(Sprite::create("seperator.png"));
    line->stretchTo({size.width, line->contentSize().height});
    line->setAnchor({0, 0});
    line->setOpacity(20);

    auto* icon = row->add(Sprite::create(iconOf(achievement)));
    icon->scaleToHeight(0.6f * size.height);
    icon->place({0, 0}, size.at(0, 0.2f));
    icon->setOpacity(opacity);

    auto* text = row->add(LabelHeader::create(textOf(achievement), 0.2f * size.height), 5);
    // The text begins 0.8 row heights from the left and wraps at the row's width less one height,
    // which leaves 0.2 heights free on the right.
    text->setWrapWidth(size.width - size.height);
    text->place({0, 0.5f}, {0.8f * size.height, size.height / 2});
    text->setOpacity(opacity);

    for (const auto& part : row->children()) part->setColor(ThemeHelper::ThemeColor("challenges"));
    return row;
}

} // namespace

ChallengesTableView::ChallengesTableView() {
    clipNode = add(make<ClipNode>());
    contentNode = clipNode->add(make<Node>());
    listen(Input::TouchAllAtOnce);
}

void ChallengesTableView::setContentSize(Size size) {
    Node::setContentSize(size);
    clipNode->setStencil({0, 0, size.width, size.height});
    scrollLimit += rowHeight();
}

void ChallengesTableView::addChallenge(const vmk::Achievement* achievement) {
    auto* row = contentNode->add(createRow(*achievement, {contentSize().width, rowHeight()}));
    // The count is taken before this row joins: in a list 500 high, the third row hangs from 500 -
    // 100 * 2 = 300.
    row->place({0, 1}, {0, contentSize().height - rowHeight() * static_cast<float>(rows.size())});
    rows.push_back(row);
    scrollLimit = rowHeight() * static_cast<float>(rows.size());
}

float ChallengesTableView::getMinY() const { return nextFreeY(*contentNode, contentSize().height); }

float ChallengesTableView::stepOf(const Touch& touch) const {
    // Measured in this node's space, which stays still while contentNode moves under the finger.
    return std::trunc(toLocal(touch.location).y - toLocal(touch.previous).y);
}

float ChallengesTableView::withinLimits(float offset) const {
    // The upper limit is applied last, so it wins when it is negative. Eight rows of 100 in a
    // height of 500 scroll from 0 to 300; three rows always give -200. std::clamp would not allow
    // such crossed limits.
    return std::min(std::max(offset, 0.0f), scrollLimit - contentSize().height);
}

void ChallengesTableView::onTouchesBegan(Touch& touch) {
    touchStartTime = Clock::now();
    touchStartPoint = toLocal(touch.location);
    // glideBy adds dragDelta but does not clear it, so each touch has to start from zero.
    dragDelta = 0;
    contentNode->stopActions();
}

void ChallengesTableView::onTouchesMoved(Touch& touch) {
    if (!isVertical(touch)) return;
    // The sum itself is not limited, so after pulling past the end the finger must come back that
    // far before the list moves.
    dragDelta += stepOf(touch);
    contentNode->setPosition({0, withinLimits(scrollOffset + dragDelta)});
}

void ChallengesTableView::onTouchesEnded(Touch& touch) {
    if (!isVertical(touch)) return;

    const float step = stepOf(touch);
    // All of a gesture can arrive at once, but no finger is quicker than a frame.
    const float seconds = std::max(Clock::secondsBetween(touchStartTime, Clock::now()), kEveryFrame);
    if (seconds < kFlickSeconds) {
        const float speed = (toLocal(touch.location).y - touchStartPoint.y) / seconds;
        // In a list 500 high, 100 units in 0.1 seconds are a speed of 1000 and a fling of 125. The
        // glide then takes 0.29 seconds; slower flicks approach 0.5.
        const float fling = std::trunc(speed / 20 * contentSize().height * 0.005f);
        glideBy(step + fling, kGlideSeconds - 0.3f * (1 - seconds / kFlickSeconds));
    } else {
        const bool isStillMoving = std::abs(step) >= 0.1f * dotsPerInch();
        // A finger that has come to rest adds nothing, but the call is still needed to take the
        // drag into scrollOffset.
        glideBy(isStillMoving ? 2 * step : 0, kGlideSeconds);
    }
}

void ChallengesTableView::glideBy(float distance, float seconds) {
    // Holds the destination at once, while the rows are still on their way.
    scrollOffset = withinLimits(scrollOffset + dragDelta + distance);
    contentNode->run(easeOut(1.6f, moveTo(seconds, {0, scrollOffset})));
}

/*
 * Slides this whole node up or down so that the wanted page fills the view, while the pages keep
 * fixed places one view height apart. A move first tells the pages that they will exit or enter
 * and records the new position; when the slide is over, updateActives reads that position and
 * switches the pages' activity.
 */
#include "ui/CrossController.h"

using namespace engine;

namespace {

/// Where the page at this position lies, relative to the middle row.
Vec2 offsetOf(CrossController::Position position) { return visibleSize().at(0, static_cast<float>(position)); }

// Overshoots by 5% of the view's height, returns, then by 1%, and ends exactly at rest, so the
// pages stay aligned.
Action bounceAt(Vec2 rest) {
    const auto above = [rest](float share) { return rest + visibleSize().at(0, share); };
    return sequence(moveTo(0.1f, above(0.05f)), moveTo(0.1f, rest), moveTo(0.05f, above(0.01f)), moveTo(0.05f, rest));
}

} // namespace

CrossController::CrossController() : pageController(add(make<PageController>())) {
    pageController->setContentSize(visibleSize());
}

void CrossController::setLowerPage(Page* page) {
    page->setActive(false);
    page->didExit();
    replacePage(lowerPage, page, Position::Lower);
}

void CrossController::setUpperPage(Page* page) { replacePage(upperPage, page, Position::Upper); }

void CrossController::replacePage(Page*& slot, Page* page, Position position) {
    page->setPosition(offsetOf(position));
    // A page that is set again only gets its place back; going on would detach it and add it anew.
    if (slot == page) return;
    if (slot) slot->removeFromParent();
    slot = page;
    addChild(page);
}

void CrossController::setVerticalPage(Position target, bool bounce) {
    UIView* left = viewAt(verticalPage);
    if (left && left != pageController) left->willExit(true);
    if (UIView* entered = viewAt(target)) entered->willEnter(true);
    verticalPage = target;

    // An earlier bounce would outlast this move and carry the pages back to where it was going.
    stopActions();
    // The node moves against the page's offset: with a view 1000 high, the lower page lies at
    // -1000, so the node rises to 1000. Stopping the earlier slide also dropped its closing call,
    // so updateActives runs for the last target only.
    const Vec2 rest = -offsetOf(target);
    run(sequence(easeIn(1.4f, moveTo(0.2f, rest)), bounce ? bounceAt(rest) : delay(0),
                 call([this] { updateActives(); })));
}

void CrossController::updateActives() {
    if (upperPage) upperPage->setActive(verticalPage == Position::Upper);
    if (lowerPage) lowerPage->setActive(verticalPage == Position::Lower);
    pageController->setActive(verticalPage == Position::Middle);

    if (verticalPage == Position::Lower) {
        if (lowerPage) lowerPage->didEnter();
        pageController->didExit();
    } else if (verticalPage == Position::Middle) {
        if (lowerPage) lowerPage->didExit();
        pageController->didEnter();
    }
}

UIView* CrossController::viewAt(Position position) const {
    if (position == Position::Middle) return pageController;
    return position == Position::Lower ? lowerPage : upperPage;
}

/*
 * Lays out a page as a fixed header and a separate column node. The next free y is not stored but
 * worked out from the column's children on each call, so elements must be added from top to
 * bottom, and centring comes after the last of them.
 */
#include "menu/TitledPage.h"

#include "engine/draw/Sprite.h"
#include "menu/Stacking.h"
#include "ui/LabelHeader.h"
#include "ui/ThemeHelper.h"

using namespace engine;

TitledPage::TitledPage(const std::string& title) {
    const Size view = visibleSize();
    column = add(make<Node>());

    header = add(LabelHeader::create(ThemeHelper::UppercaseString(title), 0.045f * view.height));
    header->setColor(ThemeHelper::ThemeColor("menuHeader"));
    header->setPosition(view.at(0.5f, 0.8f));
    header->setGlobalZ(2);
}

// The header is no child of the column, so an empty column gives the view's height plus 1.
float TitledPage::getMinY() const { return nextFreeY(*column, visibleSize().height); }

void TitledPage::addSeperator() {
    addLine(margin(), visibleSize().width - 2 * margin(), ThemeHelper::ThemeColor("seperator"), 10);
}

void TitledPage::addLine(float x, float width, Color color, int opacity) {
    auto* line = Sprite::create("seperator.png");
    line->stretchTo({width, line->contentSize().height});
    // The free y leaves a gap below the last element, and the line moves up into it a little.
    line->place({0, 1}, {x, getMinY() + 0.3f * margin()});
    line->setColor(color);
    line->setOpacity(opacity);
    column->addChild(line);
}

Sprite* TitledPage::addCornerArrow(bool onTheRight) {
    const Size view = visibleSize();
    auto* arrow = column->add(Sprite::create("navArrow.png"));
    arrow->scaleToHeight(0.75f * header->contentSize().height);
    arrow->setFlippedX(!onTheRight);
    arrow->setColor(ThemeHelper::ThemeColor("main"));
    // A hidden arrow still counts in getMinY.
    arrow->setVisible(false);

    const Rect box = arrow->boundingBox();
    const float inset = box.width / 2 + margin();
    arrow->setPosition({onTheRight ? view.width - inset : inset, view.height - box.height / 2 - 1.25f * margin()});
    return arrow;
}

// A free y of 200 lowers the column by 70. The position is set, not added to, so a second call
// does not shift it further.
void TitledPage::centreColumn() { column->setPosition({column->position().x, -0.35f * getMinY()}); }

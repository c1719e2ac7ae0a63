/*
 * Moves a row of text items to the left on every frame and puts each one that has left the view a
 * whole loop further to the right. The items are children of the clip node, which cuts them to the
 * view, while `items` keeps their order. The size has to be set after the stocks are appended,
 * since that pass fixes their places and the length of the loop.
 */
#include "menu/StockLine.h"

#include "engine/draw/ClipNode.h"
#include "engine/draw/Label.h"
#include "engine/draw/Sprite.h"
#include "services/Random.h"
#include "ui/LabelHeader.h"
#include "ui/ThemeHelper.h"

using namespace engine;

namespace {

constexpr float kPixelsPerSecond = 20;

} // namespace

StockLine::Item::Item(const std::string& name, int value, int change) {
    // A change of 0 counts as a rise: green, arrow upright, "+0%".
    const bool falls = change < 0;
    const Color trend = ThemeHelper::ThemeColor(falls ? "red" : "green");
    setAnchor({0, 0.5f});

    nameLabel =
        addLabel(ThemeHelper::UppercaseString(name) + " - " + std::to_string(value), ThemeHelper::ThemeColor("white"));
    // A negative number brings its own sign, so only the others get one here.
    changeLabel = addLabel((falls ? "" : "+") + std::to_string(change) + "%", trend);
    arrow = add(Sprite::create("assets/menuUI/stockArrowUp.png"));
    arrow->setColor(trend);
    arrow->setFlippedY(falls);
}

Label* StockLine::Item::addLabel(const std::string& text, Color color) {
    auto* label = add(make<Label>(Font::file(LabelHeader::kGameFont, 0.05f * visibleSize().height), text));
    label->setColor(color);
    return label;
}

void StockLine::Item::setContentSize(Size size) {
    const float height = size.height;
    // All parts are scaled before any is placed, because each starts half a height to the right of
    // the one before. A name 100 wide at height 20 puts the arrow at 110.
    nameLabel->scaleToHeight(height);
    arrow->scaleToHeight(0.6f * height);
    changeLabel->scaleToHeight(height);

    nameLabel->place({0, 0.5f}, {0, height / 2});
    arrow->place({0, 0.5f}, {nameLabel->boundingBox().right() + height / 2, 0.6f * height});
    changeLabel->place({0, 0.5f}, {arrow->boundingBox().right() + height / 2, height / 2});
    Node::setContentSize({changeLabel->boundingBox().right(), height});
}

StockLine::StockLine() {
    background = add(Sprite::create("white2x2.png"));
    background->setAnchor({0, 0});
    background->setColor(ThemeHelper::ThemeColor("main"));
    background->setVisible(false);

    clipNode = add(make<ClipNode>());
    schedule(kEveryFrame, [this](float seconds) { update(seconds); });
}

void StockLine::pushBackInfo(const std::string& name, int value) {
    auto* item = clipNode->add(make<Item>(name, value, randomBelow(50) - 25));
    item->setContentSize(contentSize());
    item->setPosition({appendX, 0});
    // Stays hidden until update finds it left of the view's right edge.
    item->setVisible(false);
    appendX += item->contentSize().width;
    items.push_back(item);
}

void StockLine::setContentSize(Size size) {
    Node::setContentSize(size);
    background->stretchTo(size);
    clipNode->setStencil({0, 0, size.width, size.height});

    loopWidth = 0;
    for (auto* item : items) {
        item->setContentSize({size.width, size.height / 2});
        item->setPosition({loopWidth, 0.45f * size.height});
        // The gap follows the last item too, so the first returns at the usual distance. At height
        // 20, items 100 and 140 wide start at 0 and 150, and the loop is 340 long.
        loopWidth += item->contentSize().width + 2.5f * size.height;
    }
}

void StockLine::update(float seconds) {
    for (auto* item : items) {
        Vec2 position = item->position() - Vec2{kPixelsPerSecond * seconds, 0};
        // Adding the loop's length, rather than setting a fixed x, keeps the gaps: with a loop of
        // 340, -100.5 becomes 239.5.
        if (position.x + item->contentSize().width < 0) position.x += loopWidth;
        item->setPosition(position);
        item->setVisible(position.x < contentSize().width);
    }
}

/*
 * Shows a contact slot by switching between two sets of parts, the icon with its number or the
 * word for empty. The constructor creates them all, and later calls change their content,
 * visibility or layout.
 */
#include "Game/OperationCell.h"

#include "engine/draw/Sprite.h"
#include "services/Localization.h"
#include "ui/LabelHeader.h"
#include "ui/ThemeHelper.h"

using namespace engine;

OperationCell* OperationCell::create(const std::string& iconFrame, int number) {
    return make<OperationCell>(iconFrame, number);
}

OperationCell::OperationCell(const std::string& iconFrame, int number) {
    setCascadeOpacity(true);
    const float viewHeight = visibleSize().height;
    icon = add(Sprite::create(iconFrame));
    valueLabel = add(LabelHeader::create(std::to_string(number), 0.05f * viewHeight));
    emptyLabel = add(LabelHeader::create(Localization::get("EMPTY"), 0.02f * viewHeight));
    emptyLabel->setOpacity(50);
    for (const auto& part : children()) part->setColor(ThemeHelper::ThemeColor("icon"));
    setEmpty(false);
}

// Leaves the visibility as it is, so a slot that was empty also needs `setEmpty(false)` to show
// its new contact.
void OperationCell::setContact(const std::string& iconFrame, int number) {
    icon->setPicture(iconFrame);
    valueLabel->setString(std::to_string(number));
}

void OperationCell::setEmpty(bool isEmpty) {
    empty = isEmpty;
    emptyLabel->setVisible(empty);
    icon->setVisible(!empty);
    valueLabel->setVisible(!empty);
}

void OperationCell::setContentSize(Size size) {
    Node::setContentSize(size);
    // The icon ends at 45% of the width and the number begins at 55%: at 90 and 110 in a cell 200
    // wide.
    icon->place({1, 0.5f}, size.at(0.45f, 0.5f));
    icon->scaleToHeight(0.8f * size.height);
    valueLabel->place({0, 0.5f}, size.at(0.55f, 0.45f));
    valueLabel->scaleToHeight(size.height);
    emptyLabel->setPosition(size.centre());
    emptyLabel->scaleToHeight(0.6f * size.height);
}

/*
 * Builds a button from a background, two texts and a group with an icon and a number, and derives
 * all their places from its own height in `setContentSize`. A press shifts the background down,
 * and `rise` puts it back as soon as the finger wanders, lifts or is cancelled, or the button is
 * hidden. The event goes out only when a touch ends as a tap on the button.
 */
#include "Game/RescuePackageButton.h"

#include "engine/draw/Sprite.h"
#include "engine/scene/Events.h"
#include "services/EventNames.h"
#include "services/Localization.h"
#include "services/SoundManager.h"
#include "services/Sounds.h"
#include "ui/LabelHeader.h"
#include "ui/ThemeHelper.h"

using namespace engine;

RescuePackageButton::RescuePackageButton() {
    background = add(Sprite::create("assets/menuUI/rescueButton.png"));
    background->setAnchor({0, 0});
    addTexts();
    addCount();
    listen(Input::TouchOneByOne);
    setSwallowsTouches(true);
}

void RescuePackageButton::addTexts() {
    const float viewHeight = visibleSize().height;
    titleLabel = add(LabelHeader::create(Localization::get("REMOVE_COM_RESCUE_BUTTON_TITLE"), 0.025f * viewHeight));
    titleLabel->setColor(kWhite);

    const auto text = ReplaceAll(Localization::get("REMOVE_COM_RESCUE_BUTTON"), "%D", std::to_string(kRescueMoney));
    textLabel = add(LabelHeader::create(text, 0.018f * viewHeight));
    textLabel->setColor(kWhite);
    textLabel->setLineHeight(0.023f * viewHeight);
    textLabel->setOpacity(150);
}

void RescuePackageButton::addCount() {
    countGroup = add(make<Node>());
    packageIcon = countGroup->add(Sprite::create("assets/menuUI/rescuePackageIcon.png"));
    countLabel = countGroup->add(LabelHeader::create("1", 0.03f * visibleSize().height));
    countLabel->setColor(ThemeHelper::ThemeColor("mainColor"));
}

// The icon stands to the left of the number's edge, so a wider number has to push it away: the
// layout runs again at the present size.
void RescuePackageButton::setNumberOfPacks(unsigned count) {
    countLabel->setString(std::to_string(count));
    setContentSize(contentSize());
}

// All margins come from `unit`. At a height of 200 it is 30, so the title's upper edge is at 200 -
// 37.5 = 162.5, and the text begins 12 below the title.
void RescuePackageButton::setContentSize(Size size) {
    Node::setContentSize(size);
    const float unit = 0.15f * size.height;
    background->stretchTo(size);

    titleLabel->place({0, 1}, {unit, size.height - 1.25f * unit});
    // An earlier layout may have shrunk the title, so it is measured at full scale again. The text
    // comes after it, because it hangs from the title's final lower edge.
    titleLabel->setScale(1);
    titleLabel->shrinkToWidth(size.width - 2 * unit);
    textLabel->place({0, 1}, {unit, titleLabel->boundingBox().y - 0.4f * unit});
    textLabel->setWrapWidth(0.6f * size.width);
    layOutCount(unit);
}

void RescuePackageButton::layOutCount(float unit) {
    const Size group{0.2f * contentSize().width, 0.2f * contentSize().height};
    countGroupPosition = {contentSize().width - 1.25f * unit, 1.25f * unit};
    countGroup->setContentSize(group);
    countGroup->place({1, 0}, countGroupPosition);

    countLabel->scaleToHeight(group.height);
    countLabel->place({1, 0}, {group.width - 0.6f * unit, -0.15f * group.height});
    packageIcon->scaleToHeight(group.height);
    packageIcon->place({1, 0}, {countLabel->boundingBox().x - 0.6f * unit, 0});
}

void RescuePackageButton::setVisible(bool visible) {
    UIView::setVisible(visible);
    listen(Input::TouchOneByOne, visible);
    if (!visible) rise();
}

bool RescuePackageButton::isUnder(const Touch& touch) const {
    return background->boundingBox().contains(toLocal(touch.location));
}

bool RescuePackageButton::onTouchBegan(Touch& touch) {
    if (!isUnder(touch)) return false;
    background->setPosition({0, -0.05f * background->boundingBox().height});
    touch.stopPropagation();
    return true;
}

void RescuePackageButton::onTouchMoved(Touch& touch) {
    if (!touch.isTap()) rise();
}

void RescuePackageButton::onTouchEnded(Touch& touch) {
    // The button rises before `isUnder` is asked, so a lift is judged by the area at rest, not by
    // the one that the press has shifted.
    rise();
    SoundManager::getInstance().playMenuSound(sound::kButtonUp, 0, 0.5f);
    if (touch.isTap() && isUnder(touch)) sendEvent(event::kUseRescuePackage);
}

void RescuePackageButton::onTouchCancelled() { rise(); }

void RescuePackageButton::rise() {
    background->setPosition({0, 0});
    countGroup->setPosition(countGroupPosition);
}

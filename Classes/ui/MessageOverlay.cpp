/*
 * Lays a message out from the top down: title, text, then a column of buttons. A new message
 * removes the old labels and buttons and builds them all again, while the wheel stays and is only
 * switched on or off. A tap goes to the delegate as the button's index, which equals the option's
 * index because buttons are created in the order of the options.
 */
#include "ui/MessageOverlay.h"

#include <algorithm>

#include "engine/draw/Sprite.h"
#include "ui/LabelHeader.h"
#include "ui/OverlayManager.h"
#include "ui/ThemeHelper.h"

using namespace engine;

namespace {

constexpr Color kButtonColor{243, 224, 212};
// Font sizes, as shares of the view's height.
constexpr float kTitleSize = 0.06f;
constexpr float kTextSize = 0.04f;
constexpr float kSmallestTextSize = 0.01f;

} // namespace

MessageOverlay* MessageOverlay::present(const Message& message, OverlayViewDelegate* delegate, OverlayTag tag) {
    auto* overlay = make<MessageOverlay>();
    // The content is complete and the delegate set before the push, since that may show the
    // overlay at once.
    overlay->setMessage(message);
    overlay->setDelegate(delegate);
    overlay->setTag(tag);
    OverlayManager::getInstance().pushFrontOverlay(overlay);
    return overlay;
}

MessageOverlay::MessageOverlay() {
    processingWheel = addContent(Sprite::create("processingWheel.png"), 2);
    processingWheel->scaleToHeight(0.1f * visibleSize().height);
    processingWheel->setPosition(visibleSize().centre());

    message.setColor(ThemeHelper::ThemeColor("overlayMessageText"));
    // Builds the default message first, so that setMessage finds labels to remove.
    addMessage();
}

void MessageOverlay::setMessage(const Message& newMessage) {
    message = newMessage;
    titleLabel->removeFromParent();
    textLabel->removeFromParent();
    for (auto* button : buttons) button->removeFromParent();
    buttons.clear();
    addMessage();
}

void MessageOverlay::didTapButton(UIButton* button) {
    report(kButtonEvent, static_cast<int>(std::ranges::find(buttons, button) - buttons.begin()));
}

template <class T>
T* MessageOverlay::addContent(T* node, int localZ) {
    node->setGlobalZ(kContentZ);
    return add(node, localZ);
}

// The order matters: the text starts below the title and needs the buttons' heights to know its
// room, and the buttons can be placed only once the text's final height is known.
void MessageOverlay::addMessage() {
    addTitle();
    addButtons();
    addText();
    stackButtons();
    updateWheel();
}

void MessageOverlay::addTitle() {
    const Size view = visibleSize();
    const float left = (view.width - textWidth()) / 2;
    const float size = kTitleSize * view.height * message.getTextScale();

    titleLabel = addContent(LabelHeader::create(message.getTitle(), size), 1);
    titleLabel->place({0, 1}, {left, view.height - margin});
    titleLabel->setColor(ThemeHelper::ThemeColor("overlayMessageText"));
    // The title has to end half a margin before the close icon, even where the column is wider.
    titleLabel->shrinkToWidth(std::min(textWidth(), closeIcon->boundingBox().x - margin / 2 - left));
}

void MessageOverlay::addButtons() {
    for (unsigned option = 0; option < message.getNumberOfOptions(); ++option) {
        auto* button = add(UIButton::create("assets/menuUI/buttonLong.png", ""), 1);
        button->setText(message.getOptionsAtIndex(option));
        button->setWidth(textWidth());
        button->setBackgroundColor(kButtonColor, true);
        button->setGlobalZOrder(kContentZ);
        button->setDelegate(this);
        buttons.push_back(button);
    }
}

void MessageOverlay::addText() {
    const Rect title = titleLabel->boundingBox();
    const float top = title.y - margin / 2;
    // The room keeps half a margin free at the bottom edge. With a margin of 40, a title whose
    // lower edge is at 900 and two buttons 100 high, the text starts at 880 and may be 860 - 2 *
    // 140 = 580 high; the last button then ends at 20.
    float room = top - margin / 2;
    for (const auto* button : buttons) room -= margin + button->getBoundingBox().height;

    // Set anew rather than scaled, so that smaller type still fills the column.
    float size = kTextSize * message.getTextScale();
    LabelHeader* text = typesetText(size);
    // Each round takes 5% off. From 0.04 the size passes the limit after 28 rounds at about
    // 0.0095, and a text that is still too tall then stays so.
    while (text->contentSize().height > room && size > kSmallestTextSize) {
        size *= 0.95f;
        text = typesetText(size);
    }

    textLabel = addContent(text, 1);
    textLabel->place({0, 1}, {title.x, top});
    textLabel->setColor(message.getColor());
}

LabelHeader* MessageOverlay::typesetText(float shareOfHeight) const {
    const float size = shareOfHeight * visibleSize().height;
    auto* text = LabelHeader::create(message.getText(), size);
    text->setLineHeight(1.1f * size);
    text->setWrapWidth(textWidth());
    return text;
}

void MessageOverlay::stackButtons() {
    float top = textLabel->boundingBox().y - margin;
    for (auto* button : buttons) {
        button->place({0.5f, 1}, {visibleSize().width / 2, top});
        top -= button->getBoundingBox().height + margin;
    }
}

void MessageOverlay::updateWheel() {
    const bool waiting = message.getType() == Message::Type::Waiting;
    processingWheel->setVisible(waiting);
    // Stops the earlier turning first, or a second waiting message would add another to it. Eight
    // steps of 45 degrees make a turn in 1.6 seconds.
    processingWheel->stopActions();
    if (waiting) processingWheel->run(repeatForever(sequence(rotateBy(0, 45), delay(0.2f))));
}

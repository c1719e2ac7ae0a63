/*
 * Builds a button from one or two pictures and turns touches into calls on its delegate. A touch
 * that begins on the foreground sinks it, wandering or cancelling raises it again, and a tap that
 * ends on it is reported as a tap or a hold, followed by a sound. The foreground is the centre of
 * it all: its box is the touch area and gives the button its size, and the caption is its child.
 * Sinking moves that box too, so the order of measuring and moving matters.
 */
#include "ui/UIButton.h"

#include "engine/core/Clock.h"
#include "engine/draw/Sprite.h"
#include "services/SoundManager.h"
#include "services/Sounds.h"
#include "ui/LabelHeader.h"

using namespace engine;

namespace {

constexpr float kCaptionSize = 40;
/// The share of the picture's width that a caption may take.
constexpr float kCaptionRoom = 0.88f;
// How far the foreground stands above the origin, as a share of its height.
constexpr float kRestLift = 0.1f;
constexpr float kPressedLift = 0.05f;
/// A tap lasts up to about a third of a second, and an unhurried one somewhat longer; only a press held well beyond
/// that is a deliberate hold. In seconds of the wall, on which a press is timed.
constexpr double kShortestHoldSeconds = 0.6;

} // namespace

// Only this path adds a label. A button made by the constructor alone has none, which is why the
// caption methods check for null.
UIButton* UIButton::create(const std::string& image, const std::string& backgroundImage) {
    auto* button = make<UIButton>(image, backgroundImage);
    button->setAnchor({0.5f, 0.5f});
    button->foreground->setAnchor({0, 0});
    button->addLabel();
    return button;
}

UIButton* UIButton::create(const std::string& frame, const std::string& backgroundFrame, const std::string& text) {
    auto* button = create(frame, backgroundFrame);
    button->setBackgroundColor({200, 200, 200}, false);
    // Kept for getText; setText changes just the label.
    button->text = text;
    button->setText(text);
    return button;
}

UIButton::UIButton(const std::string& picture, const std::string& backgroundPicture) {
    if (!backgroundPicture.empty()) background = add(Sprite::create(backgroundPicture));
    // The Z of 1 keeps the foreground above the background.
    foreground = add(Sprite::create(picture), 1);
    setSwallowsTouches(true);
    listen(Input::TouchOneByOne);
}

void UIButton::addLabel() {
    // As a child of the foreground, the caption sinks and scales with it.
    label = foreground->add(LabelHeader::create("", kCaptionSize));
    label->setColor(kWhite);
    label->setPosition(foreground->contentSize().centre());
    label->setVisible(false);
}

void UIButton::setEnabled(bool on) {
    enabled = on;
    listen(Input::TouchOneByOne, enabled);
}

void UIButton::setVisible(bool visible) {
    UIView::setVisible(visible);
    listen(Input::TouchOneByOne, visible);
}

void UIButton::setWidth(float newWidth) {
    width = newWidth;
    // Scaling comes first, since both the content size and the resting position below are taken
    // from the foreground's scaled box.
    foreground->scaleToWidth(width);
    if (background) background->scaleToWidth(width);
    setContentSize(getBoundingBox().size());
    setPressed(false);
}

Rect UIButton::getBoundingBox() const { return foreground->boundingBox(); }

void UIButton::setGlobalZOrder(int z) {
    // The base raises direct children that lie below z to z + 1, so the pictures are set to z
    // itself afterwards. It does not reach the label, which is a grandchild.
    UIView::setGlobalZOrder(z);
    foreground->setGlobalZ(z);
    if (background) background->setGlobalZ(z);
    if (label) label->setGlobalZ(z);
}

void UIButton::setText(const std::string& caption) {
    if (!label) return;
    label->setVisible(true);
    label->setString(caption);
    fitLabel();
}

void UIButton::setTextScale(float scale) {
    textScale = scale;
    if (label) fitLabel();
}

void UIButton::fitLabel() {
    // Starting from the full text scale undoes an earlier shrink, so a short caption after a long
    // one regains its size. On a picture 200 wide the caption may take 176.
    label->setScale(textScale);
    label->shrinkToWidth(kCaptionRoom * foreground->contentSize().width);
}

void UIButton::setTextColor(Color color) {
    if (label) label->setColor(color);
}

void UIButton::setColor(Color color) { setBackgroundColor(color, true); }

void UIButton::setBackgroundColor(Color color, bool alsoForeground) {
    if (background) background->setColor(color);
    if (alsoForeground) foreground->setColor(color);
}

void UIButton::setBlendMode(Blend blend) {
    foreground->setBlend(blend);
    if (background) background->setBlend(blend);
}

bool UIButton::onTouchBegan(Touch& touch) {
    touchStartClock = Clock::steadySeconds();
    if (!isUnder(touch)) return false;
    setPressed(true);
    touch.stopPropagation();
    return true;
}

void UIButton::onTouchMoved(Touch& touch) {
    // A finger that wanders means something else, such as turning the page.
    if (!touch.isTap()) setPressed(false);
}

void UIButton::onTouchEnded(Touch& touch) {
    // Tested before the button rises, because setPressed moves the very box that isUnder checks.
    const bool pressed = touch.isTap() && isUnder(touch);
    setPressed(false);
    if (!pressed) return;
    touch.stopPropagation();
    reportPress();
    SoundManager::getInstance().playMenuSound(sound::kButtonUp, 0, 0.5f);
}

void UIButton::onTouchCancelled() { setPressed(false); }

void UIButton::setPressed(bool pressed) {
    // For a foreground 100 high, the rest position is 10 above the origin and the pressed one 5.
    foreground->setPosition(getBoundingBox().size().at(0, pressed ? kPressedLift : kRestLift));
}

bool UIButton::isUnder(const Touch& touch) const { return getBoundingBox().contains(toLocal(touch.location)); }

void UIButton::reportPress() {
    if (!delegate) return;
    const double held = Clock::steadySeconds() - touchStartClock;
    // With the timer on, 0.8 seconds is reported as a hold of 8 tenths, while exactly 0.6 is still
    // a tap. With it off, the length makes no difference.
    if (holdTimerEnabled && held > kShortestHoldSeconds) {
        delegate->didHoldButton(this, static_cast<float>(10 * held));
    } else {
        delegate->didTapButton(this);
    }
}

/*
 * Draws a switch as a knob on a track and flips it when a tap ends on the track. Every change of
 * state goes through setOn, which stops running actions, places or slides the knob and fades both
 * parts to their colours. The constructor and setContentSize use it as well, without the slide, so
 * the knob's place follows from the state and the track's size alone.
 */
#include "ui/UISwitch.h"

#include "engine/draw/Sprite.h"
#include "services/SoundManager.h"
#include "services/Sounds.h"
#include "ui/ThemeHelper.h"

using namespace engine;

namespace {

// The knob's height as a share of the track's.
constexpr float kKnobAtRest = 0.7f;
constexpr float kKnobSqueezed = 0.6f;
constexpr float kSlideSeconds = 0.1f;
constexpr float kTintSeconds = 0.2f;

ColorF themed(const std::string& key, float alpha) { return ColorF::from(ThemeHelper::ThemeColor(key), alpha); }

int opacityOf(ColorF color) { return static_cast<int>(color.a * kOpaque); }

void paint(Node& node, ColorF color) {
    node.setColor(color.rgb());
    node.setOpacity(opacityOf(color));
}

Action paintTo(ColorF color) {
    return together(tintTo(kTintSeconds, color.rgb()), fadeTo(kTintSeconds, opacityOf(color)));
}

} // namespace

// The theme is read once, here; a switch keeps these colours for life.
UISwitch::UISwitch()
    : backgroundOnColor(themed("switchBgOn", 0.8f)),
      backgroundOffColor(themed("switchBgOff", 0.8f)),
      knobOnColor(themed("switchButtonOn", 1)),
      knobOffColor(themed("switchButtonOff", 1)) {
    listen(Input::TouchAllAtOnce);
    background = add(Sprite::create("switchBg.png"));
    background->setAnchor({0, 0});
    // The knob is a child of the track, so its position and scale are in the track's own, unscaled
    // space.
    knob = background->add(Sprite::create("switchButton.png"), 1);
    // setOn fades the colours even without animation, so painting the off colours first avoids a
    // visible fade at the start.
    setBackgroundColor(backgroundOffColor);
    setForegroundColor(knobOffColor);
    setOn(false, false);
}

void UISwitch::setOn(bool newOn, bool animated) {
    on = newOn;
    // Otherwise a slide or fade still under way would work against the new one.
    background->stopActions();
    knob->stopActions();
    // The knob may have been stopped halfway through a squeeze; its resting size must be back
    // before its width is measured for the inset.
    knob->setScale(knobScale(kKnobAtRest));

    const Size track = background->contentSize();
    const float inset = 0.65f * knob->boundingBox().width;
    // On a track 200 wide with a knob 70 wide the inset is 45.5, so the knob rests at 45.5 when
    // off and 154.5 when on.
    const Vec2 rest{on ? track.width - inset : inset, track.height / 2};
    if (animated) {
        knob->setScale(knobScale(kKnobSqueezed));
        knob->run(together(moveTo(kSlideSeconds, rest), scaleTo(kSlideSeconds, knobScale(kKnobAtRest))));
    } else {
        knob->setPosition(rest);
    }
    background->run(paintTo(on ? backgroundOnColor : backgroundOffColor));
    knob->run(paintTo(on ? knobOnColor : knobOffColor));
}

void UISwitch::setBackgroundColor(ColorF color) { paint(*background, color); }

void UISwitch::setForegroundColor(ColorF color) { paint(*knob, color); }

void UISwitch::setContentSize(Size size) {
    background->scaleToHeight(size.height);
    // The width is known only once the track has been scaled to the height.
    UIView::setContentSize(background->boundingBox().size());
    setOn(on, false);
}

void UISwitch::onTouchesBegan(Touch& touch) {
    // Claims the touch without changing anything; the flip waits for the end of the tap.
    if (isUnder(touch)) touch.stopPropagation();
}

void UISwitch::onTouchesEnded(Touch& touch) {
    if (!touch.isTap() || !isUnder(touch)) return;
    touch.stopPropagation();
    // The state changes before the delegate is called, so isOn already gives the new value there.
    setOn(!on, true);
    if (delegate) delegate->didChangeState(this);
    SoundManager::getInstance().playMenuSound(sound::kClick, 0, 0.3f);
}

float UISwitch::knobScale(float shareOfTrack) const {
    // For a track 100 high and a knob picture 140 high, a share of 0.7 gives a scale of 0.5.
    return shareOfTrack * background->contentSize().height / knob->contentSize().height;
}

bool UISwitch::isUnder(const Touch& touch) const { return background->boundingBox().contains(toLocal(touch.location)); }

#pragma once

#include "ui/UIView.h"

namespace engine {
class Sprite;
}
class UISwitch;

/// Hears when the player flips a switch.
class UISwitchDelegate {
public:
    virtual void didChangeState(UISwitch* /*sender*/) {}

protected:
    ~UISwitchDelegate() = default;
};

/// An on/off switch: a knob that slides along a track. It starts off.
class UISwitch : public UIView {
public:
    UISwitch();

    void setDelegate(UISwitchDelegate* newDelegate) { delegate = newDelegate; }
    bool isOn() const { return on; }
    /// The delegate is not told.
    void setOn(bool newOn, bool animated);

    /// The track's colour and opacity, until the next `setOn`.
    void setBackgroundColor(engine::ColorF color);
    /// The knob's colour and opacity, until the next `setOn`.
    void setForegroundColor(engine::ColorF color);
    /// Takes the height; the width follows from the track's proportions.
    void setContentSize(engine::Size size) override;

    void onTouchesBegan(engine::Touch& touch) override;
    void onTouchesEnded(engine::Touch& touch) override;

private:
    float knobScale(float shareOfTrack) const;
    bool isUnder(const engine::Touch& touch) const;

    bool on = false;
    engine::Sprite* background = nullptr;
    engine::Sprite* knob = nullptr;
    UISwitchDelegate* delegate = nullptr;
    engine::ColorF backgroundOnColor;
    engine::ColorF backgroundOffColor;
    engine::ColorF knobOnColor;
    engine::ColorF knobOffColor;
};

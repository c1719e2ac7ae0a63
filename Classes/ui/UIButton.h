#pragma once

#include <string>

#include "engine/draw/Shader.h"
#include "ui/UIView.h"

namespace engine {
class Sprite;
}
class LabelHeader;
class UIButton;

/// Hears of a button's presses.
class UIButtonDelegate {
public:
    virtual void didTapButton(UIButton* /*button*/) {}
    /// In place of the tap, from a button whose hold timer is on, when the press lasted too long to be a tap. The time
    /// is in tenths of a second of the wall.
    virtual void didHoldButton(UIButton* /*button*/, float /*heldTenths*/) {}

protected:
    ~UIButtonDelegate() = default;
};

/// A push button: a picture with a caption, which sinks towards an optional background while it is pressed.
class UIButton : public UIView {
public:
    /// From two picture files, of which the second may be empty. It has no caption until `setText`.
    static UIButton* create(const std::string& image, const std::string& backgroundImage);
    /// From two frames of a sheet, of which the second may be empty.
    static UIButton* create(const std::string& frame, const std::string& backgroundFrame, const std::string& text);

    /// The bare pictures, without a label.
    UIButton(const std::string& picture, const std::string& backgroundPicture);

    void setDelegate(UIButtonDelegate* newDelegate) { delegate = newDelegate; }
    void setHoldTimerEnabled(bool on) { holdTimerEnabled = on; }
    void setEnabled(bool on);
    /// A hidden button hears no touches; showing it makes it hear them again, also after `setEnabled(false)`.
    void setVisible(bool visible) override;

    /// Scales the pictures to this width, which gives the button its size.
    virtual void setWidth(float newWidth);
    /// The touch area, in the button's own space.
    engine::Rect getBoundingBox() const;
    /// Lifts the pictures and the caption too.
    void setGlobalZOrder(int z);

    /// A caption that is too long for the button shrinks to fit.
    void setText(const std::string& caption);
    /// The caption given at creation, whatever `setText` has shown since.
    const std::string& getText() const { return text; }
    void setTextScale(float scale);
    void setTextColor(engine::Color color);

    /// Tints both pictures.
    void setColor(engine::Color color) override;
    void setBackgroundColor(engine::Color color, bool alsoForeground);
    void setBlendMode(engine::Blend blend);

    bool onTouchBegan(engine::Touch& touch) override;
    void onTouchMoved(engine::Touch& touch) override;
    /// Only a tap that lifts on the button presses it.
    void onTouchEnded(engine::Touch& touch) override;
    void onTouchCancelled() override;

protected:
    engine::Sprite* background = nullptr;

private:
    void addLabel();
    void fitLabel();
    void setPressed(bool pressed);
    bool isUnder(const engine::Touch& touch) const;
    void reportPress();

    double touchStartClock = 0;
    bool holdTimerEnabled = false;
    engine::Sprite* foreground = nullptr;
    LabelHeader* label = nullptr;
    std::string text;
    float textScale = 1;
    bool enabled = true;
    float width = 0;
    UIButtonDelegate* delegate = nullptr;
};

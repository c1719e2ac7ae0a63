#pragma once

#include <vector>

#include "ui/Message.h"
#include "ui/OverlayView.h"
#include "ui/UIButton.h"

/// Shows a message with one button for each option. It reports the choice and leaves closing to its delegate.
class MessageOverlay : public OverlayView, public UIButtonDelegate {
public:
    /// The event that carries the index of the chosen option.
    static constexpr auto kButtonEvent = "button";

    /// Builds the overlay and pushes it to the front of the queue.
    static MessageOverlay* present(const Message& message, OverlayViewDelegate* delegate,
                                   OverlayTag tag = OverlayTag::None);

    MessageOverlay();

    /// Keeps a copy. A title or a text too long for the screen shrinks to fit.
    void setMessage(const Message& newMessage);
    const Message& getMessage() const { return message; }

    void didTapButton(UIButton* button) override;

private:
    template <class T>
    T* addContent(T* node, int localZ);
    void addMessage();
    void addTitle();
    void addButtons();
    void addText();
    LabelHeader* typesetText(float shareOfHeight) const;
    void stackButtons();
    void updateWheel();

    engine::Sprite* processingWheel = nullptr;
    std::vector<UIButton*> buttons;
    LabelHeader* titleLabel = nullptr;
    LabelHeader* textLabel = nullptr;
    Message message{"Title", "Text"};
};

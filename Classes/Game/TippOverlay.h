#pragma once

#include "Game/Tip.h"
#include "Game/TokenDefine.h"
#include "ui/OverlayView.h"
#include "ui/UIButton.h"

class Token;

/// Explains one thing, with the tokens that it is about, and asks for dismissal once the player has read it.
class TippOverlay : public OverlayView, public UIButtonDelegate {
public:
    explicit TippOverlay(Tip tip);

    void didTapButton(UIButton* /*button*/) override { requestDismiss(); }
    /// A tip always covers the view.
    void setContentSize(engine::Size /*size*/) override {}

private:
    void addTokens(Tip tip);
    void addTexts(Tip tip);
    void addButton();
    /// `offset` is from the middle of the view, in view heights.
    static void showToken(Token& token, TokenDefine define, float offset);

    LabelHeader* titleLabel = nullptr;
    LabelHeader* textLabel = nullptr;
    Token* firstToken = nullptr;
    Token* secondToken = nullptr;
    UIButton* okButton = nullptr;
};

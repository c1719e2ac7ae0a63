/*
 * Builds the explanation of one tip in the constructor: tokens first, then texts, then the button.
 * The tip alone decides which tokens show and how the texts are worded and placed. Positions come
 * from the size of the visible view and are set once. A tap on the button returns through the
 * delegate and asks for dismissal.
 */
#include "Game/TippOverlay.h"

#include "Game/Token.h"
#include "services/Localization.h"
#include "ui/LabelHeader.h"
#include "ui/ThemeHelper.h"

using namespace engine;

namespace {

struct Wording {
    std::string title;
    std::string text;
};

Wording wordingOf(Tip tip) {
    switch (tip) {
        case Tip::Lawsuits: return {Localization::get("TIPP_LAWSUITS_TITLE"), Localization::get("TIPP_LAWSUITS_DESC")};
        case Tip::NonProfit:
            return {Localization::get("TIPP_NON_PROFIT_TITLE"), Localization::get("TIPP_NON_PROFIT_DESC")};
        case Tip::Saving: return {Localization::get("TIPP_SAVE_TITLE"), Localization::get("TIPP_SAVE_DESC")};
        case Tip::Monopol: return {Localization::get("MONOPOLE"), Localization::get("INTRO_MONOPOL")};
        case Tip::Fusions: return {Localization::get("TIPP_FUSION_TITLE"), Localization::get("TIPP_FUSION_DESC")};
        case Tip::Taxhaven: return {Localization::get("TAX HAVEN"), Localization::get("INTRO_TAXHAVEN")};
    }
    // Reached only by a value that is none of the enumerators. Without a default case, compilers
    // can warn when a new tip has no wording.
    return {"??????", "????????"};
}

} // namespace

TippOverlay::TippOverlay(Tip tip) {
    showAnimation = OverlayViewAnimation::PopIn;
    setCloseIconVisible(false);
    OverlayView::setVisible(false);
    addTokens(tip);
    addTexts(tip);
    addButton();
}

void TippOverlay::addTokens(Tip tip) {
    // Both tokens are created for every tip and stay hidden until showToken is called for them, so
    // neither pointer is null afterwards.
    for (auto** token : {&firstToken, &secondToken}) {
        *token = add(Token::create(0, TokenType::Stock));
        (*token)->setVisible(false);
    }
    if (tip == Tip::Lawsuits) {
        // In a view 800 high the tokens are 80 wide and their centres lie 60 to either side of the
        // middle, which leaves a gap of 40.
        showToken(*firstToken, {0, TokenType::PlusLawsuit}, -0.075f);
        showToken(*secondToken, {0, TokenType::MinusLawsuit}, 0.075f);
    } else if (tip == Tip::NonProfit) {
        showToken(*firstToken, {7, TokenType::NonProfit}, 0);
    }
}

void TippOverlay::showToken(Token& token, TokenDefine define, float offset) {
    const Size view = visibleSize();
    token.setType(define.type);
    token.setValue(define.value);
    // Follows the type and value, since the token scales its number by both.
    token.setContentSize({0.1f * view.height, 0.1f * view.height});
    token.setPosition({view.width / 2 + offset * view.height, 0.6f * view.height});
    token.setGlobalZOrder(kGlobalZ);
    token.setVisible(true);
}

void TippOverlay::addTexts(Tip tip) {
    const Size view = visibleSize();
    const Wording wording = wordingOf(tip);

    titleLabel = add(LabelHeader::create(wording.title, view.height / 25));
    titleLabel->setColor(ThemeHelper::ThemeColor("mainColor"));
    titleLabel->place({0.5f, 1}, view.at(0.5f, 0.85f));

    const float textSize = view.height / 45;
    textLabel = add(LabelHeader::create(wording.text, textSize));
    textLabel->setColor(kWhite);
    textLabel->setWrapWidth(textWidth());
    textLabel->setAlignment(Align::Centre);
    textLabel->setLineHeight(1.1f * textSize);
    textLabel->place({0.5f, 1}, view.at(0.5f, 0.45f));
    if (tip == Tip::Saving || tip == Tip::Fusions) {
        // These tips show no token, so the text moves up towards the title. Both labels hang from
        // their top edge: under a title 40 high, the text starts 120 below the title's top, or 80
        // below its lower edge.
        textLabel->setPosition(titleLabel->position() - Vec2{0, 3 * titleLabel->boundingBox().height});
    }
}

void TippOverlay::addButton() {
    okButton = add(UIButton::create("assets/menuUI/buttonShort.png", ""), 1);
    okButton->setText(Localization::get("Ok"));
    okButton->setWidth(textWidth());
    okButton->place({0.5f, 0}, {visibleSize().width / 2, 2 * margin});
    okButton->setDelegate(this);
    okButton->setBackgroundColor({150, 150, 150}, true);
    okButton->setGlobalZOrder(kGlobalZ);
}

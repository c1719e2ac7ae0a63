/*
 * Runs the screen at the end of a game: the score card flies in among coins, then the name field,
 * the restart label and the share buttons appear. Taps count only from scoreCardAnimationFinished
 * until hide. The screen carries out nothing itself but sends events for a restart, a changed name
 * and sharing. Showing and hiding may interrupt each other, so each first stops the animations
 * that the other could have left running. The name is held to the length that the leaderboard
 * keeps, and its field is laid out again after every edit.
 */
#include "Game/GameOverView.h"

#include <algorithm>

#include "Game/ScoreCard.h"
#include "engine/draw/Sprite.h"
#include "engine/scene/Events.h"
#include "services/EventNames.h"
#include "services/Localization.h"
#include "services/SettingsManager.h"
#include "ui/CoinParticle.h"
#include "ui/CoinParticleTail.h"
#include "ui/LabelHeader.h"
#include "ui/ThemeHelper.h"
#include "ui/TileButton.h"
#include "vmk/LeaderBoard.h"

using namespace engine;

namespace {

// The two buttons share one handler, which tells them apart by these tags.
constexpr int kTwitterTag = 1;
constexpr int kFacebookTag = 2;
/// The side of the score card, in heights of the view.
constexpr float kCardSide = 0.3f;
constexpr float kCursorWidth = 4;
constexpr float kCursorGap = 5;
/// Of the height: a long name shrinks to keep to the room between the score card and the top of the screen.
constexpr float kNameRoom = 0.15f;
// Notes a second.
constexpr float kDownpour = 150;
constexpr float kDrizzle = 2;

// Each of these two overrules the other, should that still be under way.
void reveal(Node& node, float seconds) {
    // A conceal still running would otherwise end by making the node invisible again.
    node.stopActions();
    node.setVisible(true);
    node.setOpacity(0);
    node.run(fadeIn(seconds));
}

void conceal(Node& node, Action exit) {
    node.stopActions();
    // The node turns invisible only after its exit, which would otherwise not be seen.
    node.run(sequence(std::move(exit), vanish()));
}

} // namespace

GameOverView::GameOverView() {
    addCard();
    addLabels();
    addNameField();
    twitterButton = addShareButton("twitterIcon.png", kTwitterTag, {-0.5f, 1});
    facebookButton = addShareButton("facebookIcon.png", kFacebookTag, {0.5f, 1});
    listen(Input::TouchAllAtOnce);

    // An application that goes to the background may never come back to have the name confirmed.
    onEvent(event::kShouldSave, [this] {
        // With the keyboard closed there is nothing left to send, since closing it sends the same
        // event.
        if (nameField->isKeyboardOpen()) sendEvent(event::kNameChange);
    });
}

void GameOverView::addCard() {
    // Card and coins hang on one node, so a single movement carries both.
    cardContainer = add(make<Node>());
    scoreCard = cardContainer->add(make<ScoreCard>(), 1);
    scoreCard->setBrightColor();
    scoreCard->setVisible(false);
    coinTail = cardContainer->add(make<CoinParticleTail>(80));
    coinTail->setVisible(false);
}

void GameOverView::addLabels() {
    const float viewHeight = visibleSize().height;
    newGameLabel = add(LabelHeader::create(Localization::get("New Game"), viewHeight / 20));
    newGameLabel->setColor(ThemeHelper::ThemeColor("mainColor"));
    newGameLabel->setVisible(false);

    const auto offer = Localization::get("Share your score and receive an extra rescue package");
    shareHint = add(LabelHeader::create(offer, viewHeight / 60));
    shareHint->setColor(kWhite);
    shareHint->setOpacity(150);
    shareHint->setAlignment(Align::Centre);
    shareHint->setVisible(false);
}

void GameOverView::addNameField() {
    const Size view = visibleSize();
    nameField =
        add(make<TextField>(Font::file(LabelHeader::kGameFont, view.height / 26), Localization::get("Enter name")));
    nameField->setAlignment(Align::Centre);
    nameField->setPlaceholderColor({176, 75, 95});
    // A longer name wraps into further lines, and layOutName then shrinks the field.
    nameField->setMaxLineWidth(0.8f * view.width);
    nameField->setOpacity(170);
    // Lets the cursor, a child of the field, fade in and out with it.
    nameField->setCascadeOpacity(true);
    nameField->setDelegate(this);
    nameField->setVisible(false);

    // The field holds one line as yet, which gives the cursor its height.
    cursorSprite = nameField->add(Sprite::create("assets/menuUI/textfieldCursor.png"));
    cursorSprite->setAnchor({0, 0});
    cursorSprite->stretchTo({kCursorWidth, nameField->contentSize().height});
    cursorSprite->run(repeatForever(sequence(fadeOut(1), fadeIn(1))));
    // The stored name is cut to the same limit that typing is held to.
    nameField->setText(std::string(vmk::LeaderBoard::Entry::fitting(SettingsManager::getInstance().getLastName())));
}

TileButton* GameOverView::addShareButton(const std::string& icon, int tag, Vec2 anchor) {
    auto* button = add(TileButton::create(icon, "twitterIconShadow.png"));
    button->setTag(tag);
    button->setAnchor(anchor);
    button->setBackgroundColor({12, 171, 210}, false);
    button->setDelegate(this);
    button->setVisible(false);
    return button;
}

void GameOverView::setContentSize(Size size) {
    Node::setContentSize(size);
    const float cardSide = kCardSide * size.height;
    newGameLabel->place({0.5f, 0}, size.at(0.5f, 0.1f));

    // Half a height below the screen, the same place from which show starts the card.
    cardContainer->setPosition(size.at(0.5f, -0.5f));
    scoreCard->setContentSize({cardSide, cardSide});
    coinTail->setPosition({0, -0.4f * cardSide});
    // The variance reaches to both sides, so the notes start across nine tenths of the card's
    // width.
    coinTail->emitter.positionVariance = {0.45f * cardSide, 0};

    for (auto* button : {twitterButton, facebookButton}) button->setWidth(0.075f * size.height);
    twitterButton->setPosition(size.at(0.5f, 0.35f) - Vec2{cardSide / 2, 0});
    facebookButton->setPosition(size.at(0.5f, 0.35f) + Vec2{cardSide / 2, 0});
    shareHint->setWrapWidth(cardSide);
    shareHint->place({0.5f, 1}, size.at(0.5f, 0.375f));

    nameField->setPosition(size.at(0.5f, 0.78f));
    // Comes after the new size is set, because the room for the name is a share of it.
    layOutName();
}

void GameOverView::setScoreAndHighestMarketValue(int score, int marketValue) {
    scoreCard->setInfo("", score, marketValue);
}

void GameOverView::show() {
    shown = true;
    // hide leaves an action on this node that makes it invisible after two seconds. Without the
    // stop, a screen shown again within that time would disappear.
    stopActions();
    for (auto* node : std::initializer_list<Node*>{this, cardContainer, scoreCard, coinTail}) node->setVisible(true);
    coinTail->emitter.rate = kDownpour;

    const Size size = contentSize();
    cardContainer->stopActions();
    cardContainer->setPosition(size.at(0.5f, -0.5f));
    // Half a second up to the centre, then a slower second up to 0.55 of the height. Input opens
    // only after both, through the call at the end.
    cardContainer->run(sequence(moveTo(0.5f, size.centre()), moveTo(1, size.at(0.5f, 0.55f)),
                                call([this] { scoreCardAnimationFinished(); })));
}

// Reached only if the card's flight runs to its end. hide stops that flight, so a screen on its
// way out cannot be opened to input from here.
void GameOverView::scoreCardAnimationFinished() {
    burstCoins();
    coinTail->emitter.rate = kDrizzle;
    reveal(*newGameLabel, 1);
    reveal(*nameField, 0.5f);
    reveal(*twitterButton, 1);
    reveal(*facebookButton, 1);
    readyForInput = true;
}

void GameOverView::burstCoins() {
    auto* coins = cardContainer->add(make<CoinParticle>(200));
    coins->setColor(kWhite);
    coins->emitter.life.mean = 10;
    coins->emitter.positionVariance = Vec2{0.5f * scoreCard->boundingBox().height};
}

void GameOverView::hide() {
    confirmName();
    shown = false;
    // Taps during the exit are ignored from here on.
    readyForInput = false;
    shareHint->setVisible(false);

    const Size size = contentSize();
    // A short rise to 0.6 of the height, then out through the top. This also replaces an entrance
    // that is still running.
    conceal(*cardContainer, sequence(moveTo(0.2f, size.at(0.5f, 0.6f)), moveTo(0.2f, size.at(0.5f, 2))));
    conceal(*newGameLabel, fadeOut(0.3f));
    conceal(*nameField, fadeOut(0.3f));
    for (auto* button : {twitterButton, facebookButton}) {
        button->setEnabled(false);
        conceal(*button, sequence(delay(0.1f), fadeOut(0.1f)));
    }
    // Two seconds outlast the exits above, the longest of which takes 0.4, so the parent does not
    // cut them short.
    conceal(*this, delay(2));
}

void GameOverView::onTouchesEnded(Touch& touch) {
    // Only a tap means anything here, and a tap lifts where it began. A drag leaves even the keyboard as it is.
    if (!readyForInput || !touch.isTap()) return;
    // Boxes of children are in this node's coordinates, so the point has to be as well.
    const Vec2 point = toLocal(touch.start);
    if (nameField->boundingBox().contains(point)) {
        nameField->openKeyboard();
        return;
    }
    // Any tap outside the field confirms the name, and it does so before a restart is sent.
    confirmName();
    if (newGameLabel->boundingBox().contains(point)) sendEvent(event::kRestart);
}

void GameOverView::didTapButton(UIButton* button) {
    // Every tag other than kFacebookTag counts as Twitter.
    sendEvent(button->getTag() == kFacebookTag ? event::kShareFacebook : event::kShareTwitter);
}

// Returning true lets the field insert the text itself. If the limit were 10 and the result had 12
// characters, the field would be given the shortened name here and the insertion refused, as it
// would otherwise come on top. A line break alone is refused too, which keeps the name free of it.
bool GameOverView::textFieldWillInsert(TextField& field, std::string_view text) {
    layOutNameAfterEdit();
    const std::string name = field.text() + std::string(text);
    const auto kept = vmk::LeaderBoard::Entry::fitting(name);
    if (kept.size() == name.size()) return text != "\n";
    // No more than the leaderboard keeps.
    field.setText(std::string(kept));
    return false;
}

bool GameOverView::textFieldWillDelete(TextField& /*field*/) {
    layOutNameAfterEdit();
    return true;
}

// Sent at every closing, whether or not the name was edited.
void GameOverView::textFieldDidCloseKeyboard(TextField& /*field*/) { sendEvent(event::kNameChange); }

void GameOverView::layOutName() {
    const float room = kNameRoom * contentSize().height;
    // Worked out afresh from the unscaled height, so the field grows back when the name gets
    // shorter. In a view 1000 high the room is 150: a field of 300 is halved, while one of 100
    // keeps scale 1.
    nameField->setScale(std::min(1.0f, room / nameField->contentSize().height));
    // In the field's own coordinates, so the cursor and its gap shrink with the name.
    cursorSprite->setPosition(nameField->endOfText() + Vec2{kCursorGap, 0});
}

// The field reports an edit before making it. An action runs after that, and still before the frame is drawn.
void GameOverView::layOutNameAfterEdit() {
    // Runs beside the endless blinking on the same sprite; stopping the cursor's actions would
    // drop a pending layout as well.
    cursorSprite->run(call([this] { layOutName(); }));
}

/*
 * Builds the strip above the board, keeps its texts and contact slots up to date and passes taps
 * on the slots to the delegate. The constructor creates the children, and setContentSize scales
 * the two bars and then lays out what they hold in each bar's own unscaled coordinates. How a slot
 * looks depends on three things kept here: its contact, whether it is cooling down, and the money
 * shown last. A change of contact or the end of a cool-down does not touch the slot's opacity, so
 * setMoney has to follow for that to be right.
 */
#include "Game/GameHeader.h"

#include <cassert>

#include "Game/ContactList.h"
#include "Game/OperationCell.h"
#include "Game/Token.h"
#include "engine/draw/Sprite.h"
#include "services/Saturate.h"
#include "ui/LabelHeader.h"
#include "ui/Motions.h"
#include "ui/ThemeHelper.h"

using namespace engine;

namespace {

constexpr int kDimmed = 50;
/// Of the top bar's height: where its texts stand, and how far they keep from its ends.
constexpr float kTextLine = 0.45f;
constexpr float kTextInset = 0.35f;
/// The slots' tap zones, as fractions of the sub-header. They reach into the top bar, for thumbs that land high.
constexpr std::array kTapEdges{0.0f, 0.33f, 0.66f, 1.0f};
constexpr float kTapHeight = 1.5f;

// Turns away kNoSlot, which is -1, as well as anything past the last slot.
bool isSlot(int index) { return index >= 0 && index < GameHeader::kSlots; }

// For the label, which shows whole numbers. Whether a contact is affordable is decided in
// setMoney, from the cost as it stands.
int priceOf(const Contact& contact) { return saturatingCast(contact.getCost()); }

} // namespace

GameHeader* GameHeader::create(Delegate* delegate) {
    assert(delegate);
    auto* header = make<GameHeader>();
    // The height passed here is ignored.
    header->setContentSize({0.9f * visibleSize().width, 0});
    // The constructor leaves the delegate null, and a tap on a slot uses it unchecked.
    header->delegate = delegate;
    return header;
}

GameHeader::GameHeader() {
    setAnchor({0, 1});
    addTopBar();
    addSubHeader();
    setSelectionTo(kNoSlot);
    listen(Input::TouchAllAtOnce);
}

void GameHeader::addTopBar() {
    topBar = add(Sprite::create("assets/sprites/headerTop.png"));
    // Stands in until the first updateToken.
    upcomingToken = topBar->add(Token::create(3, TokenType::Stock));

    // Score and money keep the size of their font, to which every pulse returns.
    scoreLabel = addLabel("0", "mainColor", {0, 0.5f});
    moneyLabel = addLabel("0¶", "green", {1, 0.5f});
    infoLabel = addLabel("0¶", "red", {0.5f, 0.5f});
    infoLabel->scaleToHeight(0.3f * topBar->contentSize().height);
    infoLabel->setVisible(false);
}

LabelHeader* GameHeader::addLabel(const std::string& text, const std::string& themeKey, Vec2 anchor) {
    // Sized by the bar's own height. As a child of the bar, the label is scaled with it and needs
    // no new font when the width changes.
    auto* label = topBar->add(LabelHeader::create(text, 0.4f * topBar->contentSize().height));
    label->setColor(ThemeHelper::ThemeColor(themeKey));
    label->setAnchor(anchor);
    return label;
}

void GameHeader::addSubHeader() {
    subHeader = add(Sprite::create("assets/sprites/headerBottom.png"), 2);
    // Lies below the separators and cells, which are added at level 1.
    selectionSprite = subHeader->add(Sprite::create("assets/sprites/headerSelection.png"));
    selectionSprite->setOpacity(100);
    for (auto& separator : separators) {
        separator = subHeader->add(Sprite::create("assets/sprites/seperator.png"), 1);
        separator->setOpacity(100);
    }
    for (int slot = 0; slot < kSlots; ++slot) {
        contacts[slot] = ContactList::getInstance().getActiveContactForIndex(slot);
        cells[slot] = subHeader->add(OperationCell::create(contacts[slot]->getIconFile(), priceOf(*contacts[slot])), 1);
    }
}

void GameHeader::setContentSize(Size size) {
    // A fold still under way would end at a scale that belongs to the old width.
    subHeader->stopActions();
    topBar->scaleToWidth(size.width);
    subHeader->scaleToWidth(size.width);

    // Measured before a hidden sub-header is flattened, so the header's own size is the same
    // whether the slots are folded or not. With a height of 100, the top bar stands at 100 and the
    // sub-header reaches up to 108, overlapping it.
    const float subHeight = subHeader->boundingBox().height;
    topBar->place({0.5f, 0}, {size.width / 2, subHeight});
    subHeader->place({0.5f, 1}, {size.width / 2, 1.08f * subHeight});
    if (subHeaderHidden) subHeader->setScaleY(0);
    layOutTopBar();
    layOutSubHeader();

    const Rect bar = topBar->boundingBox();
    Node::setContentSize({bar.width, bar.height + subHeight});
}

void GameHeader::layOutTopBar() {
    const Size bar = topBar->contentSize();
    // A new size therefore also brings a centred score back to its corner.
    setScoreYAbsolutePosition(0);
    moneyLabel->setPosition({bar.width - kTextInset * bar.height, kTextLine * bar.height});
    infoLabel->setPosition(bar.at(0.5f, kTextLine));
    upcomingToken->setContentSize({0.65f * bar.height, 0.65f * bar.height});
    upcomingToken->setPosition(bar.centre());
}

void GameHeader::layOutSubHeader() {
    const Size strip = subHeader->contentSize();
    const Size slotSize{strip.width / kSlots, 0.6f * strip.height};
    for (int slot = 0; slot < kSlots; ++slot) {
        // 0, 0.5 and 1 serve both as anchor and as position, so the outer cells end flush with the
        // strip and the middle one is centred. The separators stand at thirds.
        const float across = static_cast<float>(slot) / (kSlots - 1);
        cells[slot]->setContentSize(slotSize);
        cells[slot]->place({across, 0}, strip.at(across, 0.2f));
    }
    for (std::size_t i = 0; i < separators.size(); ++i) {
        separators[i]->scaleToHeight(slotSize.height);
        separators[i]->place({0.5f, 0}, strip.at(static_cast<float>(i + 1) / kSlots, 0.2f));
    }
    selectionSprite->scaleToHeight(1.2f * slotSize.height);
}

// Goes by the flag, not by the animation: folding drops the sub-header's height at once, while
// during unfolding the height is still growing.
Size GameHeader::getRealContentSize() const {
    Size size = topBar->boundingBox().size();
    if (!subHeaderHidden) size.height += subHeader->boundingBox().height;
    return size;
}

void GameHeader::setScore(int score) {
    scoreLabel->setString(std::to_string(score));
    scoreLabel->run(pulse());
}

// The anchor changes along with the place: in the corner a longer score grows to the right, in the
// middle to both sides.
void GameHeader::setScoreYAbsolutePosition(int centred) {
    const Size bar = topBar->contentSize();
    if (centred != 0) {
        scoreLabel->place({0.5f, 0.5f}, bar.at(0.5f, kTextLine));
    } else {
        scoreLabel->place({0, 0.5f}, {kTextInset * bar.height, kTextLine * bar.height});
    }
}

Vec2 GameHeader::getScoreLabelPosition() const { return scoreLabel->worldBox().centre(); }

void GameHeader::setMoney(int amount) {
    moneyLabel->setString(std::to_string(amount) + "¶");
    // Has to come before the new amount is stored, because it compares the two.
    showMoneyChange(amount);
    money = amount;
    for (int slot = 0; slot < kSlots; ++slot) {
        if (coolingDown[slot]) continue;
        // Money equal to the cost is enough. A slot that is cooling down was passed over above and
        // stays dim.
        cells[slot]->setOpacity(static_cast<float>(money) < contacts[slot]->getCost() ? kDimmed : kOpaque);
    }
}

// From 50 to 80 the text turns green and pulses; from 50 to 20 it turns red and fades back to
// green; at -5 it stays red. A fall to exactly 0 changes no colour, and a loss during a running
// animation starts no second flash.
void GameHeader::showMoneyChange(int amount) {
    const Color green = ThemeHelper::ThemeColor("green");
    const Color red = ThemeHelper::ThemeColor("red");
    if (amount > money || amount < 0) {
        // The flash of an earlier loss would paint over the colour.
        moneyLabel->stopActions();
        // A pulse that was cut short may have left the label enlarged.
        moneyLabel->setScale(1);
        moneyLabel->setColor(amount < 0 ? red : green);
        if (amount > money) moneyLabel->run(pulse());
    } else if (amount > 0 && amount < money && !moneyLabel->hasActions()) {
        moneyLabel->setColor(red);
        moneyLabel->run(tintTo(1.5f, green));
    }
}

void GameHeader::setBankBalanceVisible(bool visible) { moneyLabel->setVisible(visible); }

void GameHeader::updateToken(TokenDefine define) {
    upcomingToken->stopActions();
    upcomingToken->run(pulse());
    upcomingToken->setValue(define.value);
    upcomingToken->setType(define.type);
}

void GameHeader::setUpcomingTokenVisible(bool visible) { upcomingToken->setVisible(visible); }

void GameHeader::setInfoLabelVisible(bool visible, const std::string& text) {
    infoLabel->setVisible(visible);
    setInfoLabelText(text);
}

void GameHeader::setInfoLabelText(const std::string& text) { infoLabel->setString(text); }

// The roster has to supply a contact for Contact::kNoID as well: its icon and cost are read here,
// and the tap handler recognises an empty slot by its ID.
void GameHeader::setContacts(const ContactIDs& ids) {
    for (int slot = 0; slot < kSlots; ++slot) {
        contacts[slot] = ContactList::getInstance().getContactForID(ids[slot]);
        cells[slot]->setEmpty(ids[slot] == Contact::kNoID);
        showContact(slot);
    }
}

void GameHeader::showContact(int index) {
    cells[index]->setContact(contacts[index]->getIconFile(), priceOf(*contacts[index]));
}

Contact* GameHeader::getContactForIndex(int index) const {
    assert(index >= 0 && index < 3);
    return contacts[index];
}

// While moves remain, the clock and their number take the place of icon and price, and the flag
// keeps setMoney from lighting the slot up. At 0 the contact is shown again.
void GameHeader::setCoolDownTimeForIndex(int moves, int index) {
    if (!isSlot(index)) return;
    coolingDown[index] = moves > 0;
    if (coolingDown[index]) {
        cells[index]->setOpacity(kDimmed);
        cells[index]->setContact("contactIcon_clock.png", moves);
    } else {
        showContact(index);
    }
}

void GameHeader::setSelectionTo(int slot) {
    // Stored whatever it is. A value that is neither a slot nor kNoSlot leaves the picture as it
    // was.
    selection = slot;
    if (slot == kNoSlot) selectionSprite->setVisible(false);
    if (!isSlot(slot)) return;
    selectionSprite->setVisible(true);
    // The middle of the slot: for slot 1, (1 + 0.5) / 3 is half the width.
    selectionSprite->setPosition(subHeader->contentSize().at((static_cast<float>(slot) + 0.5f) / kSlots, 0.5f));
}

void GameHeader::hideSubHeader() { foldSubHeader(true); }

void GameHeader::showSubHeader() { foldSubHeader(false); }

void GameHeader::foldSubHeader(bool hidden) {
    // Set before the animation starts, so taps stop counting at once.
    subHeaderHidden = hidden;
    subHeader->stopActions();
    // Folding changes only the vertical scale, so the horizontal one still tells how tall the open
    // strip has to be.
    subHeader->run(scaleTo(0.1f, subHeader->scaleX(), hidden ? 0 : subHeader->scaleX()));
}

void GameHeader::onTouchesEnded(Touch& touch) {
    // A swipe on the board or along the slots that ends on one calls no contact.
    if (subHeaderHidden || !touch.isTap()) return;
    const Size strip = subHeader->contentSize();
    // In the strip's own coordinates, to match its unscaled content size.
    const Vec2 point = subHeader->toLocal(touch.location);
    if (!Rect{0, 0, strip.width, kTapHeight * strip.height}.contains(point)) return;

    for (int slot = 0; slot < kSlots; ++slot) {
        // An empty slot has nothing to call.
        if (contacts[slot]->getID() == Contact::kNoID) continue;
        // On a strip 300 wide the zones are 0 to 99, 99 to 198 and 198 to 300. The edges
        // themselves belong to none, so a tap reports one slot at most. Dimmed slots are reported
        // too.
        if (point.x > kTapEdges[slot] * strip.width && point.x < kTapEdges[slot + 1] * strip.width) {
            delegate->GameHeaderDidTapItem(slot);
        }
    }
}

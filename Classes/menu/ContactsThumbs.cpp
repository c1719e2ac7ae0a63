/*
 * Lets the player fill the contact slots, using one set of rings for two views: an overview of the
 * slots and a grid of contacts in two packs. A tap on a slot opens the grid for it, and picks
 * there change only slotIds. The button or close passes slotIds to ContactList, saves them and
 * returns to the overview, which is drawn from ContactList again. Switching views moves, hides and
 * repaints the rings, so pending actions have to be stopped along the way.
 */
#include "menu/ContactsThumbs.h"

#include <algorithm>

#include "engine/draw/Sprite.h"
#include "engine/scene/Events.h"
#include "services/EventNames.h"
#include "services/Localization.h"
#include "services/Random.h"
#include "services/SoundManager.h"
#include "services/Sounds.h"
#include "ui/LabelHeader.h"
#include "ui/ThemeHelper.h"

using namespace engine;

namespace {

constexpr auto kDisc = "assets/menuUI/contactRing.png";
constexpr auto kOutline = "assets/menuUI/contactRingSelected.png";

/// The cells whose rings show the slots in the overview. The other rings hide behind them, four to a slot.
constexpr std::array kSlotCells{1, 4, 7};

constexpr float kOpenSeconds = 0.2f;
constexpr float kCloseSeconds = 0.1f;
constexpr float kLongestTapInches = 0.08f;

bool isInASlot(int id) {
    for (int slot = 0; slot < ContactList::kSlots; ++slot) {
        // Looks at the contacts held by ContactList, so a pick that is not yet committed does not
        // count.
        if (ContactList::getInstance().getActiveContactForIndex(slot)->getID() == id) return true;
    }
    return false;
}

/// After a moment of its own, the icon shrinks away and comes back as `picture`.
Action turnInto(Sprite* icon, const std::string& picture, float restScale) {
    // The delay lies between 0 and 0.19 seconds, so the icons of a pack do not turn in step. The
    // picture is swapped at scale 0, where the change cannot be seen.
    return sequence(delay(static_cast<float>(randomBelow(20)) / 100), scaleTo(0.1f, 0),
                    call([icon, picture] { icon->setPicture(picture); }), scaleTo(0.05f, 0.95f * restScale),
                    scaleTo(0.03f, restScale));
}

} // namespace

// --- The two views

void ContactsThumbs::switchToOverviewWithContacts(const Contact* first, const Contact* second, const Contact* third,
                                                  bool animated) {
    viewState = ViewState::Overview;
    sendEvent(event::kUnlockPage);
    if (animated) sendEvent(event::kUnlockContactPage);
    setSelectionVisible(false);

    const float seconds = animated ? kCloseSeconds : 0;
    for (int cell = 0; cell < kCells; ++cell) {
        // A picture change still under way would otherwise reach its call later and replace the
        // contact's picture that is set further down.
        settleIcon(cell);
        setStateOfCircle(cell, CellState::Normal);
        if (std::ranges::count(kSlotCells, cell) > 0) continue;

        rings[cell]->setLocalZ(1);
        // Integer division sends each run of kCells / kSlots neighbouring cells to the same slot.
        moveRing(cell, overviewPositions[cell / (kCells / kSlots)], seconds);
        if (animated) {
            // Must follow moveRing, which stops the ring's actions and would drop this one too.
            // The delay equals the time of the move, so the ring vanishes on arrival.
            rings[cell]->run(sequence(delay(seconds), vanish()));
        } else {
            rings[cell]->setVisible(false);
        }
    }

    const std::array chosen{first, second, third};
    for (int slot = 0; slot < kSlots; ++slot) {
        const int cell = kSlotCells[slot];
        icons[cell]->setPicture(chosen[slot]->getIconFile());
        // Above the other rings, which were put at 1 and slide in behind.
        rings[cell]->setLocalZ(10);
        moveRing(cell, overviewPositions[slot], seconds);
    }
}

void ContactsThumbs::showActiveContacts(bool animated) {
    auto& roster = ContactList::getInstance();
    switchToOverviewWithContacts(roster.getActiveContactForIndex(0), roster.getActiveContactForIndex(1),
                                 roster.getActiveContactForIndex(2), animated);
}

void ContactsThumbs::switchToSelectionWithContact(const Contact* contact, bool animated) {
    viewState = ViewState::Selection;
    sendEvent(event::kLockPage);
    sendEvent(event::kLockContactPage);
    // Has to come before selectIndex, which hides the price again if the contact is locked.
    setSelectionVisible(true);

    const int id = contact->getID();
    // The ID doubles as a position that runs through both packs: kCells + 2 is cell 2 of pack 1.
    // An ID outside that range opens the grid at its first cell.
    const int position = id >= 0 && id < kPacks * kCells ? id : 0;
    // Before selectIndex, because changing the pack clears the selection and repaints every cell.
    setSelectedPack(position / kCells);
    selectIndex(position % kCells);

    for (int cell = 0; cell < kCells; ++cell) {
        rings[cell]->setVisible(true);
        // Stopping the old actions inside moveRing also drops a vanish that is still waiting from
        // the last return to the overview and would hide the ring again.
        moveRing(cell, cellPositions[cell], animated ? kOpenSeconds : 0);
    }
}

void ContactsThumbs::setSelectionVisible(bool visible) {
    for (Node* part : std::initializer_list<Node*>{descriptionLabel, nameLabel, priceLabel, doneButton, tabBar}) {
        part->setVisible(visible);
    }
}

void ContactsThumbs::moveRing(int cell, Vec2 position, float seconds) {
    rings[cell]->stopActions();
    if (seconds > 0) {
        rings[cell]->run(moveTo(seconds, position));
    } else {
        rings[cell]->setPosition(position);
    }
}

/// A change of picture that is cut short must neither happen later nor leave the icon shrunk.
void ContactsThumbs::settleIcon(int cell) {
    icons[cell]->stopActions();
    icons[cell]->setScale(iconScale);
}

// --- The grid

void ContactsThumbs::setSelectedPack(int pack) {
    selectedPack = pack;
    // Cleared without deselectIndex: the old index would now point to a contact of the new pack,
    // and the loop repaints all cells anyway.
    selectedIndex = -1;
    for (int cell = 0; cell < kCells; ++cell) {
        const CellState state = restingStateOf(cell);
        settleIcon(cell);
        setStateOfCircle(cell, state);
        // A taken cell is left out, as its new icon would replace the blocked picture that
        // setStateOfCircle has just set.
        if (state != CellState::Taken) icons[cell]->run(turnInto(icons[cell], iconFiles[positionOf(cell)], iconScale));
    }
    updateTabBar();
}

void ContactsThumbs::updateTabBar() {
    // The picture is filled on its left half, and the caption on that half takes the colour of the ground.
    const bool isFirst = selectedPack == 0;
    tabBarSprite->setFlippedX(!isFirst);
    firstTabLabel->setColor(ThemeHelper::ThemeColor(isFirst ? "mainColor" : "white"));
    secondTabLabel->setColor(ThemeHelper::ThemeColor(isFirst ? "white" : "mainColor"));

    // Two quick taps would otherwise leave two pulses changing the same scale.
    tabBar->stopActions();
    tabBar->run(sequence(scaleTo(0.1f, 1.05f * tabBarScale), scaleTo(0.05f, 0.975f * tabBarScale),
                         scaleTo(0.025f, tabBarScale)));
}

ContactsThumbs::CellState ContactsThumbs::restingStateOf(int cell) const {
    const Contact& contact = *contacts[positionOf(cell)];
    if (contact.getID() == Contact::kNoID) return CellState::Placeholder;
    // The contact being replaced is exempt, so the player can pick it again for its own slot. A
    // contact in another slot counts as taken before its lock is looked at.
    if (contact.getID() != replacedId && isInASlot(contact.getID())) return CellState::Taken;
    return contact.isUnlocked() ? CellState::Normal : CellState::Locked;
}

void ContactsThumbs::setStateOfCircle(int cell, CellState state) {
    const bool isTaken = state == CellState::Taken;
    rings[cell]->setPicture(isTaken ? kOutline : kDisc);
    icons[cell]->setColor(ThemeHelper::ThemeColor(isTaken ? "main" : "mainColor"));
    // Normal and locked cells keep whatever picture the icon has; only ring, tint and opacity are
    // set for them.
    icons[cell]->setOpacity(state == CellState::Locked ? 50 : kOpaque);
    if (isTaken) icons[cell]->setPicture("contactIcon_blocked.png");
    if (state == CellState::Placeholder) icons[cell]->setPicture("contactIcon_placeholder.png");
}

void ContactsThumbs::selectIndex(int cell) {
    // Returns the former cell to its resting look first; after a change of pack there is none, and
    // the index is -1.
    if (selectedIndex >= 0) deselectIndex(selectedIndex);
    selectedIndex = std::max(cell, 0);

    const int position = positionOf(selectedIndex);
    const bool isUnlocked = contacts[position]->isUnlocked();
    priceLabel->setVisible(isUnlocked);
    if (isUnlocked) {
        descriptionLabel->setString(descriptionTexts[position]);
        setNameAndPrice(nameTexts[position], priceTexts[position]);
    } else {
        descriptionLabel->setString(unlockTexts[position]);
        setNameAndPrice(Localization::get("Blocked"), "");
    }

    // Gives even a locked contact full opacity while it is selected. The outline and colour come
    // afterwards, since this call resets both.
    setStateOfCircle(selectedIndex, CellState::Normal);
    rings[selectedIndex]->setPicture(kOutline);
    icons[selectedIndex]->setColor(ThemeHelper::ThemeColor("main"));
}

void ContactsThumbs::deselectIndex(int cell) {
    selectedIndex = -1;
    setStateOfCircle(cell, restingStateOf(cell));
}

// --- The player's choice

void ContactsThumbs::onTouchesEnded(Touch& touch) {
    // A touch that has strayed further is no tap: at 300 dots per inch the limit is 24.
    if (touch.reach > kLongestTapInches * dotsPerInch()) return;

    const Vec2 place = toLocal(touch.location);
    if (viewState == ViewState::Overview) {
        if (const auto slot = ringAt(overviewPositions, place)) editSlot(*slot);
    } else if (const auto cell = ringAt(cellPositions, place)) {
        pick(*cell);
    } else if (tabBar->boundingBox().contains(place)) {
        SoundManager::getInstance().playSound(sound::kPop);
        // Toggles between the packs 0 and 1.
        setSelectedPack(1 - selectedPack);
    }
}

std::optional<int> ContactsThumbs::ringAt(std::span<const Vec2> centres, Vec2 place) const {
    const auto nearest =
        std::ranges::min_element(centres, {}, [place](Vec2 centre) { return distance(centre, place); });
    // A ring 80 wide answers up to 60 from its centre, so also slightly outside its edge. The
    // nearest centre is dereferenced, so the span must not be empty. The first ring's width stands
    // for all of them.
    if (distance(*nearest, place) >= 0.75f * rings[0]->boundingBox().width) return std::nullopt;
    return static_cast<int>(nearest - centres.begin());
}

void ContactsThumbs::editSlot(int slot) {
    editedSlot = slot;
    // Set before the grid opens, because restingStateOf compares with it while the cells are
    // painted.
    replacedId = slotIds[slot];
    switchToSelectionWithContact(ContactList::getInstance().getContactForID(replacedId), true);
}

void ContactsThumbs::pick(int cell) {
    const CellState state = restingStateOf(cell);
    if (state == CellState::Taken || state == CellState::Placeholder) return;

    SoundManager::getInstance().playSound(sound::kDial, sound::semitones(randomBelow(4)), 0, 0.3f);
    selectIndex(cell);
    // A locked contact can be selected to read how it is unlocked, but it never enters a slot.
    if (state == CellState::Normal && editedSlot >= 0) slotIds[editedSlot] = contacts[positionOf(cell)]->getID();
}

void ContactsThumbs::didTapButton(UIButton* /*button*/) {
    if (viewState != ViewState::Selection) return;
    // Must come first, as showActiveContacts reads the slots back from ContactList.
    commit();
    showActiveContacts(true);
}

void ContactsThumbs::close() {
    commit();
    showActiveContacts(false);
    // Sent here because the switch to the overview sends it only when animated.
    sendEvent(event::kUnlockContactPage);
}

void ContactsThumbs::commit() const {
    auto& roster = ContactList::getInstance();
    // All slots are handed over before the single save.
    for (int slot = 0; slot < kSlots; ++slot) roster.setActiveContactForIndex(slotIds[slot], slot);
    roster.saveSelection();
}

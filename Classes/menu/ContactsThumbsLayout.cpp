// Building the contact selection, and fitting it to the screen.

#include <algorithm>

#include "engine/draw/Sprite.h"
#include "menu/ContactsThumbs.h"
#include "services/Localization.h"
#include "ui/LabelHeader.h"
#include "ui/ThemeHelper.h"

using namespace engine;

namespace {

// layOutGrid turns a column number into an offset by subtracting 1, so 0, 1 and 2 become -1, 0 and
// 1. That centres the grid on x = 0 only for three columns.
constexpr int kColumns = 3;

} // namespace

// The order matters: initInfo fills iconFiles, from which addRings then creates the icons. All
// children exist by the end, as setContentSize uses them without a null check. Each slot's active
// contact is dereferenced at once, so the roster must have one for every slot.
ContactsThumbs::ContactsThumbs() {
    for (int slot = 0; slot < kSlots; ++slot) {
        slotIds[slot] = ContactList::getInstance().getActiveContactForIndex(slot)->getID();
    }
    initInfo();
    addLabels();
    addDoneButton();
    addTabBar();
    addRings();
    showActiveContacts(false);
}

void ContactsThumbs::addLabels() {
    priceLabel = add(LabelHeader::create("100¶", 40));
    priceLabel->setColor(ThemeHelper::ThemeColor("redInk"));
    nameLabel = add(LabelHeader::create("", 40));

    descriptionLabel = add(LabelHeader::create("", 40));
    descriptionLabel->setOpacity(200);
    descriptionLabel->setLineHeight(45);
    descriptionLabel->setAlignment(Align::Centre);
}

void ContactsThumbs::addDoneButton() {
    doneButton = add(UIButton::create("assets/menuUI/buttonShort.png", ""));
    doneButton->setText(Localization::get("DONE"));
    doneButton->setCascadeOpacity(true);
    doneButton->setOpacity(150);
    doneButton->setBackgroundColor(ThemeHelper::ThemeColor("white"), true);
    doneButton->setDelegate(this);
}

void ContactsThumbs::addTabBar() {
    tabBar = add(make<Node>());
    tabBarSprite = tabBar->add(Sprite::create("assets/menuUI/tabBar.png"));
    // With its lower left corner on the bar's origin, the sprite covers the node exactly, so the
    // fractions that place the tab labels hold for the picture too.
    tabBarSprite->setAnchor({0, 0});
    tabBarSprite->setColor(ThemeHelper::ThemeColor("white"));

    const Size size = tabBarSprite->contentSize();
    tabBar->setContentSize(size);
    firstTabLabel = tabBar->add(LabelHeader::create(Localization::get("DEFAULT"), 0.4f * size.height));
    firstTabLabel->setPosition(size.at(0.25f, 0.45f));
    secondTabLabel = tabBar->add(LabelHeader::create("ZOZEV", 0.4f * size.height));
    secondTabLabel->setPosition(size.at(0.75f, 0.45f));
}

void ContactsThumbs::addRings() {
    for (int cell = 0; cell < kCells; ++cell) {
        rings[cell] = add(Sprite::create("assets/menuUI/contactRing.png"));
        rings[cell]->setCascadeOpacity(true);
        rings[cell]->setColor(ThemeHelper::ThemeColor("main"));
        // The icon is a child of its ring, so it moves and scales with it. The first kCells
        // entries of iconFiles are those of pack 0.
        icons[cell] = rings[cell]->add(Sprite::create(iconFiles[cell]));
        icons[cell]->setPosition(rings[cell]->contentSize().centre());
    }
}

// The tab bar and the button come first, since the grid gets a share of the height left between
// them and the labels go into the gap between grid and tab bar. Finally the current view is shown
// again without animation, because the cell and slot positions have changed.
void ContactsThumbs::setContentSize(Size size) {
    Node::setContentSize(size);

    tabBar->scaleToWidth(0.7f * size.width);
    tabBar->place({0.5f, 1}, {0, size.height - tabBar->boundingBox().height / 2});
    tabBarScale = tabBar->scaleX();
    doneButton->setWidth(0.85f * size.width);
    doneButton->place({0.5f, 0}, {0, doneButton->boundingBox().height / 2});

    const float ceiling = tabBar->boundingBox().y;
    const float gridTop = layOutGrid(ceiling - doneButton->boundingBox().top());
    layOutLabels(gridTop + 0.6f * (ceiling - gridTop));

    if (viewState == ViewState::Overview) {
        showActiveContacts(false);
    } else {
        // With no cell selected the index is -1, which in pack 0 would point before the start of
        // contacts. The first cell of the pack stands in for it.
        switchToSelectionWithContact(contacts[positionOf(std::max(selectedIndex, 0))], false);
    }
}

float ContactsThumbs::layOutGrid(float freeHeight) {
    const Size size = contentSize();
    const Size ring = rings[0]->contentSize();
    const float gridHeight = 0.65f * freeHeight;
    const bool isNarrow = 4.5f * gridHeight / 6.5f > size.width / 2;
    const float unit = isNarrow ? size.width / 5.5f : gridHeight / 6.5f;
    const float ringScale = isNarrow ? size.width / 4 / ring.width : gridHeight / 5 / ring.height;
    // Measured against the unscaled ring, because the icon inherits the ring's scale. The first
    // icon's height sets the scale for all of them.
    iconScale = 0.35f * ring.height / icons[0]->contentSize().height;

    const float pitch = 1.5f * unit;
    const float gridTop = 0.2f * size.height + 6.5f * unit;
    for (int cell = 0; cell < kCells; ++cell) {
        // The first row lies one pitch below gridTop. Cell 5 gives the steps (1, -2), so a pitch
        // of 150 puts it at x = 150, 300 below gridTop.
        const Vec2 steps{cell % kColumns - 1, -1 - cell / kColumns};
        cellPositions[cell] = Vec2{0, gridTop} + pitch * steps;
        rings[cell]->setScale(ringScale);
        icons[cell]->setScale(iconScale);
    }
    for (int slot = 0; slot < kSlots; ++slot) {
        overviewPositions[slot] = {0, 0.45f * size.height + 2 * unit * static_cast<float>(1 - slot)};
    }
    return gridTop;
}

void ContactsThumbs::layOutLabels(float y) {
    // Dividing by the label's own height makes the factors below shares of the screen height,
    // whatever the font size. The price label is the only one of the three created with text to
    // measure.
    const float lineScale = visibleSize().height / priceLabel->contentSize().height;
    for (auto* label : {nameLabel, priceLabel}) {
        label->setScale(0.035f * lineScale);
        label->place({0.5f, 1}, {0, y});
    }
    descriptionLabel->setScale(0.02f * lineScale);
    descriptionLabel->place({0.5f, 1}, {0, y - 1.2f * nameLabel->boundingBox().height});
    // The wrap width is in the label's unscaled units, so it has to follow setScale. For a content
    // width of 1000 and a scale of 0.5 it is 1600, which shows as 800.
    descriptionLabel->setWrapWidth(0.8f * contentSize().width / descriptionLabel->scaleX());
}

void ContactsThumbs::setNameAndPrice(const std::string& name, const std::string& price) {
    nameLabel->setString(name);
    priceLabel->setString(price);

    // Both strings must be set before the widths are read; y stays as layOutLabels left it. A name
    // 200 wide and a price 100 wide get their centres at -50 and 110, so they span -150 to 50 and
    // 60 to 160, with a gap of a tenth of the price's width.
    const float y = nameLabel->position().y;
    const float priceWidth = priceLabel->boundingBox().width;
    nameLabel->setPosition({-priceWidth / 2, y});
    priceLabel->setPosition({nameLabel->boundingBox().width / 2 + 0.1f * priceWidth, y});
}

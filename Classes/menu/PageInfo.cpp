/*
 * Builds a column of captions, link tiles and a credits label, and answers taps on them. Most
 * parts take their height from what was placed before them, so the order of calls in the
 * constructor is also the order on the page. A tile carries its Link as a tag, from which
 * didTapButton picks the account or store page to open. Other taps arrive in onTap, which leads
 * back or opens the credits; this page is also the delegate that closes them.
 */
#include "menu/PageInfo.h"

#include "engine/draw/Sprite.h"
#include "menu/StorePage.h"
#include "services/Localization.h"
#include "ui/LabelHeader.h"
#include "ui/MessageOverlay.h"
#include "ui/OverlayManager.h"
#include "ui/ThemeHelper.h"
#include "ui/TileButton.h"

using namespace engine;

namespace {

constexpr auto kProductInformation =
    "Product information:\n\nThis product might not work correctly outside the solar system.\n\n"
    "This product is made of 100% biodegradable data.\n\n\n";

// The label belongs to no node yet; the caller has to add it.
LabelHeader* createLabel(const std::string& text) {
    auto* label = LabelHeader::create(text, 0.03f * visibleSize().height);
    label->setColor(ThemeHelper::ThemeColor("subHeader"));
    return label;
}

} // namespace

PageInfo::PageInfo() : TitledPage(Localization::get("Info")) {
    const auto upper = ThemeHelper::UppercaseString;
    createdByLabel = addLabel(upper(Localization::get("Created by Velmora")), header->position().y);
    // Labels hang from their top edge, so 1.2 heights down leaves a gap of a fifth of the label
    // above: 6 for one that is 30 high.
    otherGamesLabel = addFaintLabel(upper(Localization::get("Other Games")),
                                    createdByLabel->position().y - 1.2f * createdByLabel->boundingBox().height);
    arrow = addCornerArrow(true);
    // Arranging the row reads the position of otherGamesLabel, which must therefore exist by now.
    // The same holds for followLabel and the social tiles.
    addOtherGameSprite("orbiskIcon.png", Link::Orbisk, {48, 177, 142});
    addOtherGameSprite("calvaneIcon.png", Link::Calvane, {53, 28, 31});

    followLabel = addFaintLabel(upper(Localization::get("Don't follow Velmora!")), getMinY());
    addSocialSprite("twitterIcon.png", Link::Twitter, {12, 171, 210});
    addSocialSprite("facebookIcon.png", Link::Facebook, {7, 37, 137});

    addCreditsLabel();
    centreColumn();
}

LabelHeader* PageInfo::addLabel(const std::string& text, float y) {
    auto* label = column->add(createLabel(text));
    label->place({0.5f, 1}, {visibleSize().width / 2, y});
    return label;
}

LabelHeader* PageInfo::addFaintLabel(const std::string& text, float y) {
    auto* label = addLabel(text, y);
    label->setOpacity(150);
    label->setScale(0.75f);
    return label;
}

void PageInfo::addCreditsLabel() {
    creditsLabel = addFaintLabel("Credits", getMinY());
    // Passes the label's faint opacity on to the underline, its child.
    creditsLabel->setCascadeOpacity(true);

    // The unscaled width is right here, because the underline inherits the label's scale.
    // Stretching it to 102% of that width makes the number of underscores irrelevant.
    const float width = creditsLabel->contentSize().width;
    auto* underline = creditsLabel->add(createLabel("_______"));
    underline->place({0.5f, 0}, {width / 2, 0});
    underline->stretchTo({1.02f * width, underline->contentSize().height});
}

void PageInfo::addOtherGameSprite(const std::string& frame, Link tag, Color color) {
    otherGameTiles.push_back(addTile(frame, tag, color));
    // Every new tile shifts the earlier ones, so the whole row is arranged again.
    arrangeRow(otherGameTiles, *otherGamesLabel);
}

void PageInfo::addSocialSprite(const std::string& frame, Link tag, Color color) {
    socialTiles.push_back(addTile(frame, tag, color));
    arrangeRow(socialTiles, *followLabel);
}

TileButton* PageInfo::addTile(const std::string& frame, Link tag, Color color) {
    auto* tile = column->add(TileButton::create(frame, "twitterIconShadow.png"));
    tile->setTag(static_cast<int>(tag));
    tile->setWidth(2 * margin());
    tile->setBackgroundColor(color, false);
    tile->setDelegate(this);
    return tile;
}

void PageInfo::arrangeRow(const std::vector<TileButton*>& row, const LabelHeader& caption) {
    // The row needs at least one tile, as front() is read unchecked. With a margin of 50 a tile is
    // 100 wide and the step 140; on a view 1000 wide, one tile goes to x = 500 and two go to 430
    // and 570.
    const float step = row.front()->boundingBox().width + 0.8f * margin();
    Vec2 position{visibleSize().width / 2 - step * static_cast<float>(row.size() - 1) / 2,
                  caption.position().y - 0.6f * caption.boundingBox().height};
    for (auto* tile : row) {
        // A tile's icon is centred on its lower left corner.
        tile->place({0, 1}, position);
        position.x += step;
    }
}

void PageInfo::didTapButton(UIButton* button) {
    const auto& config = vmk::Config::getInstance();
    // Relies on addTile, which makes this page the delegate and stores the Link as the tag.
    switch (static_cast<Link>(button->getTag())) {
        case Link::Twitter:
            vmk::Links::openTwitterAccount(config.getValueForKey("twitterName"), config.getValueForKey("twitterID"));
            break;
        case Link::Facebook: vmk::Links::openFacebookPage(config.getValueForKey("facebookPageID")); break;
        case Link::Orbisk: openStorePage("orbiskID"); break;
        case Link::Calvane: openStorePage("calvaneID"); break;
    }
}

void PageInfo::onTap(Touch& touch) {
    // The credits label is a child of the column, so its bounding box is in the column's space and
    // the touch has to be converted to it.
    const Vec2 place = column->toLocal(touch.location);
    if (isNear(*arrow, place)) {
        sendAction(pageAction::kBack);
    } else if (creditsLabel->boundingBox().contains(place)) {
        showCredits();
    }
}

void PageInfo::showCredits() {
    const std::string version = "Pennyfold v" + vmk::Config::getInstance().getVersionString();
    Message message("Credits", version + "\n\n" + kProductInformation + "\n\n" + Localization::get("CREDITS_BLOCK"));
    message.setOptions({"Dismiss"});
    message.setTextScale(0.5f);
    // Passing this page along brings the overlay's callbacks to the two methods below.
    MessageOverlay::present(message, this, OverlayTag::Notice);
}

// Removes the overlay at the front and ignores the argument, so it counts on the credits being the
// front one.
void PageInfo::overlayViewShouldDismiss(OverlayView* /*overlay*/) { OverlayManager::getInstance().popFront(); }

// The message has a single option, so any event means that it should close, and neither its name
// nor its value is looked at.
void PageInfo::overlayViewEvent(OverlayView* overlay, const std::string& /*event*/, int /*value*/, void* /*data*/) {
    overlayViewShouldDismiss(overlay);
}

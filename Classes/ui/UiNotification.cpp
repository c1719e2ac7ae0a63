/*
 * Lays out one banner: a tinted strip, a thin line along its bottom edge, an optional picture at
 * the left and two lines of text. Everything is placed in the constructor as a share of the given
 * size, and only the two strip colours can be changed through the setters here.
 */
#include "ui/UiNotification.h"

#include "engine/core/Files.h"
#include "engine/draw/Sprite.h"
#include "ui/LabelHeader.h"
#include "ui/Notification.h"
#include "ui/ThemeHelper.h"

using namespace engine;

namespace {

// The shares of the banner's width that a line may take: clear of the icon, and clear of the edges.
constexpr float kMiddleRoom = 0.6f;
constexpr float kFullRoom = 0.94f;

Font textFont() { return Font::system(LabelHeader::kSystemFont, 25); }

} // namespace

UiNotification* UiNotification::create(const Notification& notification, Size size) {
    return make<UiNotification>(notification, size);
}

// Asks for the same font and size that the constructor uses for the text, and drops the result.
void UiNotification::preloadFont() { textFont(); }

UiNotification::UiNotification(const Notification& notification, Size size) {
    // These colours hold until the setters replace them, as UINotificationManager does straight
    // after creation.
    background = addStrip(size, {72, 29, 42});
    line = addStrip({size.width, 1}, {120, 53, 68});

    // Without the file there is no picture, and the text may then use 0.94 of the width instead of
    // 0.6.
    if (files::exists(files::assetPath(notification.image))) {
        image = add(Sprite::create(notification.image));
        image->scaleToHeight(0.8f * size.height);
        // The right edge stands at 0.19 of the width, just clear of the centred middle room, which
        // spans 0.2 to 0.8.
        image->place({1, 0.5f}, size.at(0.19f, 0.5f));
    }

    const float titleHeight = 0.48f * size.height;
    titleLabel = add(LabelHeader::create(ThemeHelper::UppercaseString(notification.title), titleHeight));
    titleLabel->scaleToHeight(titleHeight);
    titleLabel->shrinkToWidth(kMiddleRoom * size.width);
    // In a banner 100 high the title runs from 5 to 53 and the text above it from 61 to 82.
    titleLabel->place({0.5f, 0}, size.at(0.5f, 0.05f));

    textLabel = add(make<Label>(textFont(), notification.text));
    textLabel->scaleToHeight(0.21f * size.height);
    textLabel->shrinkToWidth((image ? kMiddleRoom : kFullRoom) * size.width);
    textLabel->setColor(ThemeHelper::ThemeColor("main"));
    textLabel->setOpacity(230);
    textLabel->place({0.5f, 0}, size.at(0.5f, 0.61f));
}

void UiNotification::setBackgroundColor(Color color) { background->setColor(color); }

void UiNotification::setLineColor(Color color) { line->setColor(color); }

// One white picture serves for both strips, since it can be stretched to any size and takes on the
// tint.
Sprite* UiNotification::addStrip(Size size, Color color) {
    auto* strip = add(Sprite::create("white2x2.png"));
    strip->setAnchor({0, 0});
    strip->stretchTo(size);
    strip->setColor(color);
    return strip;
}

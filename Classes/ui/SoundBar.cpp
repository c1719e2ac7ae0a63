/*
 * Shows a level by cutting one cell out of a sheet, and sizes the bars to the node's width above a
 * caption.
 */
#include "ui/SoundBar.h"

#include "engine/draw/Sprite.h"
#include "ui/LabelHeader.h"

using namespace engine;

namespace {

/// The sheet has one cell for each level, in a row.
constexpr Size kCell{83, 66};

} // namespace

SoundBar::SoundBar(const std::string& caption)
    : barSprite(add(Sprite::create("assets/menuUI/soundBars.png"))),
      captionLabel(add(LabelHeader::create(caption, visibleSize().height / 40))) {
    barSprite->setAnchor({0.5f, 0});
    captionLabel->setAnchor({0.5f, 0});
    // Applies the level's initial value, 2, so that one cell shows from the start.
    setLevel(level);
}

void SoundBar::setLevel(int newLevel) {
    level = newLevel;
    // Level 3 starts at x = 249. The level is not clamped, so callers must keep it from 0 to 4.
    barSprite->setTextureRect({static_cast<float>(level) * kCell.width, 0, kCell.width, kCell.height});
}

void SoundBar::setContentSize(Size size) {
    Node::setContentSize(size);
    captionLabel->setPosition(size.at(0.5f, 0));
    barSprite->scaleToWidth(size.width);
    barSprite->setPosition({size.width / 2, 1.85f * captionLabel->boundingBox().height});
}

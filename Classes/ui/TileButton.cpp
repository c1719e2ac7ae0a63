/*
 * Adapts the push button to a square shape with a tile wider than its icon.
 */
#include "ui/TileButton.h"

#include "engine/draw/Sprite.h"

using namespace engine;

namespace {

/// How much wider the tile is than the icon.
constexpr float kTileScale = 2.3f;

} // namespace

TileButton* TileButton::create(const std::string& frame, const std::string& backgroundFrame) {
    return make<TileButton>(frame, backgroundFrame);
}

TileButton::TileButton(const std::string& frame, const std::string& backgroundFrame)
    : UIButton(frame, backgroundFrame) {
    setCascadeOpacity(true);
}

void TileButton::setWidth(float newWidth) {
    UIButton::setWidth(newWidth);
    setContentSize({newWidth, newWidth});
    // The base call has just scaled the tile to the plain width, so this must follow it: 100 gives
    // a tile of 230.
    if (background) background->scaleToWidth(kTileScale * newWidth);
}

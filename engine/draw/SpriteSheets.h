#pragma once

#include <string>

#include "engine/core/Geometry.h"

namespace engine {

/// A part of a picture, in pixels from its top left.
struct SpriteFrame {
    std::string picture;
    Rect rect;
};

/// The frames of all loaded sheets, by name.
class SpriteSheets {
public:
    /// Adds the frames of a plist sheet. A damaged sheet is logged and adds none. Its picture is loaded when
    /// a sprite first shows one of them, or by `preloadPictures`.
    static void load(const std::string& asset);
    /// Loads the pictures of every sheet, and keeps them loaded.
    static void preloadPictures();
    /// Null when no sheet has the frame.
    static const SpriteFrame* find(const std::string& name);
};

} // namespace engine

#pragma once

#include <string>

#include "engine/draw/Texture.h"

namespace engine {

/// A part of a texture, in pixels from its top left.
struct SpriteFrame {
    Ref<Texture> texture;
    Rect rect;
};

/// The frames of all loaded sheets, by name.
class SpriteSheets {
public:
    /// Adds the frames of a plist sheet. A damaged sheet is logged and adds none.
    static void load(const std::string& asset);
    /// Null when no sheet has the frame.
    static const SpriteFrame* find(const std::string& name);
};

} // namespace engine

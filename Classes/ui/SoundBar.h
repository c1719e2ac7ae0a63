#pragma once

#include <string>

#include "engine/scene/Node.h"

namespace engine {
class Sprite;
}
class LabelHeader;

/// Shows a volume from 0 to 4 as bars above a caption.
class SoundBar : public engine::Node {
public:
    explicit SoundBar(const std::string& caption);

    void setLevel(int newLevel);
    int getLevel() const { return level; }
    /// The bars take the whole width.
    void setContentSize(engine::Size size) override;

private:
    engine::Sprite* barSprite = nullptr;
    LabelHeader* captionLabel = nullptr;
    int level = 2;
};

#pragma once

#include <string>

#include "engine/draw/Label.h"

class LabelHeader;

/// A label in the display font, with a copy of its text behind it as a shadow.
class LabelHeaderShadowed : public engine::Label {
public:
    static LabelHeaderShadowed* create(const std::string& text, float size);

    LabelHeaderShadowed(const std::string& text, float size);

    void setString(const std::string& text) override;
    /// From 0 to 255.
    void setShadowOpacity(float opacity);
    void setShadowColor(engine::Color color);

private:
    void placeShadow();

    LabelHeader* shadow = nullptr;
};

#pragma once

#include <string>

#include "ui/UIButton.h"

/// A square button: an icon on a larger tile, both centred on the button's origin. It has no caption.
class TileButton : public UIButton {
public:
    static TileButton* create(const std::string& frame, const std::string& backgroundFrame);

    TileButton(const std::string& frame, const std::string& backgroundFrame);

    void setWidth(float newWidth) override;
};

#pragma once

#include <string>

#include "engine/draw/Label.h"

/// The text label of the game: in the game's font, and at first in the theme colour "main".
class LabelHeader : public engine::Label {
public:
    static constexpr auto kGameFont = "assets/fonts/coresansCustom.ttf";
    static constexpr auto kDisplayFont = "assets/fonts/norwester.otf";
    static constexpr auto kSystemFont = "Helvetica";

    /// The font file of every label created from now on.
    static std::string fontSource;

    /// The display font has no Russian or Chinese, so there the system font stands in for it, unless `keepTTF` is set.
    static LabelHeader* create(const std::string& text, float size, bool keepTTF = false);

    LabelHeader(const engine::Font& font, const std::string& text);
};

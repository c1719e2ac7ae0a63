#pragma once

#include <array>
#include <string>

#include "engine/scene/Node.h"

class LabelHeader;
namespace engine {
class Sprite;
}

/// A result, with the company level that its score has reached. The card is centred on the node's position.
class ScoreCard : public engine::Node {
public:
    /// The score at which each company level begins, and that at which the last one ends.
    static constexpr std::array NAME_SCORES{0, 100, 150, 300, 400, 500, 700, 1000, 1250, 1500, 2000, 2500, 3000, 10000};

    ScoreCard();

    /// `caption` stands in for the level's title when the score lies outside all levels.
    void setInfo(const std::string& caption, int score, int marketValue);
    void setContentSize(engine::Size size) override;
    /// Dark on amber, for a dark ground.
    void setBrightColor();

private:
    LabelHeader* addLabel(const std::string& text, float size, engine::Vec2 anchor, int opacity);
    void setColors(engine::Color card, engine::Color ink);

    engine::Sprite* cardSprite = nullptr;
    LabelHeader* scoreLabel = nullptr;
    LabelHeader* marketValueLabel = nullptr;
    LabelHeader* levelLabel = nullptr;
    LabelHeader* nextLabel = nullptr;
};

/*
 * Scales three bar sprites up and down between two heights in endless loops. Setting the size
 * stretches the sprites first and starts the loops afterwards, because each loop takes the height
 * it finds as the full one.
 */
#include "menu/StatisticBars.h"

#include "services/Random.h"

using namespace engine;

namespace {

/// A move to a share of the full height.
struct Stroke {
    float seconds;
    float level;
};

struct Motion {
    bool startsFull;
    Stroke down;
    Stroke up;
};

/// From left to right.
constexpr std::array<Motion, 3> kMotions{{
    {false, {4, 0.5f}, {5, 1}},
    {true, {6, 0.7f}, {5, 1}},
    {false, {5, 0.3f}, {5, 0.8f}},
}};

/// `bar` must stand at its full height.
void breathe(Sprite& bar, const Motion& motion) {
    // Read before the start height is changed below, or every share would be one of the reduced
    // height.
    const Vec2 full{bar.scaleX(), bar.scaleY()};
    const auto play = [full](Stroke stroke) { return scaleTo(stroke.seconds, full.x, stroke.level * full.y); };

    // A draw of 20 starts the bar at 0.5 + 0.2 = 0.7 of its height.
    if (!motion.startsFull) bar.setScaleY(full.y * (0.5f + static_cast<float>(randomBelow(50)) / 100));
    bar.stopActions();
    bar.run(repeatForever(sequence(play(motion.down), play(motion.up))));
}

} // namespace

StatisticBars::StatisticBars() {
    for (auto& bar : bars) bar = add(Sprite::create("assets/menuUI/menuBar.png"), 1);
    for (auto& background : backgrounds) {
        background = add(Sprite::create("assets/menuUI/menuBarBackground.png"));
        background->setVisible(false);
    }
}

void StatisticBars::setContentSize(Size size) {
    Node::setContentSize(size);
    for (int index = 0; index < kBars; ++index) {
        // 0, 0.5 and 1, used both as anchor and as position, so the outer bars end flush with the
        // sides.
        const float across = static_cast<float>(index) / (kBars - 1);
        for (auto* sprite : {bars[index], backgrounds[index]}) {
            sprite->stretchTo({size.width / 3.35f, size.height});
            sprite->place({across, 0}, size.at(across, 0));
        }
        breathe(*bars[index], kMotions[index]);
    }
    for (auto* background : backgrounds) background->setOpacity(50 + randomBelow(200));
}

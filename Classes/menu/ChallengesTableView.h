#pragma once

#include <vector>

#include "engine/core/Clock.h"
#include "engine/scene/Node.h"

namespace engine {
class ClipNode;
}
namespace vmk {
class Achievement;
}

/// A list of achievements, five rows high. It follows vertical drags and flicks anywhere on the screen.
class ChallengesTableView : public engine::Node {
public:
    ChallengesTableView();

    /// Before the first row.
    void setContentSize(engine::Size size) override;
    void addChallenge(const vmk::Achievement* achievement);
    /// The next free y below the rows.
    float getMinY() const;

    void onTouchesBegan(engine::Touch& touch) override;
    void onTouchesMoved(engine::Touch& touch) override;
    void onTouchesEnded(engine::Touch& touch) override;

private:
    float rowHeight() const { return 0.2f * contentSize().height; }
    /// The finger's last move along the list, in whole pixels.
    float stepOf(const engine::Touch& touch) const;
    /// A list that is shorter than its view rests on the view's lower edge.
    float withinLimits(float offset) const;
    void glideBy(float distance, float seconds);

    engine::Clock::TimePoint touchStartTime;
    float dragDelta = 0;
    engine::Vec2 touchStartPoint{0, 0};
    /// Where the rows rest, or will once they have glided there. At 0 the first is at the top.
    float scrollOffset = 0;
    /// The height of all rows.
    float scrollLimit = 0;
    std::vector<Node*> rows;
    engine::ClipNode* clipNode = nullptr;
    Node* contentNode = nullptr;
};

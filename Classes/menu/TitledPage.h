#pragma once

#include <string>

#include "menu/MenuPage.h"

namespace engine {
class Sprite;
}
class LabelHeader;

/// A side page of the menu: a header, and a column in which elements stack downwards.
class TitledPage : public MenuPage {
public:
    /// The column's next free y.
    float getMinY() const;
    /// Draws a faint line across the view, below what the column holds.
    virtual void addSeperator();

protected:
    explicit TitledPage(const std::string& title);

    /// A separator of any look. `x` is that of its left end.
    void addLine(float x, float width, engine::Color color, int opacity);
    /// Adds a hidden arrow in a top corner of the column, from which the stack hangs.
    engine::Sprite* addCornerArrow(bool onTheRight);
    /// Lowers the finished column towards the middle of the view.
    void centreColumn();

    Node* column = nullptr;
    LabelHeader* header = nullptr;
};

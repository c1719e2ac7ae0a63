#pragma once

#include "ui/UIView.h"

class LabelHeader;
namespace engine {
class Sprite;
}

/// Offers a bankrupt player a rescue package and shows how many they own. A tap sends `event::kUseRescuePackage`.
class RescuePackageButton : public UIView {
public:
    /// The money that a rescue brings.
    static constexpr int kRescueMoney = 35;

    RescuePackageButton();

    void setNumberOfPacks(unsigned count);
    void setContentSize(engine::Size size) override;
    /// A hidden button hears no touches.
    void setVisible(bool visible) override;

    bool onTouchBegan(engine::Touch& touch) override;
    /// A finger that wanders means something else, and the button rises.
    void onTouchMoved(engine::Touch& touch) override;
    /// Only a tap that lifts on the button offers the package.
    void onTouchEnded(engine::Touch& touch) override;
    void onTouchCancelled() override;

private:
    void addTexts();
    void addCount();
    void layOutCount(float unit);
    bool isUnder(const engine::Touch& touch) const;
    void rise();

    engine::Sprite* background = nullptr;
    engine::Node* countGroup = nullptr;
    engine::Sprite* packageIcon = nullptr;
    LabelHeader* countLabel = nullptr;
    LabelHeader* titleLabel = nullptr;
    LabelHeader* textLabel = nullptr;
    engine::Vec2 countGroupPosition{0, 0};
};

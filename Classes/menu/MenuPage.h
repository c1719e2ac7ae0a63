#pragma once

#include "ui/Page.h"

/// The actions that the pages ask of the menu.
namespace pageAction {

inline constexpr auto kPlay = "play";
inline constexpr auto kInfo = "info";
inline constexpr auto kUpgrades = "upgrades";
inline constexpr auto kBack = "back";

} // namespace pageAction

/// A page that hears taps, but only while it is the current one. A touch that drags its pager, or that the finger takes
/// further than a tap may go, is no tap.
class MenuPage : public Page {
public:
    MenuPage() { listen(engine::Input::TouchAllAtOnce); }

    void onTouchesEnded(engine::Touch& touch) override {
        if (active && !touchLocked && isTap(touch)) onTap(touch);
    }

protected:
    /// The unit of the pages' spacing.
    static float margin() { return 0.05f * engine::visibleSize().height; }

    /// Whether `place`, in the space of the node's parent, is less than the node's width away from its position.
    static bool isNear(const Node& node, engine::Vec2 place) {
        return engine::distance(place, node.position()) < node.boundingBox().width;
    }

    virtual void onTap(engine::Touch& /*touch*/) {}
    /// Whether the finger stayed close enough to where it came down for the touch to tap this page.
    virtual bool isTap(const engine::Touch& touch) const { return touch.isTap(); }

    void sendAction(const std::string& action) {
        if (delegate) delegate->actionFromPage(action, this);
    }
};

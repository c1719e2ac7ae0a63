#pragma once

#include <string>
#include <vector>

#include <gmock/gmock.h>

#include "tests/support/Stage.h"

/// The game's theme, fonts and pictures, and an empty scene to try a widget in.
class Toolkit : public Stage {
protected:
    void SetUp() override {
        launchGame();
        scene = show();
    }

    /// The place at these fractions of the view.
    static engine::Vec2 at(float x, float y) { return engine::visibleSize().at(x, y); }
    /// Where something is that the test knows to be on screen.
    engine::Rect boxOf(const std::string& name) { return find(name).value(); }

    /// The system takes the finger away, as when a call comes in.
    void cancelTouch() {
        driver().background();
        driver().foreground();
    }

    engine::Scene* scene = nullptr;
};

/// Stands behind a widget, and counts the touches that get through to it.
class Bystander : public engine::Node {
public:
    Bystander() { listen(engine::Input::TouchAllAtOnce); }
    void onTouchesEnded(engine::Touch& /*touch*/) override { ++touches; }

    int touches = 0;
};

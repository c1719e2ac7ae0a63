#pragma once

#include <algorithm>
#include <string>
#include <vector>

#include "engine/core/Preferences.h"
#include "engine/scene/Director.h"
#include "services/SettingKeys.h"
#include "tests/support/Stage.h"

/// The game from its launch, and the player's ways through the menu. What a test stores between `launchGame` and
/// `awaitMenu` is there when the menu is built.
class Menu : public Stage {
protected:
    static constexpr auto kTitle = "assets/menuUI/title.png";
    static constexpr auto kPlayButton = "assets/menuUI/playButton.png";

    /// Long enough for any slide, fade or overlay.
    void settle() { wait(1); }
    void awaitMenu() {
        wait(3.6);
        ASSERT_EQ(screen(), "SceneMenu");
    }
    void openMenu() {
        launchGame();
        awaitMenu();
    }

    engine::Vec2 at(float x, float y) const { return options.size.at(x, y); }
    void press(const std::string& name) {
        tapOn(name);
        settle();
    }
    void pressBack() {
        driver().back();
        settle();
    }
    /// Positive counts lead to the pages on the right.
    void turnPages(int count) {
        const float from = count > 0 ? 0.8f : 0.2f;
        for (int i = 0; i < std::abs(count); ++i) {
            driver().swipe(at(from, 0.5f), at(1 - from, 0.5f), 0.1);
            settle();
        }
    }
    /// From the main page into the classic game, for a player who has had the tutorial.
    void startClassicGame() {
        engine::Preferences::shared().setInt(setting::kTutorialStep, 1);
        press(kPlayButton);
        press(kPlayButton);
        ASSERT_EQ(screen(), "SceneGame");
    }

    /// The boxes of all visible sprites of this name, from the top down.
    static std::vector<engine::Rect> findAll(const std::string& name) {
        std::vector<engine::Rect> boxes;
        for (const auto& sprite : drive::Driver::look().sprites) {
            if (sprite.name == name) boxes.push_back(sprite.box);
        }
        std::ranges::sort(boxes, std::greater{}, &engine::Rect::y);
        return boxes;
    }
    /// The bars above the caption "SOUND" or "MUSIC".
    static engine::Vec2 barsOver(const std::string& caption) {
        return {find(caption).value().centre().x, find("assets/menuUI/soundBars.png").value().centre().y};
    }
    static bool reads(const std::string& part) {
        return std::ranges::any_of(drive::Driver::look().texts,
                                   [&](const auto& text) { return text.name.find(part) != std::string::npos; });
    }
    /// The first node of this class in the scene, for what cannot be read off the screen.
    template <class T>
    static T& theOnly() {
        for (const auto& node : stackingOrder(*engine::Director::shared().scene())) {
            if (auto* match = dynamic_cast<T*>(node.get())) return *match;
        }
        throw std::logic_error("the scene has no such node");
    }
};

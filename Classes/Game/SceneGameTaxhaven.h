/*
 * Runs SceneGame with its own mode string and strategy, and adds a tip at the start.
 */
#pragma once

#include "Game/SceneGame.h"
#include "services/Modes.h"

/// The mode with many competitors, in which moves are free.
class SceneGameTaxhaven : public SceneGame {
public:
    static SceneGameTaxhaven* create() { return build<SceneGameTaxhaven>(); }
    static engine::Scene* createScene() { return engine::Scene::create(create()); }

    std::string getGameModeString() const override { return mode::kTaxhaven; }
    const GameStategy& getStrategy() const override { return GameStategy::getTaxhavenStrategy(); }

protected:
    void init() override {
        // The base scene is set up first, as the tip is a delayed action run on it.
        SceneGame::init();
        offerTip(Tip::Taxhaven);
    }
};

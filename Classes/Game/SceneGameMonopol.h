#pragma once

#include "Game/SceneGame.h"
#include "services/Modes.h"

/// The mode with few competitors, in which a move costs the stock's value.
class SceneGameMonopol : public SceneGame {
public:
    static SceneGameMonopol* create() { return build<SceneGameMonopol>(); }
    static engine::Scene* createScene() { return engine::Scene::create(create()); }

    std::string getGameModeString() const override { return mode::kMonopol; }
    const GameStategy& getStrategy() const override { return GameStategy::getMonopolStrategy(); }

protected:
    void init() override {
        SceneGame::init();
        offerTip(Tip::Monopol);
    }
};

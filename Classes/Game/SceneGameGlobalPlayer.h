/*
 * Supplies SceneGame with a mode string, under which games are saved and recorded, and a strategy,
 * from which the board takes its size.
 */
#pragma once

#include "Game/SceneGame.h"
#include "services/Modes.h"

/// The classic rules on a larger board.
class SceneGameGlobalPlayer : public SceneGame {
public:
    static SceneGameGlobalPlayer* create() { return build<SceneGameGlobalPlayer>(); }
    static engine::Scene* createScene() { return engine::Scene::create(create()); }

    std::string getGameModeString() const override { return mode::kGlobalPlayer; }
    const GameStategy& getStrategy() const override { return GameStategy::getGlobalPlayerStrategy(); }
};

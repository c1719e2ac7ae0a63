#pragma once

#include "engine/scene/Node.h"

/// The hub between the intro and the games.
class SceneMenu : public engine::Layer {
public:
    static engine::Scene* createScene();
};

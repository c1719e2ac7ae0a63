#pragma once

#include "engine/draw/Sprite.h"

/// The first screen: the maker's sign lights up, money flies, and the menu follows. It hears no input.
class SceneIntro : public engine::Layer {
public:
    static SceneIntro* create() { return engine::make<SceneIntro>(); }
    static engine::Scene* createScene() { return engine::Scene::create(create()); }

    SceneIntro();

private:
    engine::Sprite* addEmblem(const std::string& picture, engine::Vec2 position);
    void lightSign();
    void particle();
    void finish();

    engine::Sprite* background = nullptr;
    engine::Sprite* logo = nullptr;
    engine::Sprite* sign = nullptr;
    engine::Ref<engine::ShaderState> programState;
    /// Seconds on stage.
    float time = 0;
};

#pragma once

#include "engine/draw/Sprite.h"
#include "services/SoundManager.h"
#include "services/Sounds.h"

/// A picture stretched over the whole view.
inline engine::Sprite* createBackdrop(const std::string& picture) {
    auto* backdrop = engine::Sprite::create(picture);
    backdrop->setPosition(engine::visibleSize().centre());
    backdrop->stretchTo(engine::visibleSize());
    return backdrop;
}

/// Starts the main theme, or lets it play on, at the menu's volume.
inline void playMenuMusic() {
    SoundManager::getInstance().setMusicVolume(0.6f);
    SoundManager::getInstance().playMusicIfNotPlayingAlready(sound::kMainTheme, true);
}

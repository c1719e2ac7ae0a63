/*
 * Reworks the engine's rain into smoke: an upward angle and a faint upward pull carry each puff
 * for about nine seconds, while it shrinks to nothing and fades from red to a transparent orange.
 */
#include "ui/HotAirParticleSystem.h"

using namespace engine;

HotAirParticleSystem::HotAirParticleSystem() : ParticleSystem(Emitter::rain(30)) {
    const Size view = visibleSize();
    emitter.rate = 5;
    emitter.positionVariance = view.at(0.5f, 0);
    emitter.angle.mean = 90;
    emitter.speed = {80, 30};
    emitter.life = {9, 0.3f};
    emitter.startSpin = {1000, 2033};
    emitter.startSize = {0.1f * view.height, 0.2f * view.height};
    emitter.endSize.mean = 0;
    emitter.gravity = {0, 3};
    emitter.startColor = {ColorF::from({255, 83, 83}, 0.3f), {0.1f, 0, 0, 0.1f}};
    emitter.endColor.mean = ColorF::from({255, 133, 30}, 0);
    setTexture(Texture::load("assets/sprites/smoke.png"));
}

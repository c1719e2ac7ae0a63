/*
 * Turns the engine's explosion settings into a rain that never ends: notes start along a level
 * band, head straight down and shrink from 20 units to 5, on average, in about two seconds.
 */
#include "ui/CoinParticleTail.h"

using namespace engine;

Emitter CoinParticleTail::commonInit(int count) {
    Emitter settings = Emitter::explosion(count);
    settings.duration = Emitter::kForever;
    settings.rate = 150;
    settings.positionVariance = visibleSize().at(0.25f, 0);
    settings.startSize.mean = 20 * unit();
    settings.endSize.mean = 5 * unit();
    settings.angle = {-90, 0};
    settings.speed = {50 * unit(), 10 * unit()};
    settings.life = {2, 0.3f};
    settings.startSpin = {100, 345};
    settings.gravity = {0, -300};
    settings.startColor = {ColorF::from(kWhite), {0, 0.35f, 0.35f, 0.2f}};
    settings.endColor = {ColorF::from(kWhite), {}};
    return settings;
}

/*
 * Animates particles by choosing which part of one texture each of them shows. A timer advances a
 * shared frame index, and a callback turns it into a rectangle for each particle. The constructors
 * without a strip start no timer, so their particles keep one picture.
 */
#include "ui/MoneyParticles.h"

using namespace engine;

namespace {

constexpr int kFrameCount = 19;
constexpr float kFrameSeconds = 0.04f;

} // namespace

// On a view 1000 high a unit is 2, so a burst of size 10 starts its particles at 20.
float MoneyParticles::unit() { return visibleSize().height / 500; }

Emitter MoneyParticles::burst(int count, float size) {
    Emitter settings = Emitter::explosion(count);
    settings.startSize.mean = size * unit();
    settings.endSize.mean = unit();
    settings.speed = {130 * unit(), 30 * unit()};
    settings.life = {4, 0.1f};
    settings.startSpin = {100, 233};
    settings.gravity = {0, -500};
    settings.removeWhenFinished = true;
    return settings;
}

MoneyParticles::MoneyParticles(const Emitter& settings, const Strip& strip, Turning turning)
    : MoneyParticles(settings, strip.picture) {
    frameWidth = strip.frame.width;
    frameHeight = strip.frame.height;

    // Out of step, each particle runs one frame ahead of the one before: at index 17, particle 5
    // shows frame 22 % 19 = 3, which for notes begins at x = 294.
    const int stagger = turning == Turning::OutOfStep ? 1 : 0;
    setParticleRects([this, stagger](int particle) { return frameRect(frameIndex + stagger * particle); });
    schedule(kFrameSeconds, [this](float) { frameIndex = (frameIndex + 1) % kFrameCount; });
}

MoneyParticles::MoneyParticles(const Emitter& settings) : MoneyParticles(settings, kNotes.picture) {
    // The picture is the whole strip, so a fixed rectangle is cut from its first frame.
    setTextureRect({0, 0, 96, 48});
}

MoneyParticles::MoneyParticles(const Emitter& settings, const std::string& picture) : ParticleSystem(settings) {
    setTexture(Texture::load(picture));
}

void MoneyParticles::setColor(Color color) {
    emitter.startColor = {ColorF::from(color), {0, 0, 0, 0.2f}};
    emitter.endColor = {ColorF::from({237, 101, 34}, 0), {}};
}

Rect MoneyParticles::frameRect(int frame) const {
    return {static_cast<float>(frame % kFrameCount) * frameWidth, 0, frameWidth, frameHeight};
}

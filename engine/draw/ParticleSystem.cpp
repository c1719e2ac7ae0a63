/*
 * Simulates particles on the CPU and submits one textured square for each. Every frame, advance
 * moves the living and retires the old, then emits new ones, and may finally take the node out of
 * its parent. A particle picks its random start and end values once at birth, and draw merely
 * blends between them by age. It also keeps the world position the node had then, so a moving
 * emitter leaves its particles behind.
 */
#include "engine/draw/ParticleSystem.h"

#include <algorithm>
#include <cmath>
#include <random>

#include <glm/trigonometric.hpp>

#include "engine/draw/Renderer.h"

namespace engine {

namespace {

constexpr float kBurstSeconds = 0.1f;

/// From -1 to 1. The generator is not the game's, so that effects never change the course of a game.
float randomSigned() {
    static std::minstd_rand generator; // NOLINT(cert-msc32-c,cert-msc51-cpp): the same effects in every run
    return 2 * static_cast<float>(generator()) / static_cast<float>(std::minstd_rand::max()) - 1;
}

// The variance reaches to both sides: a mean of 120 and a variance of 40 give 80 to 160.
float pick(Spread<float> spread) { return spread.mean + spread.variance * randomSigned(); }

ColorF pick(const Spread<ColorF>& spread) {
    const auto component = [&](float ColorF::*which) {
        return std::clamp(pick(Spread<float>{spread.mean.*which, spread.variance.*which}), 0.0f, 1.0f);
    };
    return {component(&ColorF::r), component(&ColorF::g), component(&ColorF::b), component(&ColorF::a)};
}

float mix(float from, float to, float t) { return from + (to - from) * t; }

ColorF mix(ColorF from, ColorF to, float t) {
    return {mix(from.r, to.r, t), mix(from.g, to.g, t), mix(from.b, to.b, t), mix(from.a, to.a, t)};
}

Vec2 direction(float degrees) { return {std::cos(glm::radians(degrees)), std::sin(glm::radians(degrees))}; }

} // namespace

Emitter Emitter::explosion(int count) {
    // The rate lets out the whole capacity within the duration: 50 particles in 0.1 seconds make
    // 500 a second. An angle of 90 give or take 180 covers the full circle.
    return {
        .capacity = count,
        .duration = kBurstSeconds,
        .rate = static_cast<float>(count) / kBurstSeconds,
        .angle = {90, 180},
        .speed = {120, 40},
        .life = {2, 0.5f},
        .startSize = {20, 4},
        .endSize = {8, 0},
        .startSpin = {0, 180},
        .endSpin = {0, 540},
        .startColor = {{1, 1, 1, 1}, {}},
        .endColor = {{1, 1, 1, 0}, {}},
    };
}

Emitter Emitter::rain(int count) {
    constexpr float kLife = 4;
    // Births balance deaths at just the capacity: 400 drops that live 4 seconds need 100 a second.
    // At mean speed a drop falls 200 * 4 + 20 * 16 / 2 = 960 units in its life.
    return {
        .capacity = count,
        .rate = static_cast<float>(count) / kLife,
        .positionVariance = {visibleSize().width / 2, 0},
        .gravity = {0, -20},
        .angle = {-90, 0},
        .speed = {200, 40},
        .life = {kLife, 0},
        .startSize = {6, 2},
        .endSize = {6, 0},
        .startSpin = {},
        .endSpin = {},
        .startColor = {{1, 1, 1, 1}, {}},
        .endColor = {{1, 1, 1, 0.5f}, {}},
    };
}

ParticleSystem::ParticleSystem(const Emitter& settings) : emitter(settings) {
    // A negative capacity would become an enormous size here; isEmitting treats it like 0.
    _particles.reserve(std::max(emitter.capacity, 0));
    schedule(kEveryFrame, [this](float seconds) { advance(seconds); });
}

// Goes back to the whole texture and drops the rectangles per particle, so call it before
// setTextureRect or setParticleRects.
void ParticleSystem::setTexture(Texture* texture) {
    _texture = texture;
    setTextureRect(texture ? texture->wholeRect() : Rect{});
}

void ParticleSystem::setTextureRect(Rect rect) {
    _rect = rect;
    _rectOf = nullptr;
}

// While set, this wins over the single rectangle, and draw asks it again for each particle on
// every drawing. An empty function brings the single rectangle back.
void ParticleSystem::setParticleRects(std::function<Rect(int index)> rectOf) { _rectOf = std::move(rectOf); }

bool ParticleSystem::isEmitting() const {
    // A negative duration never ends.
    return emitter.capacity > 0 && (emitter.duration < 0 || _elapsed < emitter.duration);
}

void ParticleSystem::advance(float seconds) {
    // Moving comes first, so that the dead make room under the capacity and the newborn are drawn
    // once at age 0.
    moveParticles(seconds);
    if (isEmitting()) emitParticles(seconds);
    if (emitter.removeWhenFinished && !isEmitting() && _particles.empty()) removeFromParent();
}

void ParticleSystem::moveParticles(float seconds) {
    // The index stays put after a removal, because the particle moved into the gap has not aged
    // yet: if 1 of 0 to 4 dies, 4 takes its place and is handled there next.
    for (std::size_t i = 0; i < _particles.size();) {
        Particle& particle = _particles[i];
        particle.age += seconds;
        if (particle.age >= particle.life) {
            // The last one fills the gap, so that all the others keep their index and with it their picture.
            particle = _particles.back();
            _particles.pop_back();
            continue;
        }
        // Half of this frame's gain in speed makes the path the same at any frame rate, provided
        // the velocity is updated afterwards. From rest under a gravity of -20, one second gives
        // -10 in a single step, and -2.5 and -7.5 in two.
        particle.offset += (particle.velocity + emitter.gravity * seconds / 2.0f) * seconds;
        particle.velocity += emitter.gravity * seconds;
        ++i;
    }
}

void ParticleSystem::emitParticles(float seconds) {
    // The last frame counts only for what is left of the duration. At 500 a second for 0.1
    // seconds, two frames of 0.06 bring 30 and 20, not 30 and 30.
    _due += emitter.rate * (emitter.duration < 0 ? seconds : std::min(seconds, emitter.duration - _elapsed));
    _elapsed += seconds;
    // Rounding errors must not cost a burst its last particle.
    if (!isEmitting()) _due = std::round(_due);

    const Vec2 origin = toWorld({0, 0});
    // With 3.4 due and room for one, one is born and only the fraction 0.4 is carried into the
    // next frame.
    while (_due >= 1 && particleCount() < emitter.capacity) {
        _particles.push_back(newParticle(origin));
        --_due;
    }
    // What found no room is not made up for later.
    _due -= std::floor(_due);
}

// Sizes stop at 0, since a negative one would show the square turned by half a circle.
ParticleSystem::Particle ParticleSystem::newParticle(Vec2 origin) const {
    const Vec2 heading = direction(pick(emitter.angle));
    return {
        .origin = origin,
        .offset = emitter.positionVariance * Vec2{randomSigned(), randomSigned()},
        .velocity = heading * pick(emitter.speed),
        .life = pick(emitter.life),
        .first = {std::max(pick(emitter.startSize), 0.0f), pick(emitter.startSpin), pick(emitter.startColor)},
        .last = {std::max(pick(emitter.endSize), 0.0f), pick(emitter.endSpin), pick(emitter.endColor)},
    };
}

void ParticleSystem::draw(Renderer& renderer, const DrawState& state) {
    for (int index = 0; index < particleCount(); ++index) {
        const Particle& particle = _particles[index];
        // A life picked as 0 or less lasts until the next advance, and must not become a divisor.
        if (particle.life <= 0) continue;
        const float t = particle.age / particle.life;

        Paint paint{
            .texture = _texture, .color = mix(particle.first.color, particle.last.color, t), .globalZ = globalZ()};
        paint.color.a *= state.opacity;

        Transform fromBirthplace = state.toWorld;
        // The node's present turn and scale still apply to all particles; only its position is
        // replaced by the birthplace.
        fromBirthplace.columns[2] = particle.origin;
        // The minus makes a growing spin turn clockwise, with y pointing up.
        const Vec2 across = direction(-mix(particle.first.spin, particle.last.spin, t)) *
                            mix(particle.first.size, particle.last.size, t);
        // The second axis is the first turned by 90 degrees: size 20 without spin gives 20, 0 and
        // 0, 20, which stretch the unit square around the offset.
        const Transform square{{across, Vec2{-across.y, across.x}, particle.offset}};
        renderer.submit(paint, fromBirthplace * square, {-0.5f, -0.5f, 1, 1}, _rectOf ? _rectOf(index) : _rect);
    }
}

} // namespace engine

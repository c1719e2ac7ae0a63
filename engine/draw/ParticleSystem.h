#pragma once

#include <functional>

#include "engine/draw/Texture.h"
#include "engine/scene/Node.h"

namespace engine {

/// A value that each particle draws anew from `mean` ± `variance`.
template <class T>
struct Spread {
    T mean{};
    T variance{};
};

/// What a particle system emits.
struct Emitter {
    static constexpr float kForever = -1;

    /// All particles within 0.1 s, in every direction.
    static Emitter explosion(int count);
    /// Straight down, for ever.
    static Emitter rain(int count);

    /// The most particles alive at a time.
    int capacity = 0;
    float duration = kForever;
    /// Particles a second.
    float rate = 0;
    bool removeWhenFinished = false;

    Vec2 positionVariance{0, 0};
    Vec2 gravity{0, 0};
    /// Degrees, counter-clockwise from the x axis.
    Spread<float> angle;
    Spread<float> speed;
    Spread<float> life;
    Spread<float> startSize;
    Spread<float> endSize;
    Spread<float> startSpin;
    Spread<float> endSpin;
    Spread<ColorF> startColor;
    Spread<ColorF> endColor;
};

/// A node that emits square particles. They stay where they are in the world when it moves.
class ParticleSystem : public Node {
public:
    explicit ParticleSystem(const Emitter& settings);

    /// May be changed at any time; particles keep what they were born with.
    Emitter emitter;

    /// Every particle shows the whole texture.
    void setTexture(Texture* texture);
    /// Every particle shows this part of it, in pixels from the top left.
    void setTextureRect(Rect rect);
    /// Each particle shows the part that `rectOf` gives for its index among the living.
    void setParticleRects(std::function<Rect(int index)> rectOf);

    int particleCount() const;
};

} // namespace engine

#pragma once

#include <functional>
#include <vector>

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

    int particleCount() const { return static_cast<int>(_particles.size()); }

protected:
    void draw(Renderer& renderer, const DrawState& state) override;

private:
    /// What changes evenly over a particle's life.
    struct Look {
        float size = 0;
        float spin = 0;
        ColorF color;
    };

    struct Particle {
        /// Where the system was in the world when the particle was born.
        Vec2 origin{0, 0};
        Vec2 offset{0, 0};
        Vec2 velocity{0, 0};
        float age = 0;
        float life = 0;
        Look first;
        Look last;
    };

    void advance(float seconds);
    void moveParticles(float seconds);
    void emitParticles(float seconds);
    Particle newParticle(Vec2 origin) const;
    bool isEmitting() const;

    std::vector<Particle> _particles;
    float _elapsed = 0;
    /// The fraction of a particle that is due but not yet emitted.
    float _due = 0;

    Ref<Texture> _texture;
    Rect _rect;
    std::function<Rect(int index)> _rectOf;
};

} // namespace engine

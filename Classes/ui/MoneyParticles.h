#pragma once

#include <string>

#include "engine/draw/ParticleSystem.h"

/// Coins or notes that turn as they fly, by stepping through a strip of frames. Tune one through its `emitter`.
class MoneyParticles : public engine::ParticleSystem {
public:
    /// The particles start in this colour and fade to a transparent orange.
    void setColor(engine::Color color) override;

protected:
    /// A picture with the frames in one row.
    struct Strip {
        const char* picture;
        engine::Size frame;
    };
    enum class Turning { InStep, OutOfStep };

    static constexpr Strip kCoins{"assets/sprites/coin.png", {52, 52}};
    static constexpr Strip kNotes{"assets/sprites/dollarSheet.png", {98, 54}};
    static constexpr int kDefaultCount = 10;

    /// The length in which sizes and speeds are given, so that they follow the screen.
    static float unit();
    /// An explosion that removes itself; its particles start `size` units large.
    static engine::Emitter burst(int count, float size);

    MoneyParticles(const engine::Emitter& settings, const Strip& strip, Turning turning);
    /// Notes that do not turn.
    explicit MoneyParticles(const engine::Emitter& settings);
    /// A whole picture that does not turn.
    MoneyParticles(const engine::Emitter& settings, const std::string& picture);

private:
    engine::Rect frameRect(int frame) const;

    float frameWidth = 0;
    float frameHeight = 0;
    int frameIndex = 0;
};

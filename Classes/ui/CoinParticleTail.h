#pragma once

#include <string>

#include "ui/MoneyParticles.h"

/// An endless rain of notes, each flapping in its own time.
class CoinParticleTail : public MoneyParticles {
public:
    explicit CoinParticleTail(int count) : MoneyParticles(commonInit(count), kNotes, Turning::OutOfStep) {}
    CoinParticleTail() : MoneyParticles(commonInit(kDefaultCount)) {}
    explicit CoinParticleTail(const std::string& picture) : MoneyParticles(commonInit(kDefaultCount), picture) {}

private:
    static engine::Emitter commonInit(int count);
};

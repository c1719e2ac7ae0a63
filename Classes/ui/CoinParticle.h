#pragma once

#include <string>

#include "ui/MoneyParticles.h"

/// A burst of turning coins, which removes itself when the last has gone.
class CoinParticle : public MoneyParticles {
public:
    explicit CoinParticle(int count) : MoneyParticles(commonInit(count), kCoins, Turning::InStep) {}
    CoinParticle() : MoneyParticles(commonInit(kDefaultCount)) {}
    explicit CoinParticle(const std::string& picture) : MoneyParticles(commonInit(kDefaultCount), picture) {}

private:
    static engine::Emitter commonInit(int count) { return burst(count, 10); }
};

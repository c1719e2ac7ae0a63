#pragma once

#include <string>

#include "ui/MoneyParticles.h"

/// A burst of flapping notes, which removes itself when the last has gone.
class DollarParticle : public MoneyParticles {
public:
    explicit DollarParticle(int count) : MoneyParticles(commonInit(count), kNotes, Turning::InStep) {}
    DollarParticle() : MoneyParticles(commonInit(kDefaultCount)) {}
    explicit DollarParticle(const std::string& picture) : MoneyParticles(commonInit(kDefaultCount), picture) {}

private:
    static engine::Emitter commonInit(int count) { return burst(count, 20); }
};

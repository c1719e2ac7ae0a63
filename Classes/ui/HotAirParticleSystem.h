#pragma once

#include "engine/draw/ParticleSystem.h"

/// Puffs of reddish smoke that rise for ever, across the width of the view.
class HotAirParticleSystem : public engine::ParticleSystem {
public:
    HotAirParticleSystem();
};

#pragma once

#include <array>

#include "engine/draw/Sprite.h"

/// Three bars of a chart that slowly rise and sink.
class StatisticBars : public engine::Node {
public:
    StatisticBars();

    /// Also starts the motion.
    void setContentSize(engine::Size size) override;

private:
    static constexpr int kBars = 3;

    std::array<engine::Sprite*, kBars> bars{};
    /// Hidden.
    std::array<engine::Sprite*, kBars> backgrounds{};
};

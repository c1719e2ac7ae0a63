#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "engine/core/Color.h"

namespace engine {

/// Pixels in memory: RGBA, not premultiplied, top row first.
struct Image {
    int width = 0;
    int height = 0;
    std::vector<std::uint8_t> pixels;

    /// A missing or damaged picture is logged and gives nothing.
    static std::optional<Image> load(const std::string& asset);
    [[nodiscard]] bool savePng(const std::string& path) const;

    Color colorAt(int x, int y) const;
};

} // namespace engine

#pragma once

#include <algorithm>
#include <cstdlib>
#include <functional>
#include <string>

#include "engine/draw/Image.h"
#include "engine/draw/Sprite.h"
#include "tests/support/Stage.h"

inline constexpr engine::Color kRed{255, 0, 0};
inline constexpr engine::Color kGreen{0, 255, 0};
inline constexpr engine::Color kBlue{0, 0, 255};
inline constexpr const char* kGameFont = "assets/fonts/coresansCustom.ttf";

/// An empty black scene, and pictures to put on it.
class Canvas : public Stage {
protected:
    void SetUp() override {
        launchEngine();
        scene = show();
    }

    /// Writes a PNG and returns its full path. `pixel` counts from the top left.
    std::string picture(const std::string& name, int width, int height,
                        const std::function<engine::Color(int x, int y)>& pixel, std::uint8_t alpha = engine::kOpaque) {
        engine::Image image{width, height, {}};
        for (int i = 0; i < width * height; ++i) {
            const engine::Color color = pixel(i % width, i / width);
            image.pixels.insert(image.pixels.end(), {color.r, color.g, color.b, alpha});
        }
        EXPECT_TRUE(image.savePng(path(name)));
        return path(name);
    }

    /// 100 x 100: red and green above, blue and white below.
    std::string quarters() {
        return picture("quarters.png", 100, 100, [](int x, int y) {
            return y < 50 ? (x < 50 ? kRed : kGreen) : (x < 50 ? kBlue : engine::kWhite);
        });
    }

    engine::Texture* white() {
        if (!_white)
            _white = engine::Texture::load(picture("white.png", 2, 2, [](int, int) { return engine::kWhite; }));
        return _white;
    }

    /// A sprite of one colour that fills `place`.
    engine::Sprite* block(engine::Color color, engine::Rect place = {0, 0, 100, 100}) {
        auto* sprite = engine::Sprite::create(white());
        sprite->setContentSize(place.size());
        sprite->place({0, 0}, {place.x, place.y});
        sprite->setColor(color);
        return sprite;
    }

    /// The smallest rectangle of the view around all that is not black.
    engine::Rect litBox() {
        const engine::Image shot = driver().shot();
        glm::ivec2 low{shot.width, shot.height};
        glm::ivec2 high{0, 0};
        for (int y = 0; y < shot.height; ++y) {
            for (int x = 0; x < shot.width; ++x) {
                if (shot.colorAt(x, shot.height - 1 - y) == engine::kBlack) continue;
                low = {std::min(low.x, x), std::min(low.y, y)};
                high = {std::max(high.x, x + 1), std::max(high.y, y + 1)};
            }
        }
        if (high.x == 0) return {};
        const engine::Vec2 corner = low;
        const engine::Vec2 extent = high - low;
        return {corner.x, corner.y, extent.x, extent.y};
    }

    engine::Scene* scene = nullptr;

private:
    engine::Texture* _white = nullptr;
};

/// Equal but for the rounding of blending and filtering.
inline ::testing::AssertionResult isAbout(engine::Color seen, engine::Color wanted, int tolerance = 3) {
    const int error = std::max({std::abs(seen.r - wanted.r), std::abs(seen.g - wanted.g), std::abs(seen.b - wanted.b)});
    if (error <= tolerance) return ::testing::AssertionSuccess();
    return ::testing::AssertionFailure() << "the colour is " << ::testing::PrintToString(seen);
}

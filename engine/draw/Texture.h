#pragma once

#include <string>

#include "engine/core/Geometry.h"
#include "engine/core/Ref.h"

namespace engine {

enum class Filter { Smooth, Nearest };
enum class Wrap { Clamp, Repeat };

/// A picture on the graphics card, premultiplied. Starts smooth and clamped.
class Texture : public Counted {
public:
    /// The cached texture of a picture. One that is missing or damaged is logged once and is a transparent pixel.
    static Texture* load(const std::string& asset);
    /// Drops a picture from the cache; its texture lives on for as long as something holds it.
    static void unload(const std::string& asset);

    Size size() const;
    void setFilter(Filter filter);
    void setWrap(Wrap horizontal, Wrap vertical);
};

} // namespace engine

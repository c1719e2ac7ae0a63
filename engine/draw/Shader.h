#pragma once

#include <string>

#include <glm/vec3.hpp>

#include "engine/core/Color.h"
#include "engine/draw/Texture.h"

namespace engine {

enum class Blend { Normal, Additive };

/// A fragment shader behind the standard vertex shader. It gets `v_texCoord`, `v_color` and `u_texture`, and works in
/// premultiplied colour.
class Shader : public Counted {
public:
    /// A shader that is missing or does not compile is logged and gives null.
    static Shader* load(const std::string& asset);
};

/// A shader with one node's values for its uniforms.
class ShaderState : public Counted {
public:
    /// With a null shader the state keeps its values and draws like no state at all.
    explicit ShaderState(Shader* shader);

    void set(const std::string& uniform, float value);
    void set(const std::string& uniform, Vec2 value);
    void set(const std::string& uniform, glm::vec3 value);
    void set(const std::string& uniform, ColorF value);
    void set(const std::string& uniform, Texture* value);
};

} // namespace engine

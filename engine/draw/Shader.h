#pragma once

#include <string>
#include <variant>
#include <vector>

#include <glm/vec3.hpp>

#include "engine/core/Color.h"
#include "engine/draw/Texture.h"

namespace engine {

/// Additive paint has a `v_color` without alpha, so that it hides nothing and shares a draw call with normal paint.
enum class Blend { Normal, Additive };

/// A fragment shader behind the standard vertex shader. It gets `v_texCoord`, `v_color` and `u_texture`, and works in
/// premultiplied colour.
class Shader : public Counted {
public:
    /// A shader that is missing or does not compile is logged and gives null.
    static Shader* load(const std::string& asset);

    // --- For the renderer

    enum Attribute : unsigned { kPosition, kTexCoord, kColor };

    /// The shader that multiplies texture and colour.
    static Shader& standard();
    /// Programs are never deleted: every shader stays in the cache.
    explicit Shader(unsigned program) : _program(program) {}

    void use() const;
    int locate(const std::string& uniform) const;

private:
    unsigned _program;
};

/// A shader with one node's values for its uniforms.
class ShaderState : public Counted {
public:
    /// With a null shader the state keeps its values and draws like no state at all.
    explicit ShaderState(Shader* shader) : _shader(shader) {}

    void set(const std::string& uniform, float value);
    void set(const std::string& uniform, Vec2 value);
    void set(const std::string& uniform, glm::vec3 value);
    void set(const std::string& uniform, ColorF value);
    void set(const std::string& uniform, Texture* value);

    // --- For the renderer

    bool hasShader() const { return _shader != nullptr; }
    /// Makes the shader current with these values. Their textures take the units from 1 up.
    void use() const;
    /// Changes whenever a value is set or a texture among them changes, and differs from that of any other state.
    std::uint64_t stamp() const;

private:
    using Value = std::variant<float, Vec2, glm::vec3, ColorF, Ref<Texture>>;

    struct Uniform {
        std::string name;
        int location = -1;
        Value value;
    };

    void store(const std::string& name, Value value);

    Ref<Shader> _shader;
    std::vector<Uniform> _uniforms;
    std::uint64_t _stamp = freshStamp();
};

} // namespace engine

/*
 * Builds GL programs from a shared vertex stage and a fragment stage, and feeds them uniform
 * values when drawing. Loaded and standard shaders both pass through `build`, which needs a
 * current GL context, and are then kept in function statics that are not destroyed at exit. A
 * `ShaderState` stores its values on the CPU as they are set. They reach GL only in
 * `ShaderState::use`, which makes the program current first, because `glUniform` calls act on the
 * current program.
 */
#include "engine/draw/Shader.h"

#include <algorithm>
#include <array>
#include <stdexcept>
#include <unordered_map>

#include <GLES2/gl2.h>

#include "engine/core/Files.h"
#include "engine/core/Log.h"

namespace engine {

namespace {

// No matrix is applied here, so positions must arrive in clip space, from -1 to 1 across the
// viewport.
constexpr const char* kVertexSource = R"(
attribute vec2 a_position;
attribute vec2 a_texCoord;
attribute vec4 a_color;
varying vec2 v_texCoord;
varying vec4 v_color;

void main() {
    gl_Position = vec4(a_position, 0.0, 1.0);
    v_texCoord = a_texCoord;
    v_color = a_color;
}
)";

// The bias prefers the larger of two mipmaps, since shrinking a little looks better than enlarging a little.
constexpr const char* kStandardSource = R"(
precision highp float;
varying vec2 v_texCoord;
varying vec4 v_color;
uniform sampler2D u_texture;

void main() {
    gl_FragColor = texture2D(u_texture, v_texCoord, -0.35) * v_color;
}
)";

using InfoLogReader = void (*)(GLuint, GLsizei, GLsizei*, GLchar*);

// GL cuts the log to the buffer, at most 255 characters and a terminator. The buffer starts
// zeroed, so an empty log gives an empty string.
std::string firstLineOfLog(GLuint object, InfoLogReader read) {
    std::array<char, 256> log{};
    read(object, log.size(), nullptr, log.data());
    const std::string text = log.data();
    return text.substr(0, text.find('\n'));
}

/// Returns what the compiler has to say, if it fails.
std::string attachStage(GLuint program, GLenum kind, const char* source) {
    const GLuint stage = glCreateShader(kind);
    glShaderSource(stage, 1, &source, nullptr);
    glCompileShader(stage);
    GLint compiled = GL_FALSE;
    glGetShaderiv(stage, GL_COMPILE_STATUS, &compiled);
    std::string complaint = compiled ? "" : firstLineOfLog(stage, glGetShaderInfoLog);
    glAttachShader(program, stage);
    // While the stage is attached this only marks it for deletion; GL frees it together with the
    // program.
    glDeleteShader(stage);
    return complaint;
}

Shader* build(const std::string& name, const char* fragmentSource) {
    const GLuint program = glCreateProgram();
    attachStage(program, GL_VERTEX_SHADER, kVertexSource);
    std::string complaint = attachStage(program, GL_FRAGMENT_SHADER, fragmentSource);
    // Attribute locations take effect at linking, so they must be bound before `glLinkProgram`.
    glBindAttribLocation(program, Shader::kPosition, "a_position");
    glBindAttribLocation(program, Shader::kTexCoord, "a_texCoord");
    glBindAttribLocation(program, Shader::kColor, "a_color");
    glLinkProgram(program);

    GLint linked = GL_FALSE;
    glGetProgramiv(program, GL_LINK_STATUS, &linked);
    if (linked) return make<Shader>(program);

    // A complaint from compiling the fragment stage goes first, as it names the cause; the link
    // log serves when there is none.
    if (complaint.empty()) complaint = firstLineOfLog(program, glGetProgramInfoLog);
    logLine("Damaged shader " + name + ": " + complaint);
    glDeleteProgram(program);
    return nullptr;
}

Shader* read(const std::string& asset) {
    if (const auto source = files::read(files::assetPath(asset))) return build(asset, source->c_str());
    logLine("Missing shader " + asset);
    return nullptr;
}

/// Hands a uniform's value to the current program.
struct Uploader {
    int location = -1;
    // Counts on from texture to texture within one `ShaderState::use`: the first gets unit 1, the
    // second unit 2. Unit 0 is left to `u_texture`, since samplers start out at 0.
    int nextUnit = 1;

    void operator()(float value) const { glUniform1f(location, value); }
    void operator()(Vec2 value) const { glUniform2f(location, value.x, value.y); }
    void operator()(glm::vec3 value) const { glUniform3f(location, value.x, value.y, value.z); }
    void operator()(ColorF value) const { glUniform4f(location, value.r, value.g, value.b, value.a); }
    void operator()(const Ref<Texture>& value) {
        glActiveTexture(GL_TEXTURE0 + nextUnit);
        value->bind(false);
        // Unit 0 becomes active again, so that later texture binds don't replace one of these.
        glActiveTexture(GL_TEXTURE0);
        glUniform1i(location, nextUnit++);
    }
};

} // namespace

Shader* Shader::load(const std::string& asset) {
    static auto* cache = new std::unordered_map<std::string, Ref<Shader>>;
    const auto [entry, isNew] = cache->try_emplace(asset);
    // A failed load leaves its null entry in the cache, so the same asset is neither read nor
    // logged again.
    if (isNew) entry->second = read(asset);
    return entry->second;
}

Shader& Shader::standard() {
    static auto* shader = new Ref<Shader>(build("for sprites", kStandardSource));
    if (!*shader) throw std::runtime_error("The graphics driver cannot draw sprites");
    return **shader;
}

void Shader::use() const { glUseProgram(_program); }

int Shader::locate(const std::string& uniform) const { return glGetUniformLocation(_program, uniform.c_str()); }

void ShaderState::set(const std::string& uniform, float value) { store(uniform, value); }
void ShaderState::set(const std::string& uniform, Vec2 value) { store(uniform, value); }
void ShaderState::set(const std::string& uniform, glm::vec3 value) { store(uniform, value); }
void ShaderState::set(const std::string& uniform, ColorF value) { store(uniform, value); }
void ShaderState::set(const std::string& uniform, Texture* value) {
    // A null texture becomes the blank one, because `Uploader` and `stamp` dereference the stored
    // reference unchecked.
    store(uniform, Ref<Texture>(value ? value : Texture::blank()));
}

void ShaderState::store(const std::string& name, Value value) {
    _stamp = freshStamp();
    const auto known = std::ranges::find(_uniforms, name, &Uniform::name);
    if (known != _uniforms.end()) {
        known->value = std::move(value);
    } else {
        // The location is looked up once, when the name is first set. It is -1 without a shader or
        // when the program has no such active uniform, and `use` then skips the value.
        _uniforms.push_back({name, _shader ? _shader->locate(name) : -1, std::move(value)});
    }
}

// The shader must not be null here, so `hasShader` has to be asked first.
void ShaderState::use() const {
    _shader->use();
    Uploader uploader;
    for (const Uniform& uniform : _uniforms) {
        uploader.location = uniform.location;
        if (uniform.location >= 0) std::visit(uploader, uniform.value);
    }
}

std::uint64_t ShaderState::stamp() const {
    std::uint64_t newest = _stamp;
    for (const Uniform& uniform : _uniforms) {
        if (const auto* texture = std::get_if<Ref<Texture>>(&uniform.value))
            newest = std::max(newest, (*texture)->stamp());
    }
    return newest;
}

} // namespace engine

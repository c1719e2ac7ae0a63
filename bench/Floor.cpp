// The least that any game costs on this machine: a bare window that draws one full-screen textured layer.

#include <array>
#include <cstdint>
#include <cstdlib>
#include <numeric>

#include <GLES2/gl2.h>
#include <SDL.h>

#include "bench/Measure.h"

using namespace bench;

namespace {

constexpr const char* kVertexSource = R"(
attribute vec2 corner;
varying vec2 place;
void main() {
    gl_Position = vec4(corner, 0.0, 1.0);
    place = corner * 0.5 + 0.5;
}
)";

constexpr const char* kFragmentSource = R"(
precision highp float;
varying vec2 place;
uniform sampler2D picture;
void main() { gl_FragColor = texture2D(picture, place); }
)";

constexpr std::array<float, 8> kCorners{-1, -1, 1, -1, -1, 1, 1, 1};

bool openWindow() {
    SDL_SetHintWithPriority(SDL_HINT_VIDEODRIVER, "offscreen", SDL_HINT_OVERRIDE);
    if (SDL_Init(SDL_INIT_VIDEO) != 0) return false;
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_PROFILE_MASK, SDL_GL_CONTEXT_PROFILE_ES);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MAJOR_VERSION, 2);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MINOR_VERSION, 0);
    for (const auto channel : {SDL_GL_RED_SIZE, SDL_GL_GREEN_SIZE, SDL_GL_BLUE_SIZE, SDL_GL_ALPHA_SIZE}) {
        SDL_GL_SetAttribute(channel, 8);
    }
    SDL_GL_SetAttribute(SDL_GL_DEPTH_SIZE, 0);
    SDL_Window* window = SDL_CreateWindow("", 0, 0, kWidth, kHeight, SDL_WINDOW_OPENGL);
    return window && SDL_GL_CreateContext(window);
}

void attach(GLuint program, GLenum kind, const char* source) {
    const GLuint stage = glCreateShader(kind);
    glShaderSource(stage, 1, &source, nullptr);
    glCompileShader(stage);
    glAttachShader(program, stage);
}

void prepareLayer() {
    const GLuint program = glCreateProgram();
    attach(program, GL_VERTEX_SHADER, kVertexSource);
    attach(program, GL_FRAGMENT_SHADER, kFragmentSource);
    glBindAttribLocation(program, 0, "corner");
    glLinkProgram(program);
    glUseProgram(program);
    glVertexAttribPointer(0, 2, GL_FLOAT, GL_FALSE, 0, kCorners.data());
    glEnableVertexAttribArray(0);

    std::vector<std::uint32_t> pixels(kWidth * kHeight);
    std::iota(pixels.begin(), pixels.end(), 0xFF000000);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
    glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA, kWidth, kHeight, 0, GL_RGBA, GL_UNSIGNED_BYTE, pixels.data());
}

void drawFrame() {
    glClear(GL_COLOR_BUFFER_BIT);
    glDrawArrays(GL_TRIANGLE_STRIP, 0, 4);
    glFinish();
}

void frame(benchmark::State& state) {
    reportMedian(state, [] { return millisecondsOf(drawFrame); });
}
BENCHMARK(frame)->Iterations(kSteadyFrames);

void memory(benchmark::State& state) { reportResidentMegabytes(state); }
BENCHMARK(memory)->Iterations(1);

} // namespace

int main(int argc, char** argv) {
    if (!openWindow()) {
        std::fprintf(stderr, "Cannot open a window: %s\n", SDL_GetError());
        return EXIT_FAILURE;
    }
    prepareLayer();
    drawFrame();
    if (glGetError() != GL_NO_ERROR) {
        std::fputs("Cannot draw the layer\n", stderr);
        return EXIT_FAILURE;
    }
    announceFirstFrameAndRun(argc, argv);
}

// The least that any game costs on this machine: a bare window that draws one full-screen textured layer.
// With --in-a-window it draws that layer 60 times a second in a real window until it is stopped, as a game does that
// redraws every frame.

#include <array>
#include <chrono>
#include <csignal>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <numeric>
#include <thread>

#include <GLES2/gl2.h>
#include <SDL.h>

#include "bench/Measure.h"

using namespace bench;

namespace {

// The corners are already in clip space. Halving and adding 0.5 maps -1..1 to the 0..1 of texture
// coordinates.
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

// Bottom left, bottom right, top left, top right: the order in which a strip of two triangles
// covers the screen. GL reads this array at each draw, so it must outlive prepareLayer.
constexpr std::array<float, 8> kCorners{-1, -1, 1, -1, -1, 1, 1, 1};

constexpr auto kFrameInterval = std::chrono::microseconds(1'000'000 / 60);

// A type that a signal handler may write, and volatile so that the loop reads it afresh.
volatile std::sig_atomic_t stopped = 0;

bool openWindow(bool offscreen) {
    // Must come before SDL_Init, which picks the driver. The override priority also beats the
    // environment variable.
    if (offscreen) SDL_SetHintWithPriority(SDL_HINT_VIDEODRIVER, "offscreen", SDL_HINT_OVERRIDE);
    if (SDL_Init(SDL_INIT_VIDEO) != 0) return false;
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_PROFILE_MASK, SDL_GL_CONTEXT_PROFILE_ES);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MAJOR_VERSION, 2);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MINOR_VERSION, 0);
    for (const auto channel : {SDL_GL_RED_SIZE, SDL_GL_GREEN_SIZE, SDL_GL_BLUE_SIZE, SDL_GL_ALPHA_SIZE}) {
        SDL_GL_SetAttribute(channel, 8);
    }
    SDL_GL_SetAttribute(SDL_GL_DEPTH_SIZE, 0);
    SDL_Window* window = SDL_CreateWindow("", 0, 0, kWidth, kHeight, SDL_WINDOW_OPENGL);
    if (!window || !SDL_GL_CreateContext(window)) return false;
    SDL_GL_SetSwapInterval(1);
    return true;
}

// Errors are not checked here. A program that fails to link makes glUseProgram raise a GL error,
// which main finds after the first frame.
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
    // Takes effect only at linking, so it must come first. The 0 is the index that the vertex
    // pointer uses below.
    glBindAttribLocation(program, 0, "corner");
    glLinkProgram(program);
    glUseProgram(program);
    glVertexAttribPointer(0, 2, GL_FLOAT, GL_FALSE, 0, kCorners.data());
    glEnableVertexAttribArray(0);

    std::vector<std::uint32_t> pixels(kWidth * kHeight);
    // Gives neighbouring pixels different values. The count of 540 * 960 = 518400 stays below
    // 2^24, so the top byte remains 0xFF, which is the alpha on a little-endian machine.
    std::iota(pixels.begin(), pixels.end(), 0xFF000000);
    // The default filter wants mipmaps. With only level 0 filled, the texture would be incomplete
    // and sample as black.
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR);
    // GLES 2 requires clamping for sizes that are not powers of two, unless an extension lifts
    // that.
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
    glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA, kWidth, kHeight, 0, GL_RGBA, GL_UNSIGNED_BYTE, pixels.data());
}

void drawFrame() {
    glClear(GL_COLOR_BUFFER_BIT);
    glDrawArrays(GL_TRIANGLE_STRIP, 0, 4);
    // Waits until the drawing is done, so that the measured time covers it and not just the
    // queueing of commands.
    glFinish();
}

/// Paced as the game paces its frames.
void drawAt60Hz() {
    SDL_Window* window = SDL_GL_GetCurrentWindow();
    auto next = std::chrono::steady_clock::now();
    while (!stopped) {
        // The events are dropped, but polling keeps the window responsive.
        for (SDL_Event event; SDL_PollEvent(&event);) {
        }
        drawFrame();
        SDL_GL_SwapWindow(window);
        // After a late frame the schedule restarts from now, instead of rushing through the missed
        // frames. If the next was due at 17 ms and it is already 50, it starts at once and the one
        // after is due near 67.
        next = std::max(next + kFrameInterval, std::chrono::steady_clock::now());
        std::this_thread::sleep_until(next);
    }
}

void frame(benchmark::State& state) {
    // No buffer swap is timed, so waiting for the display does not count.
    reportMedian(state, [] { return millisecondsOf(drawFrame); });
}
BENCHMARK(frame)->Iterations(kSteadyFrames);

void memory(benchmark::State& state) { reportResidentMegabytes(state); }
BENCHMARK(memory)->Iterations(1);

} // namespace

int main(int argc, char** argv) {
    const bool inAWindow = argc == 2 && std::strcmp(argv[1], "--in-a-window") == 0;
    if (!openWindow(!inAWindow)) {
        std::fprintf(stderr, "Cannot open a window: %s\n", SDL_GetError());
        return EXIT_FAILURE;
    }
    prepareLayer();
    drawFrame();
    // Picks up errors from the preparation as well as from the first frame, before that frame is
    // announced.
    if (glGetError() != GL_NO_ERROR) {
        std::fputs("Cannot draw the layer\n", stderr);
        return EXIT_FAILURE;
    }
    if (!inAWindow) {
        announceFirstFrameAndRun(argc, argv);
        return EXIT_SUCCESS;
    }
    std::signal(SIGTERM, [](int) { stopped = 1; });
    announceFirstFrame();
    drawAt60Hz();
}

// One launch of the game, played from the intro to the end of a game. The benchmarks run in the order of this file,
// so that whatever is slow only the first time falls into the one that would meet it. Each also runs by itself.
// With --prepare DIR it leaves in DIR a player who is past the tutorial and the tips, and the game with 20 tokens. With
// --waiting-games it launches on fifty finished games whose records are still to make.

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <optional>
#include <string_view>

#include <SDL.h>

#include "Game/FinishedGame.h"
#include "Game/GameField.h"
#include "bench/Measure.h"
#include "bench/Player.h"
#include "bench/Syncs.h"
#include "engine/scene/Director.h"

using namespace bench;

namespace {

const Position kTwentyTokens{
    .board = "s1 . s2 s2 s5 / s3 c1 n3 s3 s4 / s4 s6 . s1 c2 / s2 $7 s7 . s3 / s5 s1 s4",
    .score = 400,
    .money = 120,
    .contacts = {0, 1, 2},
};
const Position kNoMoveLeft{
    .board = "s1 s2 s3 s4 s5 / s2 s3 s4 s5 s6 / s3 s4 s5 s6 s7 / s4 s5 s6 s7 s8 / s5 s6 s7 s8 s9",
    .score = 700,
};
constexpr auto kPauseButton = "assets/menuUI/pauseButton.png";
constexpr int kWaitingGames = 50;

std::optional<Player> player;

/// A frame drawn in full, as if it showed something new.
double drawnFrame() {
    engine::Director::redraw();
    return player->frame();
}

void menuFrame(benchmark::State& state) {
    player->reachMenu();
    reportMedian(state, drawnFrame);
}
BENCHMARK(menuFrame)->Iterations(kSteadyFrames);

void gameFrame(benchmark::State& state) {
    player->reachGame(kTwentyTokens);
    require(Player::field().getNumberOfToken() == 20, "20 tokens");
    reportMedian(state, drawnFrame);
    state.counters["drawCalls"] = player->drawCalls();
}
BENCHMARK(gameFrame)->Iterations(kSteadyFrames);

// Without a current context GL ignores every call, which leaves the update, the walk of the tree and the batching.
void ownWork(benchmark::State& state) {
    player->reachGame(kTwentyTokens);
    SDL_Window* window = SDL_GL_GetCurrentWindow();
    SDL_GLContext context = SDL_GL_GetCurrentContext();
    SDL_GL_MakeCurrent(window, nullptr);
    reportMedian(state, [] { return player->frame(); });
    SDL_GL_MakeCurrent(window, context);
}
BENCHMARK(ownWork)->Iterations(kSteadyFrames);

// A slide, a fusion of neighbours, and a long fusion over two rivals. Its syncs are those of the costliest.
void move(benchmark::State& state) {
    player->reachGame(kTwentyTokens);
    syncs::takeMilliseconds();
    syncs::mostCounted();
    double mostSyncing = 0;
    for (auto _ : state) {
        for (const auto& [from, to] : {std::pair<Cell, Cell>{{0, 0}, {1, 0}}, {{2, 0}, {3, 0}}, {{0, 1}, {3, 1}}}) {
            const engine::Ref<Token> token = Player::field().getTokenAtGridPos(from);
            player->swipe(from, to);
            player->wait(1);
            require(Player::field().getTokenAtGridPos(from) != token.get(), "a move");
            mostSyncing = std::max(mostSyncing, syncs::takeMilliseconds());
        }
    }
    state.counters["value"] = player->takeSlowestFrame();
    state.counters["syncs"] = mostSyncing;
    state.counters["syncCount"] = syncs::mostCounted();
}
BENCHMARK(move)->Iterations(1);

void overlay(benchmark::State& state) {
    player->reachGame(kTwentyTokens);
    for (auto _ : state) {
        player->tapOn(kPauseButton);
        player->wait(1);
    }
    Player::find("assets/sprites/button_replay.png");
    state.counters["value"] = player->takeSlowestFrame();
}
BENCHMARK(overlay)->Iterations(1);

void memory(benchmark::State& state) {
    player->reachGame(kTwentyTokens);
    reportResidentMegabytes(state);
}
BENCHMARK(memory)->Iterations(1);

void response(benchmark::State& state) {
    player->reachGame(kTwentyTokens);
    const Token* token = Player::field().getTokenAtGridPos({0, 0});
    int frames = 0;
    for (auto _ : state) {
        player->swipe({0, 0}, {1, 0});
        for (const engine::Vec2 start = token->position(); token->position() == start; ++frames) {
            require(frames < 60, "a move");
            player->frame();
        }
    }
    state.counters["value"] = frames;
}
BENCHMARK(response)->Iterations(1);

// From the tap that ends the game until the score card has arrived and its banners have shown.
void countDown(benchmark::State& state) {
    player->reachGame(kNoMoveLeft);
    syncs::takeMilliseconds();
    syncs::takeCount();
    for (auto _ : state) {
        player->tapOn("End Game");
        player->wait(15);
    }
    Player::find("New Game");
    state.counters["value"] = player->takeSlowestFrame();
    state.counters["syncCount"] = syncs::takeCount();
    state.counters["syncs"] = syncs::takeMilliseconds();
}
BENCHMARK(countDown)->Iterations(1);

} // namespace

/// As the sales of fifty classic games leave them when none could be recorded.
void leaveWaitingGames(const std::string& dataFolder) {
    for (int number = 0; number < kWaitingGames; ++number) {
        const FinishedGame::Ending ending{.mode = "classic",
                                          .board = kTwentyTokens.toState(),
                                          .score = 400 + number,
                                          .marketValue = 7,
                                          .earnings = 30,
                                          .name = "Ada",
                                          .before = std::nullopt};
        std::ofstream(std::filesystem::path(dataFolder) / ("ending_" + std::to_string(1'000'000 + number) + ".sg"),
                      std::ios::binary)
            << FinishedGame::encode(ending);
    }
}

int main(int argc, char** argv) {
    const bool preparing = argc == 3 && std::string_view(argv[1]) == "--prepare";
    const bool withWaitingGames = argc >= 2 && std::string_view(argv[1]) == "--waiting-games";
    if (withWaitingGames) {
        argv[1] = argv[0];
        --argc;
        ++argv;
    }
    // Beside the program rather than in the temporary folder, which may lie in memory: the syncs are timed.
    std::string dataFolder =
        preparing ? argv[2] : std::filesystem::canonical("/proc/self/exe").parent_path() / "data-XXXXXX";
    int status = EXIT_SUCCESS;
    try {
        require(preparing || mkdtemp(dataFolder.data()), "a temporary folder");
        if (withWaitingGames) leaveWaitingGames(dataFolder);
        player.emplace(dataFolder);
        preparing ? player->reachGame(kTwentyTokens) : announceFirstFrameAndRun(argc, argv);
    } catch (const std::runtime_error& error) {
        std::cerr << "The benchmark failed: " << error.what() << '\n';
        status = EXIT_FAILURE;
    }
    player.reset();
    if (!preparing) std::filesystem::remove_all(dataFolder);
    return status;
}

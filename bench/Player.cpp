/*
 * Drives the game through a test driver one frame at a time. Touches add their time to a pending
 * sum, which the next frame takes over, and each frame updates the slowest one seen. Places and
 * scenes are looked up afresh from what is on screen, and a failed expectation throws with the
 * name of the current scene.
 */
#include "bench/Player.h"

#include <cmath>
#include <ranges>
#include <stdexcept>

#include "Game/SceneGame.h"
#include "bench/Measure.h"
#include "engine/audio/Audio.h"
#include "engine/core/Files.h"
#include "engine/core/Preferences.h"
#include "engine/scene/Director.h"
#include "jni/Entry.h"
#include "services/SaveGameManager.h"
#include "services/SettingKeys.h"
#include "tests/support/BoardNotation.h"

using namespace engine;
using drive::Driver;

namespace bench {
namespace {

constexpr int kFramesPerSecond = 60;
constexpr int kSwipeFrames = 6;
constexpr auto kPlayButton = "assets/menuUI/playButton.png";

// Opens the audio in memory before the application is created. mixOneFrame then pulls the sound,
// frame by frame.
Driver launchWithSound(const std::string& dataFolder) {
    Audio::shared().open(Audio::Output::Memory);
    return {createApplication(), {.dataFolder = dataFolder, .size = {kWidth, kHeight}}};
}

/// A sound card does this on a thread of its own, so it is no part of a frame.
void mixOneFrame() {
    // One frame's share of samples: a rate of 48000 would give 800 for each channel.
    std::array<std::int16_t, Audio::kSampleRate / kFramesPerSecond * Audio::kChannels> samples{};
    Audio::shared().render(samples);
}

std::string screen() { return Driver::look().scene; }

} // namespace

void require(bool condition, const std::string& what) {
    if (!condition) throw std::runtime_error("expected " + what + " in " + screen());
}

// This first frame goes straight to the driver, so it does not count towards the slowest.
Player::Player(const std::string& dataFolder) : _driver(launchWithSound(dataFolder)) { _driver.frame(); }

void Player::reachMenu() {
    // Four seconds are 240 frames. From any scene but the intro there is no wait, only the check.
    if (screen() == "SceneIntro") wait(4);
    require(screen() == "SceneMenu", "the menu");
}

void Player::reachGame(const Position& position) {
    const bool firstGame = screen() != "SceneGame";
    if (firstGame) reachMenu();
    for (const auto* key : {setting::kTipLawsuits, setting::kTipNonProfit, setting::kTipSave, setting::kTipFusions,
                            setting::kTipContactChange}) {
        setting::raiseOnce(key);
    }
    Preferences::shared().setInt(setting::kTutorialStep, 1);
    // Saved before the game scene is opened below, so that the scene can start from this position.
    SaveGameManager::getInstance().saveGameStateForMode(position.toState(), mode::kClassic);
    // Written as the game is, when it stands on a screen of its own.
    engine::files::commit();

    if (firstGame) {
        tapOn(kPlayButton);
        wait(1);
        tapOn(kPlayButton);
    } else {
        // The menu is not on screen here, so the scene is replaced directly.
        Director::shared().replaceScene(SceneGame::createScene());
    }
    wait(2);
    // Compares the board only, not the score or the money.
    require(screen() == "SceneGame" && notation::board(field()) == position.board, "the saved game");
    // Discards the slowest frame so far, so that loading does not count in what is measured next.
    takeSlowestFrame();
}

double Player::frame() {
    // With 2 ms of touches pending and a frame of 5 ms, the result is 7. The exchange resets the
    // sum, so no touch is counted twice.
    const double milliseconds = std::exchange(_inputMilliseconds, 0) + millisecondsOf([this] { _driver.frame(); });
    _slowestFrame = std::max(_slowestFrame, milliseconds);
    mixOneFrame();
    return milliseconds;
}

void Player::wait(double seconds) {
    // Counts frames, not clock time: half a second is 30 frames.
    for (long left = std::lround(seconds * kFramesPerSecond); left > 0; --left) frame();
}

void Player::touch(void (Driver::*event)(Vec2), Vec2 place) {
    _inputMilliseconds += millisecondsOf([&] { (_driver.*event)(place); });
}

void Player::swipe(Cell from, Cell to) {
    const Vec2 start = notation::placeOf(field(), from);
    const Vec2 end = notation::placeOf(field(), to);
    touch(&Driver::down, start);
    // The step is a float, so the division gives fractions from 1/6 up to 1, and the last move
    // lands exactly on the end.
    for (float step = 1; step <= kSwipeFrames; ++step) {
        touch(&Driver::move, start + (end - start) * (step / kSwipeFrames));
        frame();
    }
    // The time of this touch stays pending until the next call of frame.
    touch(&Driver::up, end);
}

void Player::tapOn(const std::string& name) {
    // Looked up once, so the finger lifts where it went down even if the item has moved.
    const Vec2 place = find(name).centre();
    touch(&Driver::down, place);
    frame();
    touch(&Driver::up, place);
    frame();
}

GameField& Player::field() {
    for (const auto& node : stackingOrder(*Director::shared().scene())) {
        if (auto* board = dynamic_cast<GameField*>(node.get())) return *board;
    }
    throw std::runtime_error("expected a board in " + screen());
}

Rect Player::find(const std::string& name) {
    const drive::Look look = Driver::look();
    // Texts are searched first, so a text wins over a picture of the same name.
    for (const auto* items : {&look.texts, &look.sprites}) {
        for (const auto& item : std::views::reverse(*items)) {
            if (item.name == name) return item.box;
        }
    }
    throw std::runtime_error("expected \"" + name + "\" in " + screen());
}

} // namespace bench

/*
 * Runs an application inside a temporary folder and lets a test play it, look at it and measure
 * it. A launch builds the process's one driver, and playing goes through that driver from then on.
 * Earlier lives run in forked children before the launch. They share the folder on disk but not
 * the memory, so only files and an exit status come back from them.
 */
#include "tests/support/Stage.h"

#include <cmath>
#include <csignal>
#include <cstdlib>
#include <filesystem>
#include <fstream>

#include <sys/wait.h>
#include <unistd.h>

#include "engine/core/Files.h"
#include "engine/draw/RenderTarget.h"
#include "engine/draw/Renderer.h"
#include "engine/scene/Director.h"
#include "jni/Entry.h"

using namespace engine;

namespace {

class EmptyApplication : public Application {
public:
    bool didLaunch() override {
        Director::shared().replaceScene(make<Scene>());
        return true;
    }
};

} // namespace

Stage::Stage() {
    options.dataFolder = std::filesystem::temp_directory_path() / "pennyfold-test-XXXXXX";
    // `mkdtemp` writes the folder's real name over the six X, so `dataFolder` is valid only from
    // here on.
    EXPECT_TRUE(mkdtemp(options.dataFolder.data()));
    EXPECT_TRUE(Runtime::prepareFolders(options.dataFolder));
    options.size = {540, 960};
    options.draw = false;
}

Stage::~Stage() {
    // The application may still write while it ends, so the driver goes before the folder.
    _driver.reset();
    std::filesystem::remove_all(options.dataFolder);
}

void Stage::launchEngine() { launch(std::make_unique<EmptyApplication>()); }

void Stage::launchGame() { launch(createApplication()); }

void Stage::launch(std::unique_ptr<Application> application) {
    static bool launched = false;
    // The flag belongs to the process: a launch in a forked child leaves the parent's at false, so
    // the parent can still launch afterwards.
    if (std::exchange(launched, true)) throw std::logic_error("one launch to a process: run this test through ctest");
    _driver = std::make_unique<drive::Driver>(std::move(application), options);
    _driver->frame();
}

Scene* Stage::show(Scene* scene) {
    if (!scene) scene = make<Scene>();
    Director::shared().replaceScene(scene);
    _driver->frame();
    return scene;
}

void Stage::inEarlierProcess(const std::function<void()>& life) {
    ASSERT_EQ(inChildProcess(life, false), 0) << "the earlier process failed";
}

void Stage::inKilledProcess(const std::function<void()>& life) {
    const int status = inChildProcess(life, true);
    // A child whose `life` failed exits instead of raising the signal, so that ends up here too.
    ASSERT_TRUE(WIFSIGNALED(status) && WTERMSIG(status) == SIGKILL) << "the killed process failed";
}

int Stage::inChildProcess(const std::function<void()>& life, bool killed) {
    EXPECT_FALSE(_driver) << "the game is running already";
    // -1 passes neither caller's check.
    if (_driver) return -1;
    // Output still in the buffers would be copied into the child and printed twice.
    std::fflush(nullptr);
    const pid_t child = fork();
    if (child == 0) {
        // An exception must not climb into the child's copy of the test runner.
        EXPECT_NO_THROW(life());
        std::fflush(nullptr);
        if (killed && !HasFailure()) std::raise(SIGKILL);
        _driver.reset();
        std::fflush(nullptr);
        // Leaves without running destructors, since `~Stage` would remove the folder that the
        // parent goes on using. The exit code is how the parent learns of failures in here.
        _exit(HasFailure() ? EXIT_FAILURE : EXIT_SUCCESS);
    }
    int status = -1;
    waitpid(child, &status, 0);
    return status;
}

std::optional<Rect> Stage::find(const std::string& name) {
    const drive::Look look = drive::Driver::look();
    for (const auto* items : {&look.texts, &look.sprites}) {
        // Searches from the back, where the topmost item is. Texts are looked through first, so a
        // label wins over a sprite of the same name.
        const auto item = std::find_if(items->rbegin(), items->rend(), [&](const auto& it) { return it.name == name; });
        if (item != items->rend()) return item->box;
    }
    return std::nullopt;
}

void Stage::tapOn(const std::string& name) {
    const auto box = find(name);
    ASSERT_TRUE(box) << "there is no \"" << name << "\" to tap on in " << screen();
    tap(box->centre());
}

std::vector<Stage::Drag> Stage::drags() {
    const float width = options.size.width;
    // On a width of 540 the offset is 162: a swipe that ends at x = 100 starts at 262.
    const auto side = [width](Vec2 place) { return Vec2{place.x < width / 2 ? 0.3f * width : -0.3f * width, 0}; };
    // Down from above where below would be off the screen.
    const auto below = [width](Vec2 place) { return Vec2{0, place.y < 0.3f * width ? -0.3f * width : 0.3f * width}; };
    // Goes down and lifts at the same place, so only the way between tells it from a tap, and it
    // serves for both directions.
    const auto wander = [this, below](Vec2 place) {
        _driver->down(place);
        _driver->move(place - below(place));
        _driver->move(place);
        _driver->up(place);
    };
    return {
        {"a swipe from the side", [this, side](Vec2 place) { _driver->swipe(place + side(place), place, 0.4); },
         [this, side](Vec2 place) { _driver->swipe(place, place + side(place), 0.4); }},
        {"a swipe up", [this, below](Vec2 place) { _driver->swipe(place - below(place), place, 0.4); },
         [this, below](Vec2 place) { _driver->swipe(place, place - below(place), 0.4); }},
        {"a finger that wanders off and back", wander, wander},
    };
}

Color Stage::colorAt(Vec2 place) {
    const Image picture = _driver->shot();
    // The view counts y from the bottom and the picture from the top: with 960 rows, y = 0 is row
    // 959. So y must stay below the height.
    return picture.colorAt(static_cast<int>(place.x), picture.height - 1 - static_cast<int>(place.y));
}

int Stage::pixelsApartFromTheSceneDrawnDirectly() {
    const Image shown = Renderer::shared().readFrame();
    const Ref<RenderTarget> target = make<RenderTarget>(shown.width, shown.height, RenderTarget::Mapping::WholeView);
    target->clear(ColorF::from(kBlack));
    target->render(*Director::shared().scene());
    const Image direct = target->readPixels();

    int apart = 0;
    for (std::size_t i = 0; i < shown.pixels.size(); i += 4) {
        for (std::size_t channel = i; channel < i + 3; ++channel) {
            // Alpha is left out, and a pixel counts once however many channels differ: 200 against
            // 201 passes, 200 against 202 counts.
            if (std::abs(shown.pixels[channel] - direct.pixels[channel]) > 1) {
                ++apart;
                break;
            }
        }
    }
    return apart;
}

double Stage::loudness(double seconds) {
    const auto& samples = _driver->recording();
    const std::size_t first = samples.size();
    wait(seconds);
    double sum = 0;
    // `samples` refers to the recording that `wait` lengthens, so this sums only what came after
    // `first`. Steady samples of 16384 give 0.5.
    for (std::size_t i = first; i < samples.size(); ++i) sum += std::pow(samples[i] / 32768.0, 2);
    return std::sqrt(sum / static_cast<double>(samples.size() - first));
}

std::string Stage::path(const std::string& name) const { return options.dataFolder + "/" + name; }

std::string Stage::readFile(const std::string& name) const { return files::read(path(name)).value_or(""); }

void Stage::writeFile(const std::string& name, const std::string& bytes) const {
    // The temporary stream closes at the end of the statement, so the bytes can be read back at
    // once.
    std::ofstream(path(name), std::ios::binary) << bytes;
}

const std::string& LogCapture::text() {
    // A capture can be fetched only once, so the text is kept for later calls and for the
    // destructor.
    if (!_text) _text = ::testing::internal::GetCapturedStderr();
    return *_text;
}

// GoogleTest finds this through the argument's namespace. `int{}` makes a channel print as a
// number, not as a character.
void engine::PrintTo(const Color& color, std::ostream* out) {
    *out << "rgb(" << int{color.r} << ", " << int{color.g} << ", " << int{color.b} << ")";
}

void engine::PrintTo(const Rect& rect, std::ostream* out) {
    *out << rect.width << " x " << rect.height << " at (" << rect.x << ", " << rect.y << ")";
}

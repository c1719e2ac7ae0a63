// The real game, off screen and on a simulated clock, under a script. See docs/driver.md.

#include <cmath>
#include <cstdio>
#include <iostream>
#include <map>
#include <sstream>

#include <nlohmann/json.hpp>
#include <sndfile.h>
#include <unistd.h>

#include "engine/audio/Audio.h"
#include "engine/core/Log.h"
#include "engine/platform/CommandLine.h"
#include "jni/Entry.h"
#include "tools/drive/Driver.h"

using namespace engine;
using drive::Driver;
using Json = nlohmann::ordered_json;

namespace {

constexpr auto kUsage =
    "Usage: pennyfold-drive --data DIR [--size 1080x1920] [--dpi N] [--lang en] [--clock SECONDS] [--no-draw]\n"
    "                       [--audio FILE.wav]\n"
    "Reads one command a line and answers each with a line of JSON:\n"
    "  wait S | down X Y | move X Y | up X Y | tap X Y | swipe X0 Y0 X1 Y1 S | back | type TEXT\n"
    "  key enter | key backspace | background | foreground | shot FILE | look | stats\n";

/// One line of the script, with what it answers.
class Command {
public:
    // Takes the first word only. The methods below read on from there, so the order of their calls
    // is the order of the words. An empty line leaves an empty name, which obey() refuses as
    // unknown.
    explicit Command(const std::string& line) : _words(line) { _words >> name; }

    std::string name;
    // The ordered Json keeps "ok" in front of whatever a handler adds.
    Json answer = {{"ok", true}};

    Vec2 place() {
        const double x = number();
        return {x, number()};
    }

    double seconds() {
        const double value = number();
        if (value < 0) throw std::invalid_argument("time cannot run backwards");
        return value;
    }

    /// The rest of the line as it stands.
    std::string text() {
        std::string rest;
        // Skips just the one blank after the name, so "type" with two blanks before an "a" types a
        // blank and an "a". With nothing after the name getline fails, which is an error.
        if (!std::getline(_words.ignore(1), rest)) throw std::invalid_argument(name + " needs a text");
        return rest;
    }

private:
    double number() {
        constexpr double kLargest = 1e6;
        double value = 0;
        // The limit itself is allowed. It also keeps a wait to a million seconds, or 60 million
        // frames.
        if (!(_words >> value) || std::abs(value) > kLargest) throw std::invalid_argument(name + " needs a number");
        return value;
    }

    std::istringstream _words;
};

Json describe(const std::vector<drive::Item>& items, const char* key) {
    // Starts as an array, so that an empty list is written as [] and not as null.
    Json list = Json::array();
    // The library makes an object of a list of pairs that start with a string, and an array of the
    // four numbers.
    for (const auto& [name, box] : items) list.push_back({{key, name}, {"box", {box.x, box.y, box.width, box.height}}});
    return list;
}

void swipe(Driver& driver, Command& command) {
    // Both places are read into variables first, because the order in which a call evaluates its
    // arguments is not fixed, and the words must be read in order.
    const Vec2 from = command.place();
    const Vec2 to = command.place();
    driver.swipe(from, to, command.seconds());
}

// Compares the whole rest of the line, so a blank at its end makes the key unknown.
void key(Driver& driver, Command& command) {
    const std::string name = command.text();
    if (name != "enter" && name != "backspace") throw std::invalid_argument("the keys are enter and backspace");
    name == "enter" ? driver.type("\n") : driver.backspace();
}

void shot(Driver& driver, Command& command) {
    // Takes the rest of the line, so the path may contain blanks.
    const std::string path = command.text();
    if (!driver.shot().savePng(path)) throw std::runtime_error("cannot write " + path);
}

// Needs no driver, as Driver::look() is static. The parameter is there to fit the type in
// kCommands.
void look(Driver& /*driver*/, Command& command) {
    const drive::Look seen = Driver::look();
    command.answer["scene"] = seen.scene;
    command.answer["texts"] = describe(seen.texts, "text");
    command.answer["sprites"] = describe(seen.sprites, "name");
}

void stats(Driver& driver, Command& command) {
    command.answer["frames"] = driver.frames();
    command.answer["presented"] = driver.presented();
    command.answer["nodes"] = Node::liveCount();
    command.answer["drawCalls"] = driver.drawCalls();
}

// Lambdas without captures turn into plain function pointers, so they fit beside the named
// functions. A new command needs an entry here and a mention in kUsage.
const std::map<std::string, void (*)(Driver&, Command&)> kCommands{
    {"wait", [](Driver& driver, Command& command) { driver.wait(command.seconds()); }},
    {"down", [](Driver& driver, Command& command) { driver.down(command.place()); }},
    {"move", [](Driver& driver, Command& command) { driver.move(command.place()); }},
    {"up", [](Driver& driver, Command& command) { driver.up(command.place()); }},
    {"tap", [](Driver& driver, Command& command) { driver.tap(command.place()); }},
    {"type", [](Driver& driver, Command& command) { driver.type(command.text()); }},
    {"back", [](Driver& driver, Command& /*command*/) { driver.back(); }},
    {"background", [](Driver& driver, Command& /*command*/) { driver.background(); }},
    {"foreground", [](Driver& driver, Command& /*command*/) { driver.foreground(); }},
    {"swipe", swipe},
    {"key", key},
    {"shot", shot},
    {"look", look},
    {"stats", stats},
};

// Gives one answer to each line, whatever happens: an exception becomes an answer with "ok" false,
// and the script goes on. Handlers read their words before they call the driver, so a line with a
// bad number sends nothing to the game.
Json obey(Driver& driver, const std::string& line) {
    try {
        Command command(line);
        const auto known = kCommands.find(command.name);
        if (known == kCommands.end()) throw std::invalid_argument("unknown command '" + command.name + "'");
        // Words that the handler does not read are ignored: "wait 1 2" waits one second.
        known->second(driver, command);
        // Tells the script why no further line will be answered: the loop in runScript() stops
        // here.
        if (Driver::hasEnded()) command.answer["ended"] = true;
        return command.answer;
    } catch (const std::exception& error) {
        // A new answer, so nothing that the handler had already filled in is passed on.
        return {{"ok", false}, {"error", error.what()}};
    }
}

void saveWav(const std::string& path, const std::vector<std::int16_t>& samples) {
    SF_INFO format{};
    format.samplerate = Audio::kSampleRate;
    format.channels = Audio::kChannels;
    format.format = SF_FORMAT_WAV | SF_FORMAT_PCM_16;
    // For writing, the library takes rate, channels and format from `format`, so they must be set
    // before. The deleter is not called when the file could not be opened.
    const std::unique_ptr<SNDFILE, decltype(&sf_close)> file(sf_open(path.c_str(), SFM_WRITE, &format), sf_close);
    // sf_write_short counts single samples, not groups of one for each channel, and so does the
    // size of the recording. A smaller count means that not everything was written.
    if (!file || sf_write_short(file.get(), samples.data(), std::ssize(samples)) != std::ssize(samples)) {
        throw std::runtime_error("cannot write " + path);
    }
}

// Runs until the input or the application ends, whichever comes first, and saves the sound after
// either.
void runScript(const drive::Options& options, const std::optional<std::string>& audioFile) {
    // The answers keep the standard output to themselves; what the game prints joins its log.
    const std::unique_ptr<FILE, decltype(&std::fclose)> answers(fdopen(dup(STDOUT_FILENO), "w"), std::fclose);
    dup2(STDERR_FILENO, STDOUT_FILENO);

    // Made after the redirection, so that what the launch prints does not get between the answers.
    Driver driver(createApplication(), options);
    // Asks for the end first, so no line is read that could not be answered.
    for (std::string line; !Driver::hasEnded() && std::getline(std::cin, line);) {
        // By default dump() throws on text that is not valid UTF-8, and here, outside obey(), that
        // would end the run. Such bytes are replaced instead. Without indentation the answer stays
        // on one line, line breaks in texts being escaped.
        const std::string answer = obey(driver, line).dump(-1, ' ', false, Json::error_handler_t::replace);
        std::fprintf(answers.get(), "%s\n", answer.c_str());
        // A pipe is buffered in blocks, so without this a script that waits for its answer before
        // it sends the next line would hang.
        std::fflush(answers.get());
    }
    // The samples belong to the driver, so they are saved while it still exists.
    if (audioFile) saveWav(*audioFile, driver.recording());
}

} // namespace

int main(int argc, char** argv) try {
    CommandLine arguments(argc, argv);
    if (arguments.flag("--help")) {
        std::cout << kUsage;
        return EXIT_SUCCESS;
    }
    drive::Options options;
    options.dataFolder = arguments.text("--data").value_or("");
    options.size = arguments.size("--size").value_or(options.size);
    options.dotsPerInch = static_cast<int>(arguments.number("--dpi", 1, 2000).value_or(0));
    options.language = arguments.language("--lang").value_or(options.language);
    options.clock = arguments.number("--clock", 0, 9e9).value_or(options.clock);
    options.draw = !arguments.flag("--no-draw");
    const auto audioFile = arguments.text("--audio");
    // Must be set before the launch: the driver opens the audio in its constructor and records
    // nothing without this.
    options.recordAudio = audioFile.has_value();
    if (!arguments.check()) return EXIT_FAILURE;
    // Catches a missing option as well as an empty one, since both arrive here as an empty string.
    if (options.dataFolder.empty()) throw std::invalid_argument("--data is needed; try --help");

    runScript(options, audioFile);
    return EXIT_SUCCESS;
} catch (const std::exception& error) {
    logLine(std::string("pennyfold-drive: ") + error.what());
    return EXIT_FAILURE;
}

// The libFuzzer program for everything that reads a file. scripts/fuzz builds and runs it.
//
// Usage: fuzz-readers                                      lists the readers
//        fuzz-readers --reader=NAME [--seeds=FOLDER] ...   libFuzzer's own arguments follow

#include <algorithm>
#include <cmath>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <set>
#include <span>

#include <sanitizer/common_interface_defs.h>

#include "Game/ContactList.h"
#include "Game/FinishedGame.h"
#include "Game/StockNames.h"
#include "engine/core/Files.h"
#include "engine/core/Preferences.h"
#include "services/Localization.h"
#include "services/Modes.h"
#include "services/SaveGameManager.h"
#include "services/SecureData.h"
#include "tests/services/StoredFiles.h"
#include "vmk/AchievementController.h"
#include "vmk/LeaderBoard.h"
#include "vmk/Theme.h"

using namespace engine;

namespace {

using Samples = std::vector<std::string>;

/// Ends the run like a crash, so that libFuzzer keeps the input.
void require(bool holds, const char* property) {
    if (holds) return;
    __sanitizer_report_error_summary(("It does not hold that " + std::string(property)).c_str());
    std::abort();
}

/// XML reads a carriage return as a line feed, so a text with one may come back different.
bool isSameXml(const std::string& written, const std::string& rewritten) {
    return written == rewritten || written.find('\r') != std::string::npos;
}

void put(const std::string& name, const std::string& bytes) {
    // Writes the bytes exactly as given, without going through the engine. The temporary stream
    // closes at the end of the statement, so a reader opened next finds the whole file.
    std::ofstream(files::writablePath(name), std::ios::binary) << bytes;
}

// A missing file reads as empty. Among the samples, that is caught when the seeds are written.
std::string stored(const std::string& name) { return files::read(files::writablePath(name)).value_or(""); }

/// Cut short, because a small input is tried far more often.
std::string startOfAsset(const std::string& name) { return files::readAsset("assets/" + name).substr(0, 2000); }

// --- Saved games

Samples savedGames() {
    Samples samples;
    for (const int side : {1, 5}) {
        GameState state;
        state.width = state.height = side;
        state.score = state.money = 50;
        state.cells = {0, 1, 2, GameState::kEmpty, 0};
        // The values above describe the first cell, and the rest of the board is filled up as
        // empty.
        state.cells.resize(side * side * GameState::kIntsPerCell, GameState::kEmpty);
        state.stoneQueue = {7, 1};
        state.stoneQueueSize = 1;
        // A sample that the decoder refused would be a poor start for the fuzzer, and endings()
        // takes the decoded value without asking.
        require(state.isPlayable(), "the sample is a game");
        samples.push_back(SaveGameManager::encode(state));
    }
    return samples;
}

void readSavedGame(const std::string& bytes) {
    const auto state = SaveGameManager::decode(bytes);
    // Refusing an input is a proper answer. The properties below are for what was accepted.
    if (!state) return;
    const auto written = SaveGameManager::encode(*state);
    // Rules out a decoder that ignores surplus bytes behind the game.
    require(written.size() == bytes.size(), "a game takes up its whole file");
    // Compares an optional with an optional, so a second decode that fails counts as a difference
    // too.
    require(SaveGameManager::decode(written) == state, "a game survives a write");
}

// --- Finished games that wait to be recorded

Samples endings() {
    Samples samples;
    for (const auto& game : savedGames()) {
        const auto board = SaveGameManager::decode(game).value();
        // The two saved games, 1 by 1 and 5 by 5, become the two forms of an ending:
        // "globalplayer" without the earlier figures and "classic" with them, one of them
        // negative.
        const bool isSmall = board.width == 1;
        FinishedGame::Ending ending{.mode = isSmall ? "globalplayer" : "classic",
                                    .board = board,
                                    .score = 90,
                                    .marketValue = 3,
                                    .earnings = 40,
                                    .name = "Zoë",
                                    .before = std::nullopt};
        if (isSmall) ending.board.width = ending.board.height = 6;
        if (!isSmall) ending.before = FinishedGame::Ending::Before{.games = 2, .scores = -7};
        samples.push_back(FinishedGame::encode(ending));
    }
    return samples;
}

void readEnding(const std::string& bytes) {
    const auto ending = FinishedGame::decode(bytes);
    if (!ending) return;
    require(std::ranges::find(mode::kAll, ending->mode) != mode::kAll.end(), "an ending's mode is a mode");
    require(ending->score >= 0 && ending->earnings >= 0, "an ending's sums are sums");
    require(FinishedGame::decode(FinishedGame::encode(*ending)) == ending, "an ending survives a write");
}

// --- The journal of the last commit

Samples journals() {
    files::change(
        files::writablePath("first.na"), [] { return std::string("<values/>"); }, nullptr);
    files::change(
        files::writablePath("gone.sg"), [] { return std::nullopt; }, nullptr);
    files::change(
        files::writablePath("ending_0001000000.sg"), [] { return std::string(12, '\1'); }, nullptr);
    // The changes above are a text, one without content and a run of control bytes. The commit
    // leaves them in the journal, and the journal's bytes are the sample, so it has to succeed
    // first.
    require(files::commit() == files::Outcome::Written, "the samples are committed");
    return {files::read(files::writablePath(files::kJournalName)).value_or("")};
}

void readJournal(const std::string& bytes) {
    // A refused input becomes an empty journal, for which the loop does nothing.
    for (const auto& [name, content] : files::decodeJournal(bytes).value_or(files::Journal{})) {
        // The launch writes each of them.
        require(!name.empty() && name.find('/') == std::string::npos && !name.starts_with('.'),
                "a journal names files in the writable folder only");
    }
}

// --- Leaderboards

Samples leaderBoards() {
    Samples samples;
    vmk::LeaderBoard board;
    for (int game = 0; game < vmk::LeaderBoard::kCapacity; ++game) {
        // The scores repeat as 0, 100, 200 and 300, so the fifth game ties with the first and the
        // order of equals is covered.
        vmk::LeaderBoard::Entry entry{.score = 100.0 * (game % 4)};
        entry.setName("Zoë " + std::to_string(game));
        board.addEntry(entry);
        // Taken after each game, which gives boards from one row up to a full one.
        samples.push_back(board.toBytes());
    }
    return samples;
}

void readLeaderBoard(const std::string& bytes) {
    vmk::LeaderBoard board;
    board.addFromBytes(bytes);
    require(board.size() <= vmk::LeaderBoard::kCapacity, "a leaderboard has ten rows at most");
    for (int row = 0; row < board.size(); ++row) {
        const auto entry = board.getEntry(row);
        // Code that reads the name as a C string must find its end inside the array.
        require(entry.name.back() == '\0', "a name ends within its field");
        require(std::isfinite(entry.score), "a score is a number");
        // The finite check has to come first, since a comparison with NaN would say nothing about
        // the order.
        require(row == 0 || board.getEntry(row - 1).score >= entry.score, "the best come first");
    }

    vmk::LeaderBoard again;
    again.addFromBytes(board.toBytes());
    // The input may have had too many rows or a wrong order, so two written boards are compared,
    // not the board with the input.
    require(again.toBytes() == board.toBytes(), "a leaderboard survives a write");
}

// --- Stores, whose inputs are unscrambled so that the fuzzer's words fit them

Samples stores() {
    SecureData store("sample.na");
    store.addRescuePackage(3);
    store.setBoolForKey(true, "seen");
    store.setIntForKey(2, "savedId_0");
    store.setIntForKey(1, "unlocked_c_1");
    // Read back without an explicit save, so the setters must have written the file themselves.
    // Scrambling it again gives the plain text that readStore expects.
    return {scrambled(stored("sample.na"))};
}

void readStore(const std::string& text) {
    put("store.na", scrambled(text));
    SecureData store("store.na");
    store.addRescuePackage(1);
    // Holds for whatever count the input had: a negative one must not stay negative, and one at
    // the ceiling must not wrap around.
    require(store.getAmountOfRescuePackages() > 0, "a rescue package can be earned");

    // A second store on the same file sees only what was written to the disk.
    SecureData kept("store.na");
    require(kept.getAmountOfRescuePackages() == store.getAmountOfRescuePackages(), "what is earned is kept");

    // Earning nothing new (the count is at its ceiling) writes nothing, so the file may still be the input.
    store.saveToFile("written.na");
    SecureData again("written.na");
    again.saveToFile("again.na");
    require(isSameXml(scrambled(stored("written.na")), scrambled(stored("again.na"))), "a store survives a write");
}

// --- Settings

Samples settings() {
    Preferences preferences(files::writablePath("sample.xml"));
    preferences.setBool("intro_save", true);
    preferences.setInt("hs_classic", 1234);
    // Contains the characters that XML has to escape, and one beyond ASCII.
    preferences.setString("lastName", "<Zoë & \"Al\">");
    preferences.flush();
    return {stored("sample.xml")};
}

void readSettings(const std::string& text) {
    const auto rewrite = [](Preferences& preferences) {
        // Two values, because the input may already hold one of them and setting the same value
        // again need not count as a change. If "changed" is 2 already, 1 and then 2 still give the
        // flush something to write.
        for (const int value : {1, 2}) preferences.setInt("changed", value);
        preferences.flush();
        return stored("settings.xml");
    };
    put("settings.xml", text);
    Preferences preferences(files::writablePath("settings.xml"));
    const auto written = rewrite(preferences);

    Preferences again(files::writablePath("settings.xml"));
    require(again.getInt("changed") == 2, "a change is kept");
    require(again.getInt("hs_classic") == preferences.getInt("hs_classic"), "the best score is kept");
    // The first rewrite may tidy up a damaged input. From then on, the same changes must give the
    // same file.
    require(isSameXml(written, rewrite(again)), "the settings survive a write");
}

// --- Achievements

constexpr auto kDefinitions = R"(<achievements>
<achievement id="one" h="1" svb="1"><title>One</title><preInfo>Before</preInfo><postInfo>After</postInfo>
<counter name="points" value="100"/><reward name="rescue" value="3"/><extern name="shop" id="first"/></achievement>
<achievement id="two"><counter name="points" value="900"/><counter name="rivals" value="5"/>
<info name="img" value="two.png"/></achievement>
</achievements>)";

// Loads the definitions, then the states, then completes the start, so that the samples and the
// readers bring up the controller in the same order.
struct Achievements : vmk::AchievementController {
    Achievements(const std::string& definitions, const std::string& states) : AchievementController("shop") {
        loadDefinesFromXML(definitions);
        loadStatesFromXML(states);
        completeStartUp();
    }
};

Samples achievementDefinitions() { return {kDefinitions}; }

Samples achievementStates() {
    Achievements achievements(kDefinitions, "");
    // 450 is beyond the 100 points of "one" and short of the 900 of "two", so the sample covers a
    // target that is reached and one that is not.
    achievements.setValueForCounter("points", 450);
    return {achievements.getAchievementStates()};
}

void playOn(Achievements& achievements) {
    achievements.addValueToCounter("points", 50);
    achievements.updateCountersForName("rivals");
    for (const auto* achievement : achievements.getAchievementsArray()) {
        const float progress = achievement->getPercentage();
        // NaN fails both comparisons, so it is caught here as well.
        require(progress >= 0 && progress <= 1, "progress lies between 0 and 1");
    }
}

void readAchievementDefinitions(const std::string& text) {
    Achievements achievements(text, "");
    playOn(achievements);
    for (auto* achievement : achievements.getAchievementsArray()) {
        // Compares pointers: if two achievements shared an id, the lookup would return the same
        // one for both, and the other would fail.
        require(achievements.getAchievementByCommonID(achievement->getCommonID()) == achievement, "ids are unique");
    }
}

void readAchievementStates(const std::string& text) {
    Achievements achievements(kDefinitions, text);
    // Taken before playOn, which changes the counters.
    const auto written = achievements.getAchievementStates();
    require(isSameXml(written, Achievements(kDefinitions, written).getAchievementStates()),
            "the states survive a write");
    playOn(achievements);
}

// --- Ini files and strings

Samples iniFiles() {
    return {startOfAsset("config/config.ini"), startOfAsset("config/theme.ini"), startOfAsset("config/stocks.ini")};
}

std::string iniText(const vmk::IniReader& reader) {
    std::string text;
    for (const auto& section : reader.getSections()) {
        text += "[" + section.name + "]\n";
        // Indented, so that a key that begins with a bracket is no header.
        for (const auto& [key, value] : section.values) text += " " + key + "=" + ReplaceAll(value, "\n", "\\n") + "\n";
    }
    return text;
}

void readIni(const std::string& text) {
    vmk::IniReader reader;
    reader.loadFromString(text);
    for (const auto& section : reader.getSections()) {
        for (const auto& [key, value] : section.values) {
            // The result does not matter, but the conversion has to get through whatever text the
            // value holds.
            section.getValueAsInt(key);
            require(std::isfinite(section.getValueAsFloat(key)), "a float is a number");
            const vmk::Theme::Color color(value);
            require(std::min({color.r, color.g, color.b}) >= 0 && std::max({color.r, color.g, color.b}) <= 1,
                    "a colour's components lie between 0 and 1");
        }
    }

    vmk::IniReader again;
    again.loadFromString(iniText(reader));
    // Compares what two readers understood, not the input, whose comments and spacing are free to
    // get lost.
    require(iniText(again) == iniText(reader), "sections survive a write");
}

void readStockNames(const std::string& text) {
    StockNames names(text);
    // An entry takes at least one character, so this asks for no fewer names than the text can
    // hold and gets them all.
    const auto all = names.getNames(static_cast<int>(text.size()));
    const auto some = names.getNames(5);
    // Of 3 entries 3 are drawn, of 8 entries 5.
    require(some.size() == std::min<std::size_t>(all.size(), 5), "as many names are drawn as there are");
    // The multisets supply the sorted order that includes needs, and they count repeats: a name
    // that stands twice in the file may be drawn twice, but not three times.
    require(std::ranges::includes(std::multiset(all.begin(), all.end()), std::multiset(some.begin(), some.end())),
            "no entry is drawn twice");
}

Samples rosters() { return {startOfAsset("config/contacts.ini")}; }

void readRoster(const std::string& text) {
    // Emptied for every input, so that nothing stored by an earlier one can bear on this roster.
    put("sscl.na", "");
    ContactList roster(text);
    for (int index = 0; index < roster.getNumberOfContacts(); ++index) {
        const Contact& contact = *roster.getContactForIndex(index);
        require(contact.getIndex() == index, "a contact knows its place");
        // Compares ids, not pointers, so contacts that share an id may be found as one another.
        require(roster.getContactForID(contact.getID())->getID() == contact.getID(), "a contact is found by its id");
        require(contact.unlockCondition.params.size() <= 9, "a condition has nine parameters at most");
    }
}

// In the raw string the \n stays a backslash and an n, which is the escape that readStrings has to
// resolve.
Samples stringsFiles() { return {startOfAsset("strings/de/de_game.strings"), R"("key" = "one\ntwo";)"}; }

void readStrings(const std::string& text) {
    // The strings are shared by the whole program, and those of the last input would otherwise
    // still be found.
    Localization::clear();
    Localization::addStrings(text);

    const auto unescaped = ReplaceAll(text, "\\n", "\n");
    Localization::Table table;
    // parseString moves rest past what it has read and returns false when there is no more, so the
    // loop needs no body.
    for (std::string_view rest = unescaped; Localization::parseString(rest, table);) {
    }
    std::string written;
    for (const auto& [key, value] : table) {
        // The table parsed here is the measure for what addStrings made of the same text. An entry
        // with an empty text shows its key.
        require(Localization::get(key) == (value.empty() ? key : value), "a key gives its text, or else itself");
        written += '"' + key + "\" = \"" + value + "\";\n";
    }

    Localization::Table again;
    // The values were written with real line feeds, so this time nothing has to be unescaped
    // first.
    for (std::string_view rest = written; Localization::parseString(rest, again);) {
    }
    require(again == table, "strings survive a write");
}

// --- The program

struct Reader {
    std::string_view name;
    Samples (*samples)();
    void (*read)(const std::string& bytes);
};

// A new reader needs just a row here to be listed, chosen and given seeds. The ini files serve two
// readers, which look at them differently.
constexpr Reader kReaders[] = {
    {"saved-game", savedGames, readSavedGame},
    {"ending", endings, readEnding},
    {"journal", journals, readJournal},
    {"leaderboard", leaderBoards, readLeaderBoard},
    {"store", stores, readStore},
    {"settings", settings, readSettings},
    {"achievement-states", achievementStates, readAchievementStates},
    {"achievement-definitions", achievementDefinitions, readAchievementDefinitions},
    {"ini", iniFiles, readIni},
    {"stock-names", iniFiles, readStockNames},
    {"roster", rosters, readRoster},
    {"strings", stringsFiles, readStrings},
};

// Set once by LLVMFuzzerInitialize, before the first input arrives, and not changed afterwards.
const Reader* chosen = nullptr;

/// libFuzzer leaves alone the arguments that begin with two dashes.
std::string option(std::span<char*> arguments, std::string_view prefix) {
    for (const std::string_view argument : arguments) {
        // The first match wins. An absent option and one without a value both come back as an
        // empty string.
        if (argument.starts_with(prefix)) return std::string(argument.substr(prefix.size()));
    }
    return "";
}

void useFreshFolder() {
    // Static, because the exit handler still needs the name after this function has returned. It
    // is built before the handler is registered, and exit works backwards, so it is destroyed
    // after the handler has run. mkdtemp replaces the six X's in place.
    static std::string folder = std::filesystem::temp_directory_path() / "pennyfold-fuzz-XXXXXX";
    require(mkdtemp(folder.data()), "there is a writable folder");
    std::atexit([] { std::filesystem::remove_all(folder); });
    // Assets come from the project, while whatever the readers write goes to the temporary folder.
    files::setFolders(PROJECT_FOLDER, folder);
}

} // namespace

extern "C" int LLVMFuzzerInitialize(int* count, char*** values) {
    const std::span arguments(*values, *count);
    const auto name = option(arguments, "--reader=");
    chosen = std::ranges::find(kReaders, name, &Reader::name);
    if (chosen == std::end(kReaders)) {
        for (const auto& reader : kReaders) std::cout << reader.name << '\n';
        // Without a name the list is what was asked for, so the exit reports success. An unknown
        // name prints the same list but reports failure.
        std::exit(name.empty() ? EXIT_SUCCESS : EXIT_FAILURE);
    }

    // Has to come before the samples are made, because several of them are written to files and
    // read back.
    useFreshFolder();
    if (const auto folder = option(arguments, "--seeds="); !folder.empty()) {
        int number = 0;
        for (const auto& sample : chosen->samples()) {
            // An empty sample is a sign that the file behind it was missing.
            require(!sample.empty(), "there is a sample");
            // The files are called sample-1, sample-2 and so on. The folder must exist already, as
            // a stream does not create one.
            std::ofstream(folder + "/sample-" + std::to_string(++number), std::ios::binary) << sample;
        }
    }
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const char* bytes, std::size_t size) {
    // The braces copy the input into a string, so a reader works on its own bytes and knows their
    // length even with zeros among them.
    chosen->read({bytes, size});
    return 0;
}

// Comes with libFuzzer and returns the new size, which is at most capacity.
extern "C" std::size_t LLVMFuzzerMutate(char* bytes, std::size_t size, std::size_t capacity);

/// Most changes to XML only get it refused, so every other one stays within the value of one attribute.
extern "C" std::size_t LLVMFuzzerCustomMutator(char* bytes, std::size_t size, std::size_t capacity, unsigned seed) {
    std::string text(bytes, size);
    // The lowest bit of the seed picks the kind of change further down, so the place comes from
    // the other bits. It may be anything from 0 to size, and at size nothing is found.
    const auto equals = text.find('=', seed / 2 % (size + 1));
    // A character must follow the equals sign. The largest position, which stands for not found,
    // fails this too, and an empty input is already out because it has no "<".
    const bool isXml = text.starts_with('<') && equals < size - 1;
    // Whatever follows the equals sign is taken as the quote, and its next occurrence as the end
    // of the value. In <a b="xy"/> the sign is at 4, the quote at 5 and the end at 8.
    const auto end = isXml ? text.find(text[equals + 1], equals + 2) : std::string::npos;
    if (seed % 2 == 0 || end == std::string::npos) return LLVMFuzzerMutate(bytes, size, capacity);

    const std::size_t begin = equals + 2;
    std::string value = text.substr(begin, end - begin);
    // Room for the value to grow by up to 24 bytes. With "xy", the call below is told of 2 bytes
    // in use out of 26.
    value.resize(value.size() + 24);
    value.resize(LLVMFuzzerMutate(value.data(), end - begin, value.size()));
    // The value may have become longer, so copy stops at capacity and returns how many bytes it
    // wrote, which is the new size.
    return text.replace(begin, end - begin, value).copy(bytes, capacity);
}

/*
 * These tests check three kinds of stored file against their exact bytes: scrambled key stores,
 * saved games and leaderboards. They either act through the managers and compare the file, or lay
 * out a file, often damaged, and look at what the managers make of it. What must survive a restart
 * is written in an earlier process, so that it can only come from the disk. Where a write has to
 * fail, a `WriteBlock` lives in an inner scope, because the folder is back in place only once that
 * scope ends.
 */
#include <bit>
#include <climits>
#include <limits>

#include <gmock/gmock.h>

#include "services/HighscoreManager.h"
#include "services/SaveGameManager.h"
#include "services/SecureData.h"
#include "tests/services/StoredFiles.h"
#include "tests/support/Stage.h"

using namespace std::string_literals;
using ::testing::ElementsAre;
using ::testing::HasSubstr;
using ::testing::IsEmpty;

namespace {

using ScrambledStore = Stage;

// Nothing calls `save()` here, as each setter writes the file itself. Keys come out sorted within
// their group, not in the order they were set.
TEST_F(ScrambledStore, WritesEveryChangeInKeyOrder) {
    SecureData store("test.na");
    store.setIntForKey(3, "z");
    store.setIntForKey(-12, "a");
    store.setBoolForKey(true, "on");
    store.setBoolForKey(false, "off");

    // Spelled out as bytes, the inverted "<values>", so that the format is not checked by
    // `scrambled` alone.
    EXPECT_EQ(readFile("test.na").substr(0, 8), "\xC3\x89\x9E\x93\x8A\x9A\x8C\xC1");
    EXPECT_EQ(scrambled(readFile("test.na")),
              "<values><bool>\n<value v='0' k='off'/>\n<value v='1' k='on'/></bool>"
              "<integer>\n<value v='-12' k='a'/>\n<value v='3' k='z'/></integer></values>");
}

TEST_F(ScrambledStore, ReadsWhatItCanAndStaysReadable) {
    // The element names differ from those the store writes, and still the entries count. Of the
    // two values for "on" the first wins, a missing value reads as 0, and one too large for an int
    // stops at INT_MAX.
    writeFile("test.na", scrambled("<any><bool><x v='7' k='on'/><x v='0' k='on'/></bool> text <other><x v='5' k='n'/>"
                                   "<x k='none'/><x v='9999999999' k='huge'/><x v='1' k=\"it's\"/></other></any>"));
    // Saving puts keys in single quotes, so the apostrophe in "it's" has to be escaped, or the
    // file could not be read back below.
    SecureData("test.na").save();

    const SecureData store("test.na");
    EXPECT_TRUE(store.getBoolForKey("on"));
    // Flags and integers have separate keys: "on" is a flag only, so as an integer it is missing
    // and reads as 0.
    EXPECT_EQ(store.getIntForKey("on"), 0);
    EXPECT_EQ(store.getIntForKey("n"), 5);
    EXPECT_EQ(store.getIntForKey("none"), 0);
    EXPECT_EQ(store.getIntForKey("huge"), INT_MAX);
}

TEST_F(ScrambledStore, KeysOfAnyCharactersSurviveARestart) {
    inEarlierProcess([] {
        SecureData store("test.na");
        store.setIntForKey(1, R"(it's <"odd"> & more)");
        store.setBoolForKey(true, "plain");
    });
    const SecureData store("test.na");
    EXPECT_EQ(store.getIntForKey(R"(it's <"odd"> & more)"), 1);
    EXPECT_TRUE(store.getBoolForKey("plain"));
}

TEST_F(ScrambledStore, AFileCutAnywhereIsAnEmptyStore) {
    const auto whole = scrambled("<values><integer>\n<value v='3' k='n'/></integer></values>");
    // The last round writes the whole file and expects 3, which shows that the zeros before it
    // come from the cut and not from a bad sample.
    for (std::size_t length = 0; length <= whole.size(); ++length) {
        writeFile("test.na", whole.substr(0, length));
        EXPECT_EQ(SecureData("test.na").getIntForKey("n"), length == whole.size() ? 3 : 0) << length;
    }
}

TEST_F(ScrambledStore, AFailedWriteKeepsTheFileAndTheChange) {
    SecureData store("test.na");
    store.setIntForKey(1, "n");
    {
        const WriteBlock block(path("test.na"));
        LogCapture log;
        store.setIntForKey(2, "n");
        EXPECT_THAT(log.text(), HasSubstr("test.na"));
    }
    // The end of the block does not retry the write: the store holds 2 in memory while the disk
    // still has 1, until `save()` is called.
    EXPECT_FALSE(store.isOnDisk());
    EXPECT_EQ(SecureData("test.na").getIntForKey("n"), 1);

    store.save();
    EXPECT_TRUE(store.isOnDisk());
    EXPECT_EQ(SecureData("test.na").getIntForKey("n"), 2);
}

TEST_F(ScrambledStore, RescuePackagesStayBetweenNoneAndTheLimit) {
    // Laid out before the instance is asked for, so that the negative count is there to be loaded.
    writeFile("sssai.na", scrambled("<values><integer><value v='-2147483648' k='nrbofrp'/></integer></values>"));
    auto& store = SecureData::getInstance();
    EXPECT_EQ(store.getAmountOfRescuePackages(), 0);
    // Removing from none must leave none. If it went to -1, the count below would be 1 instead of
    // 0 + 3 - 1 = 2.
    store.removeRescuePackage();
    store.addRescuePackage(3);
    store.removeRescuePackage();
    EXPECT_EQ(SecureData("sssai.na").getIntForKey("nrbofrp"), 2);
    // In 32 bits 2 + UINT_MAX wraps round to 1, so the limit has to be applied without relying on
    // that sum.
    store.addRescuePackage(UINT_MAX);
    EXPECT_EQ(store.getAmountOfRescuePackages(), INT_MAX);
}

// Holds one saved game in two forms, the record `game` and the `integers` of its file. The tests
// change one form and compare it with the other, so a change to the format must be made in both.
class SavedGames : public Stage {
protected:
    /// The value of the token kept aside, one above, followed by its type.
    static constexpr int kKeptAside = 24;
    /// Followed by the fraction of the next non-profit's value.
    static constexpr int kPressure = 28;
    // After 30 leading integers come 5 for each of the 25 cells, so the stones start at 30 + 125 =
    // 155.
    static constexpr int kFirstCell = 30;
    static constexpr int kFirstStone = 155;

    SavedGames() {
        game = {.width = 5,
                .height = 5,
                .score = 300,
                .money = -7,
                .rescuePackagesUsed = 2,
                .contactIds = {8, -1, 23},
                .cooldowns = {11, 0, 13},
                .cells = {1, 1, 3, -1, 19},
                .stoneQueue = {17, 1, 21, 0},
                .level = 32,
                .tokensInLevel = 14,
                .tokensTotal = 140,
                .moneySpawnCounter = 35,
                .stoneQueueSize = 2,
                .nonProfitValue = 4,
                .nextValue = -1,
                .nextType = 5,
                .spare = 99};
        // The first five integers are the only token, and -1 marks the other 24 cells as empty.
        game.cells.resize(125, -1);

        // The file has its own order, unlike that of the record: a tag, width, height, score,
        // money and so on, up to the three contacts and their cooldowns. The integers from there
        // to the first cell stay zero unless a test fills them.
        integers = {1, 5, 5, 300, -7, 2, -1, 5, 99, 140, 35, 14, 32, 2, 4, 8, -1, 23, 11, 0, 13};
        integers.resize(kFirstCell, 0);
        integers.insert(integers.end(), {1, 1, 3, -1, 19});
        integers.resize(kFirstStone, -1);
        integers.insert(integers.end(), {17, 1, 21, 0});
    }

    static std::string bytesOf(const std::vector<int>& integers) {
        std::string bytes;
        for (const int integer : integers) {
            // Shifting puts the low byte first on any machine: -7 becomes F9 FF FF FF.
            for (const int shift : {0, 8, 16, 24}) bytes += static_cast<char>(integer >> shift);
        }
        return bytes;
    }

    /// Also checks that both ways of asking agree, and that a refusal leaves the caller's record alone.
    bool accepts(const std::string& bytes, const std::string& mode = "classic") {
        writeFile("gss_" + mode + ".sg", bytes);
        GameState state;
        const bool read = store.getGameStateForMode(mode, state);
        EXPECT_EQ(store.hasStateForMode(mode), read);
        // `state` begins as a default record, so it must differ from one after a read and still
        // equal one after a refusal.
        EXPECT_EQ(state == GameState{}, !read);
        return read;
    }

    SaveGameManager& store = SaveGameManager::getInstance();
    GameState game;
    /// The file of `game`.
    std::vector<int> integers;
};

TEST_F(SavedGames, AreWrittenAsLittleEndianIntegers) {
    // The value is split: the whole part 4 stays in its old integer, and the fraction 0.5 goes
    // behind the pressure as the bits of a float.
    game.nonProfitValue = 4.5f;
    game.lawsuitPressure = 1.9f;
    // The value 0 is stored as 1, which keeps 0 in the file free to mean that no token is kept
    // aside.
    game.delayedValue = 0;
    game.delayedType = 1;
    integers[kKeptAside] = 1;
    integers[kKeptAside + 1] = 1;
    integers[kPressure] = std::bit_cast<int>(1.9f);
    integers[kPressure + 1] = std::bit_cast<int>(0.5f);
    store.saveGameStateForMode(game, "classic");
    EXPECT_EQ(readFile("gss_classic.sg"), bytesOf(integers));
    EXPECT_FALSE(store.hasStateForMode("monopol"));
    GameState read;
    EXPECT_TRUE(store.getGameStateForMode("classic", read));
    EXPECT_TRUE(read == game);

    // What no float can mean there reads as the zero of a file from before they were kept.
    for (const int index : {kPressure, kPressure + 1}) {
        // Each round damages only one of the two floats, so the other must still be read as it
        // was. Without its fraction the non-profit value falls back to 4.
        auto damaged = integers;
        damaged[index] = std::bit_cast<int>(std::numeric_limits<float>::quiet_NaN());
        writeFile("gss_classic.sg", bytesOf(damaged));
        GameState older = game;
        (index == kPressure ? older.lawsuitPressure : older.nonProfitValue) = index == kPressure ? 0 : 4;
        ASSERT_TRUE(store.getGameStateForMode("classic", read)) << index;
        EXPECT_TRUE(read == older) << index;
    }

    store.removeCurrentState("classic");
    // But for the journal of the last commit, which stays until the game ends.
    for (const auto& file : std::filesystem::directory_iterator(options.dataFolder)) {
        EXPECT_EQ(file.path().filename(), engine::files::kJournalName);
    }
}

TEST_F(SavedGames, AreReadWhateverTheTagAndTheReservedIntegers) {
    integers[0] = 0;
    integers[23] = integers[27] = 77;
    writeFile("gss_classic.sg", bytesOf(integers));

    GameState state;
    // The file holds zero here, so this leftover must be overwritten for the records to be equal.
    state.lawsuitPressure = 1;
    EXPECT_TRUE(store.getGameStateForMode("classic", state));
    EXPECT_TRUE(state == game);
}

TEST_F(SavedGames, OfTheWrongLengthDoNotCount) {
    const auto whole = bytesOf(integers);
    // Tries each length short of the whole, including the empty file and cuts that fall between
    // two integers.
    for (std::size_t length = 0; length < whole.size(); ++length) {
        EXPECT_FALSE(SaveGameManager::decode(whole.substr(0, length))) << length;
    }
    // The suffix matters: a plain "\0" would be taken as an empty C string and add nothing.
    EXPECT_FALSE(accepts(whole + "\0"s));
    // Two whole integers too many, so a length divisible by four is not enough.
    EXPECT_FALSE(accepts(whole + bytesOf({24, 1})));
}

TEST_F(SavedGames, WithImpossibleValuesDoNotCount) {
    // Each case names a field, its place in the file and values just outside its range. Where the
    // list is empty, only the extremes added below are refused. The stone count must fit the four
    // integers at the end, two for each stone, so 1 and 3 fail as well as -1.
    const std::tuple<const char*, int, std::vector<int>> cases[] = {
        {"width", 1, {0, -5, 4}},
        {"height", 2, {0, -5, 6}},
        {"score", 3, {-1}},
        {"money", 4, {}},
        {"rescue packages", 5, {-1}},
        {"next value", 6, {}},
        {"next type", 7, {-1, 2, 3, 8}},
        {"tokens in all", 9, {-1}},
        {"cash counter", 10, {-1}},
        {"tokens in the level", 11, {-1}},
        {"level", 12, {-1, 33}},
        {"stones", 13, {-1, 1, 3}},
        {"non-profit value", 14, {-1}},
        {"contact", 17, {-2}},
        {"cooldown", 20, {-1}},
        {"type of the only token", kFirstCell, {2, 8}},
        {"token value", kFirstCell + 2, {}},
        {"growth", kFirstCell + 4, {-1}},
        {"type in the last cell", kFirstStone - 5, {-2}},
        {"stone position", kFirstStone, {-1}},
        {"stone value", kFirstStone + 3, {-1}},
    };
    // A copy, because the extremes are appended to its values.
    for (auto [field, index, values] : cases) {
        values.insert(values.end(), {INT_MIN, INT_MAX});
        for (const int value : values) {
            // Starts from the good file each time, so that a refusal can only be due to the one
            // changed integer.
            auto damaged = integers;
            damaged[index] = value;
            EXPECT_FALSE(accepts(bytesOf(damaged))) << field << " = " << value;
        }
    }
}

TEST_F(SavedGames, CountOnlyInAModeThatHasTheirBoardAndLevel) {
    // The levels come in pairs around a mode's last one, such as 48 and 49 for monopol, and the
    // boards include the side that belongs to another mode.
    const std::tuple<const char*, int, int, bool> cases[] = {
        {"classic", 5, 32, true},
        {"classic", 6, 0, false},
        {"monopol", 5, 48, true},
        {"monopol", 5, 49, false},
        {"taxhaven", 5, 20, true},
        {"taxhaven", 5, 21, false},
        {"globalplayer", 6, 32, true},
        {"globalplayer", 5, 0, false},
        {"highest_score_save", 5, 32, true},
        {"highest_score_save", 6, 0, false},
    };
    for (const auto& [mode, side, level, counts] : cases) {
        game.width = game.height = side;
        // The cells must match the board, 125 integers for side 5 and 180 for side 6, or the file
        // would be refused for its length and not for its mode.
        game.cells.resize(std::size_t{5} * side * side, -1);
        game.level = level;
        EXPECT_EQ(accepts(SaveGameManager::encode(game), mode), counts) << mode << ", " << side << ", " << level;
    }
}

TEST_F(SavedGames, AFailedWriteKeepsTheEarlierGame) {
    store.saveGameStateForMode(game, "classic");
    {
        const WriteBlock block(path("gss_classic.sg"));
        // The score of 301 must not reach the disk, so the file still has to match `integers`,
        // which say 300.
        game.score = 301;
        store.saveGameStateForMode(game, "classic");
    }
    EXPECT_EQ(readFile("gss_classic.sg"), bytesOf(integers));
}

// Builds leaderboard files by hand, as records of 264 bytes: 256 for the name and 8 for the score
// as a little-endian double.
class Highscores : public Stage {
protected:
    // The two high bytes of a double whose other bytes are zero.
    static constexpr auto k120 = "\x5E\x40";
    // 10 is 0x4024000000000000 as a double, so its last two bytes in the file are 24 and 40.
    static constexpr auto k10 = "\x24\x40";
    static constexpr auto kNotANumber = "\xF8\x7F";
    static constexpr auto kInfinite = "\xF0\x7F";

    static std::string record(std::string name, const char* score) {
        // Pads with zeros over the rest of the name and the six low bytes of the score. A name of
        // 256 characters leaves no room for a terminator.
        name.resize(256 + 6);
        return name + score;
    }

    static HighscoreManager& scores() { return HighscoreManager::getInstance(); }

    static std::vector<std::string> rows(const std::string& mode, unsigned count) {
        std::vector<std::string> texts;
        for (const auto& entry : scores().getTopEntriesForMode(mode, count)) {
            // The cast drops the decimals, so that a row reads "Ann 120".
            texts.push_back(entry.getName() + " " + std::to_string(static_cast<int>(entry.score)));
        }
        return texts;
    }
};

TEST_F(Highscores, AreWrittenAsFixedRecordsWithTheNewestOfEqualsOnTop) {
    // The result is the row the game takes. The second 120 gets row 0 as well and pushes the first
    // one down.
    EXPECT_EQ(scores().insertNewHighscore(120, 5, "", "classic"), 0);
    // Of 300 characters 255 are kept, since the last byte of the field stays zero.
    EXPECT_EQ(scores().insertNewHighscore(10, 2, std::string(300, 'x'), "classic"), 1);
    EXPECT_EQ(scores().insertNewHighscore(120, 2, "Zoë", "classic"), 0);
    // Only games that were played are in the file. The stock rows that fill up a short leaderboard
    // are not written.
    EXPECT_EQ(readFile("classic.qtb"),
              record("Zoë", k120) + record("Nameless", k120) + record(std::string(255, 'x'), k10));
}

TEST_F(Highscores, LoadInTheFilesOrderWithoutItsDamage) {
    // The scores that are not finite and the last record, one byte short, are dropped. The others
    // are sorted by score, but equals stay in the file's order: Cy comes after Bob, yet above the
    // 10 that precedes it in the file.
    writeFile("monopol.qtb", record("Ann", k120) + record("Bob", k120) + record("NaN", kNotANumber) +
                                 record(std::string(256, 'x'), k10) + record("Inf", kInfinite) + record("Cy", k120) +
                                 record("Cut", k10).substr(0, 263));
    EXPECT_THAT(rows("monopol", 6), ElementsAre("Ann 120", "Bob 120", "Cy 120", std::string(255, 'x') + " 10",
                                                "Engineer 0", "Scientist 0"));
    // Asking for 25 still gives ten rows, filled up with stock names at 0.
    EXPECT_EQ(rows("monopol", 25).size(), 10);
}

TEST_F(Highscores, KeepTenRowsAndRenameOnlyAGameThatMadeOne) {
    for (unsigned score = 10; score <= 100; score += 10) scores().insertNewHighscore(score, 1, "Old", "classic");
    // 85 goes below 100 and 90, at row 2, and pushes the 10 out of the full leaderboard.
    EXPECT_EQ(scores().insertNewHighscore(85, 1, "New", "classic"), 2);
    // Renaming to an empty name gives the row a stock name, here Journalist, whereas inserting
    // with one gives Nameless.
    scores().updateNameForModeAndScoreIndex("classic", scores().getLastInsertedScoreIndex(), "");
    EXPECT_THAT(rows("classic", 4), ElementsAre("Old 100", "Old 90", "Journalist 85", "Old 80"));

    const auto file = readFile("classic.qtb");
    // Ten records of 264 bytes.
    EXPECT_EQ(file.size(), 2640);
    EXPECT_THAT(file, HasSubstr("Journalist"));
    // The lowest row is now 20, so 19 makes none. The rename after it must then change nothing,
    // rather than hit the row inserted before.
    EXPECT_EQ(scores().insertNewHighscore(19, 1, "Low", "classic"), -1);
    scores().updateNameForModeAndScoreIndex("classic", scores().getLastInsertedScoreIndex(), "Renamed");
    EXPECT_EQ(readFile("classic.qtb"), file);

    // The tutorial keeps no leaderboard, so even a high score gets no row.
    EXPECT_EQ(scores().insertNewHighscore(500, 1, "Lost", "tutorial"), -1);
    EXPECT_THAT(rows("tutorial", 10), IsEmpty());
}

TEST_F(Highscores, BestValuesOutliveClearingAndARestart) {
    inEarlierProcess([] {
        // The best score and the best market value come from different games, so the pair for
        // classic is 120 and 6. The 8 from taxhaven shows that the highest market value is taken
        // across modes.
        scores().insertNewHighscore(120, 3, "Ann", "classic");
        scores().insertNewHighscore(50, 6, "Bob", "classic");
        scores().insertNewHighscore(10, 8, "Cy", "taxhaven");
        EXPECT_TRUE(scores().clearHigscoresForMode("classic"));
    });
    // The cleared leaderboard is back to stock rows, though the best values below are kept.
    EXPECT_THAT(rows("classic", 1), ElementsAre("Banker 0"));
    EXPECT_THAT(rows("taxhaven", 1), ElementsAre("Cy 10"));
    EXPECT_EQ(scores().getHighscorePairForMode("classic").score, 120);
    EXPECT_EQ(scores().getHighscorePairForMode("classic").marketValue, 6);
    EXPECT_EQ(scores().getHighestMarketValue(), 8);
}

TEST_F(Highscores, AFailedWriteKeepsTheFileAndTheRow) {
    scores().insertNewHighscore(10, 1, "Ann", "classic");
    {
        const WriteBlock block(path("classic.qtb"));
        LogCapture log;
        // The row is reported and kept in memory although the write fails, so the leaderboard
        // shows Bob while the file still has only Ann.
        EXPECT_EQ(scores().insertNewHighscore(120, 1, "Bob", "classic"), 0);
        EXPECT_THAT(log.text(), HasSubstr("Could not save leaderboard to disk"));
    }
    EXPECT_EQ(readFile("classic.qtb"), record("Ann", k10));
    EXPECT_THAT(rows("classic", 2), ElementsAre("Bob 120", "Ann 10"));
}

} // namespace

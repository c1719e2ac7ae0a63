// What the readers accept from a damaged file must also be good to play with. For a longer or another run, set
// PENNYFOLD_ROUNDS or PENNYFOLD_SEED.

#include <cstdlib>
#include <filesystem>
#include <map>
#include <random>
#include <span>

#include "Game/ContactList.h"
#include "Game/GameField.h"
#include "Game/GameStatistics.h"
#include "engine/core/Bytes.h"
#include "engine/core/Preferences.h"
#include "engine/scene/Events.h"
#include "services/EventNames.h"
#include "services/HighscoreManager.h"
#include "services/Saturate.h"
#include "services/SaveGameManager.h"
#include "services/SecureData.h"
#include "services/SettingKeys.h"
#include "tests/services/StoredFiles.h"
#include "tests/support/GameScreen.h"
#include "ui/OverlayManager.h"

using namespace engine;

namespace {

constexpr auto kPlayButton = "assets/menuUI/playButton.png";
constexpr auto kBusyBoard = "s2 c1 n3 s2 + / s1 s1 $7 - c0 / . s3 c2 . s3 / s6 . s1 n1 / . $0 s2";
constexpr auto kDeadBoard = "s6 c0 c1 n2 c0 / n1 c0 c0 c0 c0 / c0 $3 c0 c0 c0 / c0 c0 c0 + c0 / c0 c0 c0 c0 -";

/// Around the limits of a saved game and of an int.
constexpr int kExtremes[] = {0,
                             1,
                             -1,
                             2,
                             4,
                             5,
                             7,
                             -7,
                             23,
                             24,
                             121,
                             99'999,
                             100'000,
                             100'001,
                             -100'000,
                             999'999'999,
                             1'000'000'000,
                             -1'000'000'000,
                             INT_MAX,
                             INT_MIN};
// Negative zero, 2 to the power of 32, values near the largest double, the smallest positive one,
// and two that are not finite. NaN compares as false with everything, which can upset the order of
// a leaderboard.
constexpr double kExtremeScores[] = {-1, -0.0, 0.5, 4'294'967'296, 1e308, -1e308, 5e-324, INFINITY, NAN};
// Numbers at and beyond the limits of an int, words that some parsers take for numbers, printf
// conversions, references to control characters and broken UTF-8. None contains a quote, so none
// can end the attribute that it is put into.
constexpr const char* kOddValues[] = {"",
                                      "-1",
                                      "0",
                                      "2",
                                      "24",
                                      "1000000",
                                      "2147483646",
                                      "2147483647",
                                      "-2147483648",
                                      "1e39",
                                      "nan",
                                      "-inf",
                                      "true",
                                      "99999999999999999999",
                                      "%s%n%D",
                                      "&#10;&#1;",
                                      "\xC3(",
                                      "\xF4\x8F\xBF\xBF\xED\xA0\x80"};

// The fallback is for an unset variable only. A text that is no number reads as 0, which as a
// count of rounds means that none is run.
int fromEnvironment(const char* name, int otherwise) {
    const char* text = std::getenv(name);
    return text ? std::atoi(text) : otherwise;
}

int gamesPlayed() { return GameStatistics::getInstance().getValue(statistic::kGamesPlayed); }

// Wrecks stored files and then plays on with them through the real screens. Damage and moves alike
// draw from _chance, which forEachRound seeds anew, so a failure can be repeated from its seed.
class DamagedFiles : public GameScreen {
protected:
    /// Each round depends on its own seed alone for its damage, and the first failure ends the test.
    void forEachRound(int rounds, const std::function<void()>& round) {
        // A first seed of 7 and 3 rounds give the seeds 7, 8 and 9. To repeat a failure, set
        // PENNYFOLD_SEED to the last seed printed and PENNYFOLD_ROUNDS to 1.
        const int first = fromEnvironment("PENNYFOLD_SEED", 1);
        for (int seed = first; seed < first + fromEnvironment("PENNYFOLD_ROUNDS", rounds) && !HasFailure(); ++seed) {
            std::clog << "Seed " << seed << '\n'; // a sanitizer's report would show no trace of the test's
            _chance.seed(seed);
            round();
        }
    }

    // Gives 0 to count - 1, so count must not be 0, and anyOf needs a list that is not empty.
    int below(std::size_t count) { return static_cast<int>(_chance() % count); }
    auto anyOf(const auto& items) { return items[below(std::size(items))]; }

    // --- Damage

    template <class Number>
    static void overwrite(std::string& bytes, std::size_t at, Number number) {
        std::string part;
        engine::bytes::appendNumber(part, number);
        // The number replaces exactly as many bytes as it has, so whatever follows keeps its
        // offset.
        bytes.replace(at, part.size(), part);
    }

    /// As much damage as the reader lets through, because a file that it refuses is simply a new game.
    void damageGame(const std::string& mode) {
        const auto name = "gss_" + mode + ".sg";
        auto accepted = readFile(name);
        const std::size_t integers = accepted.size() / sizeof(int);
        // Between 1 and 150 attempts, each of which changes one integer.
        for (int tries = 1 + below(150); tries > 0; --tries) {
            auto bytes = accepted;
            const int index = below(2) ? below(21) : below(integers); // the header as often as the rest
            overwrite(bytes, index * sizeof(int), anyOf(kExtremes));
            writeFile(name, bytes);
            // The reader itself is the judge. An accepted change becomes the base of the next
            // attempt, so damage piles up, while a refused one is forgotten.
            if (SaveGameManager::getInstance().hasStateForMode(mode)) accepted = bytes;
        }
        // The last attempt may have been refused and would still be lying on the disk.
        writeFile(name, accepted);
    }

    std::string damagedLeaderBoard(std::string bytes) {
        constexpr std::size_t kName = sizeof(vmk::LeaderBoard::Entry::name);
        const std::string sound = bytes;
        // Adds 0 to 11 rows behind the sound ones, so that there can be more than a leaderboard
        // keeps.
        for (int rows = below(12); rows > 0; --rows) {
            std::string row = sound.substr(0, kName + sizeof(double));
            // The bytes run from 1 to 255 and are never zero. In half of the rows they fill the
            // whole name and leave it without a terminator, in the others they change at most its
            // first 7 bytes.
            std::generate_n(row.begin(), below(2) ? kName : below(8), [&] { return 1 + below(255); });
            overwrite(row, kName, anyOf(kExtremeScores));
            bytes += row;
        }
        return bytes;
    }

    /// Replaces one in three of the attributes that hold a value, and leaves the keys for the game to find.
    std::string damagedXml(std::string text) {
        for (const std::string opening : {" v='", " v=\"", " value=\"", " p=\"", " ul=\""}) {
            for (auto at = text.find(opening); at != std::string::npos; at = text.find(opening, at)) {
                at += opening.size();
                // The opening ends with its quote, and the next such quote ends the value. In
                // v="12" the 12 is replaced and both quotes stay. The search then goes on from the
                // start of the value, past the opening, so it cannot find the same one again.
                if (below(3) == 0) text.replace(at, text.find(opening.back(), at) - at, anyOf(kOddValues));
            }
        }
        return text;
    }

    void damage(const std::string& name) {
        const auto bytes = readFile(name);
        // One file in ten is cut off at a random length, which may be 0.
        if (below(10) == 0) {
            writeFile(name, bytes.substr(0, below(bytes.size())));
        } else if (name.ends_with(".sg")) {
            // The size of the literal counts its terminator and is 4, which also skips the
            // underscore: "gss_classic.sg" becomes "classic.sg", and its stem "classic".
            damageGame(std::filesystem::path(name.substr(std::size("gss"))).stem());
        } else if (name.ends_with(".qtb")) {
            writeFile(name, damagedLeaderBoard(bytes));
        } else if (name.ends_with(".na")) {
            // Scrambling a second time undoes the first, so the inner call yields readable XML and
            // the outer one restores the stored form.
            writeFile(name, scrambled(damagedXml(scrambled(bytes))));
        } else {
            writeFile(name, damagedXml(bytes));
        }
    }

    // --- Play

    void dismissOverlays() {
        // Ten presses at most, so an overlay that does not close cannot hang the test.
        for (int i = 0; i < 10 && OverlayManager::getInstance().getNumberOfQueuedOverlays() > 0; ++i) pressBack();
    }
    static bool isOver() { return sees("Sell Company") || sees("End Game"); }
    Cell anyCell() { return {below(field().columns()), below(field().rows())}; }

    /// Makes one of the moves that the stocks have, which must change the board.
    void move() {
        std::vector<std::pair<Cell, Cell>> moves;
        for (int i = 0; i < field().getNumberOfToken(); ++i) {
            const Token& token = *field().getTokenAtIndex(i);
            if (!token.is(TokenType::Stock)) continue;
            for (const Cell to : field().getPossibleMovesForGridPos(token.getGridPos())) {
                moves.emplace_back(token.getGridPos(), to);
            }
        }
        // With no move left there is nothing to draw from, and anyOf would divide by zero.
        if (moves.empty()) return;

        const auto [from, to] = anyOf(moves);
        // Taken before the flick, so that a failure shows the board on which the move was offered.
        const auto before = board();
        flick(from, to);
        driver().frame();
        // The field itself offered this move, so one frame later it must be in motion. A board at
        // rest means that the move was refused.
        EXPECT_FALSE(field().isAtRest()) << "from " << from.x << ", " << from.y << " on " << before;
        wait(kMoveSeconds);
    }

    void callContact() {
        const int index = below(3);
        tapSlot(index);
        dismissOverlays();
        // A contact may be waiting for a target. It gets a tap or a swipe, and from a cell at the
        // edge the swipe can lead off the board.
        const Cell cell = anyCell();
        if (below(2)) {
            tapCell(cell);
        } else {
            swipe(cell, cell + anyOf(step::kAll));
        }
        // Neither a contact that found no target nor a selected token may take the next move for itself.
        field().setOperationState(Operation::None);
    }

    void playSomeTurns() {
        for (int turn = 0; turn < 10; ++turn) {
            dismissOverlays();
            // Stops as soon as the sale is on offer or the money is below zero; sellCompany takes
            // over from either state.
            if (isOver() || money() < 0) return;
            // Two moves, then a contact: turns 2, 5 and 8 call one.
            turn % 3 == 2 ? callContact() : move();
        }
    }

    /// A company that may be worth a billion takes a bill to ruin.
    void sellCompany() {
        wait(1.5); // a button that is still sliding in would slip from under the tap
        dismissOverlays();
        if (!isOver()) {
            // Large enough for the richest company: INT_MAX + INT_MIN is -1, which is still a
            // debt.
            field().addMoney(INT_MIN);
            field().removeRandomStocks(0); // ends a move
            wait(2.5);
            dismissOverlays();
        }
        driver().shot();

        // Read before the tap, because the sale is what raises it.
        const int games = gamesPlayed();
        tapOn(sees("End Game") ? "End Game" : "Sell Company");
        wait(kSaleSeconds);
        dismissOverlays();
        EXPECT_TRUE(sees("New Game"));
        // A damaged count may already stand at the ceiling of an int, where one more game must
        // leave it instead of overflowing.
        EXPECT_EQ(gamesPlayed(), saturatingAdd(games, 1));
        driver().shot();
    }

    /// Looks at every page and at the leaderboard, and ends at the classic game's card.
    void walkThroughMenu() {
        // Swipes across the middle of the screen to the mirrored position: from 0.2 to 0.8 of the
        // width, or from 0.8 back to 0.2.
        const auto turnPage = [&](float from) {
            driver().swipe(options.size.at(from, 0.5f), options.size.at(1 - from, 0.5f), 0.1);
            wait(1);
        };
        wait(8); // the intro, and some moves of the best game's board
        ASSERT_EQ(screen(), "SceneMenu");
        dismissOverlays();
        for (const float from : {0.2f, 0.8f}) {
            for (int page = 0; page < 2; ++page) {
                turnPage(from);
                driver().shot();
            }
            pressBack();
            wait(0.5);
        }
        for (const auto* name : {kPlayButton, "listIcon.png", "close.png"}) {
            choose(name);
            wait(0.5);
            driver().shot();
        }
    }

private:
    // The standard fixes the sequence of this generator for a given seed, and below takes a plain
    // remainder instead of a library distribution, so a seed means the same draws with another
    // standard library too.
    std::mt19937 _chance;
};

} // namespace

TEST_F(DamagedFiles, ASavedGameThatLoadsCanBePlayedToItsSale) {
    launchWithoutTips();
    forEachRound(10, [&] {
        const std::string name = anyOf(mode::kAll);
        const int contacts = ContactList::getInstance().getNumberOfContacts();
        // One round in five starts from the dead board.
        GameState state = Position{.board = below(5) ? kBusyBoard : kDeadBoard,
                                   .score = 400,
                                   .money = 400,
                                   .contacts = {below(contacts), below(contacts), below(contacts)},
                                   .side = name == mode::kGlobalPlayer ? 6 : 5}
                              .toState();
        state.stoneQueue = {1, 1, 3, 2};
        // The queue holds two ints to a stone, so these four make two stones.
        state.stoneQueueSize = 2;
        save(state, name);
        damageGame(name);
        // Must succeed, since damageGame keeps only what the reader accepts. It also refills state
        // with the damaged values, against which the score, the money and the highscore are
        // checked below. A failed ASSERT leaves just this lambda, and forEachRound then stops.
        ASSERT_TRUE(SaveGameManager::getInstance().getGameStateForMode(name, state));

        open(name);
        ASSERT_EQ(score(), state.score);
        ASSERT_EQ(money(), state.money);
        playSomeTurns();
        sellCompany();
        // Not an equality, because turns add to the score and earlier rounds may have left a
        // better one.
        EXPECT_GE(HighscoreManager::getInstance().getHighscorePairForMode(name).score, state.score);
        EXPECT_FALSE(SaveGameManager::getInstance().hasStateForMode(name));
    });
}

TEST_F(DamagedFiles, ADamagedFolderGetsThroughTheMenuAndAGameOver) {
    // Builds a sound folder with something in every store. The sale leaves a finished game's
    // records behind, and the save after it puts an unfinished game beside them.
    inEarlierProcess([&] {
        launchWithoutTips();
        SecureData::getInstance().addRescuePackage(2);
        ContactList::getInstance().unlockContactID(2);
        for (const auto* key : {statistic::kCompetitorsRemoved, statistic::kNonProfitsRemoved,
                                statistic::kTokensRemoved, statistic::kUpgradeUses}) {
            GameStatistics::getInstance().increaseValue(key, 1);
        }
        Preferences::shared().setString("lastName", "Ada");
        play({.board = kBusyBoard, .score = 800});
        sellCompany();
        save({.board = kBusyBoard});
        sendEvent(event::kShouldSave);
    });
    std::map<std::string, std::string> sound;
    for (const auto& file : std::filesystem::directory_iterator(options.dataFolder)) {
        // Kept in memory, so that a round starts from the sound bytes and not from what the round
        // before left of them.
        sound[file.path().filename()] = readFile(file.path().filename());
    }
    ASSERT_GE(sound.size(), 8) << "two games, three stores, a leaderboard, the achievements and the settings";

    forEachRound(2, [&] {
        for (const auto& [name, bytes] : sound) {
            // The sound file has to be back first, because damage reads its input from the disk.
            writeFile(name, bytes);
            damage(name);
        }
        // A process of its own makes the singletons load the damaged files afresh.
        inEarlierProcess([&] {
            launchGame();
            walkThroughMenu();
            // The damaged settings may hold an odd tutorial step. A fixed one lets the rounds
            // enter the game in the same way.
            Preferences::shared().setInt(setting::kTutorialStep, 1);
            choose(kPlayButton);
            wait(2);
            ASSERT_EQ(screen(), "SceneGame");
            playSomeTurns();
            sellCompany();
            pressBack();
            EXPECT_EQ(screen(), "SceneMenu");
        });
    });
}

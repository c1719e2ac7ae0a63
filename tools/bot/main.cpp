// Plays many games and prints how they went, to balance prices, unlock conditions and challenges by.

#include <algorithm>
#include <cstdio>
#include <filesystem>
#include <functional>
#include <iostream>
#include <sstream>

#include "Game/ContactList.h"
#include "engine/core/Clock.h"
#include "engine/core/Log.h"
#include "engine/platform/CommandLine.h"
#include "jni/Entry.h"
#include "services/Modes.h"
#include "services/SettingKeys.h"
#include "tools/bot/Player.h"

using namespace engine;
using bot::Result;

namespace {

constexpr auto kUsage =
    "Usage: pennyfold-bot [--games 100] [--mode classic|monopol|taxhaven] [--contacts swap,sell,...] [--eager]\n"
    "                     [--leave MOVES] [--clock SECONDS]\n"
    "Plays like an attentive casual player, with up to three contacts, named as in contacts.ini. It calls one when\n"
    "that is worth the price; with --eager, at every chance. With --leave it goes back to the menu after that many\n"
    "moves and calls, and then on with the saved game and the chances it had, so that a game that comes back as it\n"
    "was left ends as it would have without --leave. The same options give the same games.\n";

/// More moves than any game lasts.
constexpr double kEndlessGame = 10'000;
/// Each game starts on a day of its own, so that its seed does not depend on how long the earlier ones took.
constexpr double kSecondsPerDay = 86'400;

/// A writable folder for one run, which keeps the bot away from anybody's saved games.
struct ScratchFolder {
    ScratchFolder() {
        // Replaces the XXXXXX in place, so `path` names the real folder only from here on.
        if (!mkdtemp(path.data())) throw std::runtime_error("cannot make " + path);
    }
    // The overload with an error code reports a failed removal there instead of throwing, which a
    // destructor must not do.
    ~ScratchFolder() {
        std::error_code ignored;
        std::filesystem::remove_all(path, ignored);
    }

    // A filesystem path turns into a std::string by itself only where its characters are plain
    // chars, as on POSIX, which mkdtemp needs as well.
    std::string path = std::filesystem::temp_directory_path() / "pennyfold-bot-XXXXXX";
};

// Searches by index but returns the contact's ID, which is what the slots are filled with. An
// unknown name throws and so ends the run before the first game.
int contactNamed(const std::string& name) {
    auto& roster = ContactList::getInstance();
    for (int index = 0; index < roster.getNumberOfContacts(); ++index) {
        const Contact& contact = *roster.getContactForIndex(index);
        if (contact.getNameID() == name) return contact.getID();
    }
    throw std::invalid_argument("there is no contact '" + name + "'");
}

// Fills the slots in the order of the list and clears the rest: "swap,sell" sets slots 0 and 1 and
// puts kNoID in slot 2. An empty list plays without contacts.
void chooseContacts(const std::string& list) {
    auto& roster = ContactList::getInstance();
    roster.unlockAll();
    std::istringstream names(list);
    std::string name;
    for (int slot = 0; slot < ContactList::kSlots; ++slot) {
        // Once the list is used up, getline fails for every further slot too.
        roster.setActiveContactForIndex(std::getline(names, name, ',') ? contactNamed(name) : Contact::kNoID, slot);
    }
    // A name still left after the last slot is an error rather than silently dropped.
    if (std::getline(names, name)) throw std::invalid_argument("there are only three slots");
}

// Needs at least one result, as it divides by their number and indexes from the last one. The
// lower limit of --games sees to that. `measure` can be a pointer to a member, which std::function
// calls on each result.
void printSpread(const std::string& title, const std::vector<Result>& results,
                 const std::function<int(const Result&)>& measure) {
    std::vector<int> values;
    double sum = 0;
    for (const auto& result : results) sum += values.emplace_back(measure(result));
    std::ranges::sort(values);

    std::printf("%-22s%9.2f", title.c_str(), sum / static_cast<double>(values.size()));
    // Rounds down to a value that really occurred: with 100 games the median is at index 99 * 50 /
    // 100 = 49, with 10 games the 90% is at index 8. 0 and 100 give the first and the last.
    for (const std::size_t percent : {0, 10, 50, 90, 100})
        std::printf("%7d", values[(values.size() - 1) * percent / 100]);
    std::printf("\n");
}

void printReport(const std::vector<Result>& results) {
    // The widths of 22, 9 and 7 must match those in printSpread(), or the columns shift.
    std::printf("%-22s%9s%7s%7s%7s%7s%7s\n", "per game", "mean", "least", "10%", "median", "90%", "most");
    printSpread("score", results, &Result::score);
    printSpread("moves", results, &Result::moves);
    printSpread("calls", results, &Result::calls);
    printSpread("market value", results, &Result::marketValue);
    printSpread("peak money", results, &Result::peakMoney);
    printSpread("money earned", results, &Result::moneyEarned);
    printSpread("competitors removed", results, &Result::competitorsRemoved);
    printSpread("non-profits removed", results, &Result::nonProfitsRemoved);
    printSpread("non-profits at once", results, &Result::nonProfitsAtOnce);
    for (const int value : {3, 4, 5}) {
        printSpread("stocks of " + std::to_string(value) + " at once", results, [value](const Result& result) {
            // A game that never had a stock of this value may have no entry, and at() would throw.
            // It counts as 0.
            return result.stocksAtOnce.contains(value) ? result.stocksAtOnce.at(value) : 0;
        });
    }
    // Each game counts as one of two ends: what was not a bankruptcy is reported as out of moves.
    const auto bankrupt = std::ranges::count_if(results, &Result::wentBankrupt);
    std::printf("%td games: %td bankrupt, %td out of moves\n", std::ssize(results), bankrupt,
                std::ssize(results) - bankrupt);
}

} // namespace

// The handler belongs to the whole function, so the driver and the scratch folder are already
// destroyed when it logs the error. The folder is thus removed after a failed run too.
int main(int argc, char** argv) try {
    CommandLine arguments(argc, argv);
    if (arguments.flag("--help")) {
        std::cout << kUsage;
        return EXIT_SUCCESS;
    }
    // The touches take their places on this screen. Without drawing, a frame updates the game but
    // renders nothing.
    drive::Options options{.dataFolder = {}, .size = {540, 960}, .draw = false};
    options.clock = arguments.number("--clock", 0, 4e9).value_or(options.clock);
    const int games = static_cast<int>(arguments.number("--games", 1, 10'000).value_or(100));
    const std::string gameMode = arguments.text("--mode").value_or(mode::kClassic);
    const std::string contacts = arguments.text("--contacts").value_or("");
    const bool eager = arguments.flag("--eager");
    const int leaveEvery = static_cast<int>(arguments.number("--leave", 1, kEndlessGame).value_or(0));
    if (!arguments.check()) return EXIT_FAILURE;

    // What the game prints would drown the report.
    std::cout.setstate(std::ios::failbit);
    // Declared before the driver and so destroyed after it: the application has its folder until
    // its own end.
    const ScratchFolder folder;
    options.dataFolder = folder.path;
    drive::Driver driver(createApplication(), options);
    driver.frame();
    for (const auto* tip : setting::kTips) setting::raiseOnce(tip);
    chooseContacts(contacts);

    std::vector<Result> results;
    for (int game = 1; game <= games; ++game) {
        // Must come before the Player, whose constructor opens the new game. Game 1 starts 86,400
        // seconds after the chosen clock and game 2 172,800.
        Clock::simulate(options.clock + game * kSecondsPerDay);
        // All games run one after the other in the same application, as there can be only one
        // driver to a process.
        results.push_back(bot::Player(driver, gameMode, {.eager = eager, .leaveEvery = leaveEvery}).play());
    }
    // Reached only when every game has ended. One that throws ends the run without a report on the
    // earlier ones.
    printReport(results);
    return EXIT_SUCCESS;
} catch (const std::exception& error) {
    logLine(std::string("pennyfold-bot: ") + error.what());
    return EXIT_FAILURE;
}

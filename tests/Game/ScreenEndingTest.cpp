/*
 * Plays games through the whole screen to their end, by bankruptcy or by the End Game button, and
 * checks what follows: the sale of the board, the score card, the name, sharing, the rescue and
 * the next game. The fixture sets up a position, makes the moves that lead to an ending, and waits
 * long enough for its animations. Results are read from the screen and from the shared services
 * for statistics, highscores and saved games. Where an ending has to survive a launch, the game
 * runs in a process of its own, so only what it has stored carries over.
 */
#include <filesystem>
#include <functional>

#include <gmock/gmock.h>

#include "Game/GameStatistics.h"
#include "Game/SceneGame.h"
#include "Game/ScoreCard.h"
#include "engine/core/Preferences.h"
#include "engine/scene/Director.h"
#include "engine/scene/Events.h"
#include "services/EventNames.h"
#include "services/HighscoreManager.h"
#include "services/SaveGameManager.h"
#include "services/SecureData.h"
#include "services/SettingKeys.h"
#include "services/SettingsManager.h"
#include "tests/support/GameScreen.h"
#include "ui/SceneChange.h"

using namespace engine;

namespace {

constexpr auto kPauseButton = "assets/menuUI/pauseButton.png";
constexpr auto kReplayButton = "assets/sprites/button_replay.png";
constexpr auto kRescueButton = "assets/menuUI/rescueButton.png";
constexpr auto kCursor = "assets/menuUI/textfieldCursor.png";
constexpr auto kShareOffer = "Share your score and receive an extra rescue package";
// A new classic game has its one stock in the middle, with free cells around it.
constexpr auto kFreshBoard = ". / . / . . s1";
/// A full board without a move. Its one stock is worth 6, and all the rest nothing.
constexpr auto kDeadBoard = "s6 c0 c0 c0 c0 / c0 c0 c0 c0 c0 / c0 c0 c0 c0 c0 / c0 c0 c0 c0 c0 / c0 c0 c0 c0 c0";

int gamesPlayed() { return GameStatistics::getInstance().getValue(statistic::kGamesPlayed); }
void setGamesPlayed(int games) { GameStatistics::getInstance().setValue(statistic::kGamesPlayed, games); }
int rescuePackages() { return SecureData::getInstance().getAmountOfRescuePackages(); }

vmk::LeaderBoard::Entry topRow(const std::string& name = mode::kClassic) {
    // The front needs at least one row. There is one even for a mode without a finished game, as a
    // test below reads a score of 0 from it.
    return HighscoreManager::getInstance().getTopEntriesForMode(name, 1).front();
}

class Ending : public GameScreen {
protected:
    void SetUp() override { launchWithoutTips(); }

    /// Makes the move that costs more than the player has. It is still under way on return.
    void overspend(Position position = {}) {
        position.board = "s4 . . c2 n1";
        position.money = 0;
        play(position);
        flick({0, 0}, {1, 0});
    }

    void goBankrupt(const Position& position = {}) {
        overspend(position);
        wait(2);
    }

    /// Goes bankrupt in a fresh classic game.
    void squanderStartMoney() {
        // A new game starts with 10 and a step costs 1, so the eleventh step leads to -1.
        wander(11);
        wait(1.5);
    }

    /// Plays a game to its score card.
    void finishWith(int finalScore, const std::string& name = mode::kClassic) {
        // The sale adds the 6 of the one stock, so the game starts that much lower: a final score
        // of 100 is laid out as 94. The board has no move left, which brings up End Game at once.
        play({.board = kDeadBoard, .score = finalScore - 6}, name);
        tapOn("End Game");
        wait(kSaleSeconds);
    }

    void typeName(const std::string& shown, const std::string& typed) {
        tapOn(shown);
        driver().type(typed);
    }

    /// Nothing of an ending is on screen or still to come, and the board takes moves.
    void expectFreshGame() {
        // An ending that was not properly cancelled could still arrive later, so the checks wait
        // as long as a whole sale would take.
        wait(kSaleSeconds);
        EXPECT_EQ(board(), kFreshBoard);
        for (const auto* name : {"BANKRUPT", "Sell Company", "End Game", "New Game", kRescueButton}) {
            EXPECT_FALSE(sees(name)) << name;
        }
        for (const auto* name : {kPauseButton, "token.png", "10¶", "contactIcon_swap.png"}) {
            EXPECT_TRUE(sees(name)) << name;
        }
        // An ending moves the board, and a new game has to find it back in its usual place. The
        // step after that proves that input is on again, at the usual price of 1 from the 10 at
        // the start.
        EXPECT_EQ(field().position(), Vec2(27, 27));
        swipe({2, 2}, {3, 2});
        EXPECT_EQ(money(), 9);
    }
};

using Naming = Ending;
using Rescue = Ending;
using Sharing = Ending;

} // namespace

TEST_F(Ending, AClassicGameFromItsFirstMoveToTheNextGame) {
    open();
    squanderStartMoney();
    EXPECT_TRUE(sees("BANKRUPT"));
    EXPECT_FALSE(sees(kRescueButton));

    choose("Sell Company");
    // The sale first fills the board to 25 tokens, and those are drawn at random. Their worth is
    // therefore added up here, before they are sold, and not written down as a number.
    ASSERT_EQ(field().getNumberOfToken(), 25);
    int worth = 0;
    for (int i = 0; i < 25; ++i) worth += field().getTokenAtIndex(i)->getValue();
    wait(kSaleSeconds);
    EXPECT_EQ(money(), -1);
    // The final score is the 10 of the start plus the tokens' worth. The debt is not taken off,
    // and the money itself stays at -1.
    EXPECT_TRUE(sees(std::to_string(10 + worth) + "¶"));
    EXPECT_FALSE(SaveGameManager::getInstance().hasStateForMode(mode::kClassic));

    typeName("Enter name", "Ada\n");
    EXPECT_EQ(topRow().getName(), "Ada");
    EXPECT_EQ(topRow().score, 10 + worth);
    choose("twitterIcon.png");
    EXPECT_TRUE(std::filesystem::exists(path("shareImage.png")));

    choose("New Game");
    expectFreshGame();
    EXPECT_EQ(gamesPlayed(), 1);
}

TEST_F(Ending, EndGameSellsTheBoardAndTheDoublerPaysTwice) {
    // The game starts with a score of 50 and the board is worth 6, which makes 56. With the
    // doubler in a slot the 6 counts twice and makes 62, without the contact being tapped.
    for (const auto& [contact, expected] : {std::pair{0, 56}, {17, 62}}) {
        play({.board = kDeadBoard, .contacts = {-1, -1, contact}});
        tapOn("End Game");
        wait(kSaleSeconds);
        EXPECT_EQ(topRow().score, expected);
        EXPECT_EQ(money(), expected);
        EXPECT_TRUE(sees("°6"));
    }
}

TEST_F(Ending, EveryOtherModeKeepsItsOwnScores) {
    for (const auto* name : {mode::kMonopol, mode::kTaxhaven}) {
        finishWith(1400, name);
        EXPECT_EQ(topRow(name).score, 1400);
    }
    // This board is six cells wide and high, so the dead board gets one more column and row. The
    // competitor in the far corner is sold too: 50 + 6 + 9 = 65.
    play({.board = std::string(kDeadBoard) + " . / . . . . . c9", .side = 6}, mode::kGlobalPlayer);
    tapOn("End Game");
    wait(kSaleSeconds);
    EXPECT_EQ(topRow(mode::kGlobalPlayer).score, 65);

    // A score of 1400 would be enough for both unlocks in the classic game. Here it must leave the
    // classic list, the unlocked modes and the best board alone.
    EXPECT_EQ(topRow().score, 0);
    EXPECT_FALSE(Preferences::shared().getBool(setting::kMonopolUnlocked));
    EXPECT_FALSE(SaveGameManager::getInstance().hasStateForMode(mode::kBestGame));
    EXPECT_EQ(rescuePackages(), 1) << "for the third game";
}

// The rows build on each other: 749 and 750, then 1299 and 1300, stand on either side of a limit.
// The last game scores less than the one before it and must neither lock a mode again nor replace
// the best board.
TEST_F(Ending, ClassicScoresUnlockModesAndTheBestBoardIsKept) {
    const struct {
        int score;
        bool monopol, taxhaven;
        int best;
    } cases[] = {{749, false, false, 749},
                 {750, true, false, 750},
                 {1299, true, false, 1299},
                 {1300, true, true, 1300},
                 {1000, true, true, 1300}};
    for (const auto& game : cases) {
        SCOPED_TRACE(game.score);
        finishWith(game.score);
        EXPECT_EQ(Preferences::shared().getBool(setting::kMonopolUnlocked), game.monopol);
        EXPECT_EQ(Preferences::shared().getBool(setting::kTaxhavenUnlocked), game.taxhaven);
        GameState best;
        ASSERT_TRUE(SaveGameManager::getInstance().getGameStateForMode(mode::kBestGame, best));
        EXPECT_EQ(best.score, game.best - 6) << "as it stood before the sale";
    }
}

TEST_F(GameScreen, EndGameLiesBetweenBoardAndContactsOnAWideScreen) {
    options.size = {1280, 720};
    launchWithoutTips();
    play({.board = kDeadBoard});
    const Rect button = find("assets/menuUI/buttonLong.png").value();
    // y grows upwards, so the button has to start above the board's top edge and end below the
    // lower edge of the header.
    EXPECT_GE(button.y, field().worldBox().top());
    EXPECT_LE(button.top(), find("assets/sprites/headerBottom.png").value().y);
}

TEST_F(Ending, EndGameFollowsTheBoard) {
    // Both neighbours of the stock are taken, so no move is left. Calling the contact in the first
    // slot hides the button and letting go of it brings it back, while the doubler in the second
    // slot leaves it where it is.
    play({.board = "s4 c0 / c0", .contacts = {1, 17, 6}});
    EXPECT_TRUE(sees("End Game"));
    tapSlot(0);
    EXPECT_FALSE(sees("End Game"));
    tapSlot(0);
    EXPECT_TRUE(sees("End Game"));
    tapSlot(1);
    EXPECT_TRUE(sees("End Game"));

    // Neither of these contacts ends a move. The first makes a stock that can move, the second sells it.
    tapSlot(2);
    tapCell({1, 0});
    EXPECT_FALSE(sees("End Game"));
    tapSlot(0);
    tapCell({1, 0});
    EXPECT_FALSE(sees("End Game")) << "the first stock has room now";

    // The step leaves {0, 0} free for the next token, which is set to c0. It closes the last gap
    // around s4, so the board is dead although the move itself was possible.
    play({.board = "s4 . c0 / c0 c0", .money = 3, .next = "c0"});
    swipe({0, 0}, {1, 0});
    wait(0.5);
    EXPECT_TRUE(sees("End Game"));
    EXPECT_FALSE(sees("Nearly bankrupt, fuse more!")) << "it would lie over the button";
    pause();
    choose(kReplayButton);
    expectFreshGame();
}

TEST_F(Ending, TheSellButtonSaysSoAfterItHasSaidEndGame) {
    play({.board = "s4 + / c0", .money = -1});
    ASSERT_TRUE(sees("End Game"));
    // A swipe onto a lawsuit is free, so the money stays at -1. The bankruptcy comes with the end
    // of this move, on a board that offered End Game just before.
    swipe({0, 0}, {1, 0});
    wait(1.5);
    EXPECT_TRUE(sees("Sell Company"));
}

TEST_F(Ending, FromEndGameOnNothingAnswersUntilTheGameIsOver) {
    play({.board = "s6 + / c0", .contacts = {16, -1, -1}});
    // The place is noted while the button is in sight, because the taps below have to hit it after
    // the ending has begun.
    const Vec2 pauseButton = find(kPauseButton)->centre();
    tapOn("End Game");
    tap(pauseButton);
    tap(placeOfSlot(0));
    // This would be a valid move at any other time, as a lawsuit may be swiped onto a stock. The
    // board and the score must not change now.
    flick({1, 0}, {0, 0});
    EXPECT_EQ(board(), "s6 + / c0");
    EXPECT_EQ(score(), 50);
    wait(3);
    tap(pauseButton);
    wait(kSaleSeconds);
    EXPECT_FALSE(sees(kReplayButton));
    EXPECT_TRUE(sees("New Game"));

    pause();
    pressBack();
    wait(kSaleSeconds);
    EXPECT_TRUE(sees("New Game"));
    // Pausing and going back on the score card must not count the finished game again.
    EXPECT_EQ(gamesPlayed(), 1);
}

TEST_F(Ending, CashThatExpiresAfterEndGameDoesNotBankruptOrSave) {
    play({.board = "s4 . c0 $0 / c0 c3", .money = 5, .next = "c0"});
    flick({0, 0}, {1, 0});
    // The step has walled in the stock, and the button appears before the cash has expired.
    // Tapping in the first frame that shows it puts the expiry after the start of the ending; the
    // 30 frames keep the loop from running on if it never shows.
    for (int frame = 0; frame < 30 && !sees("End Game"); ++frame) driver().frame();
    tapOn("End Game");
    wait(0.4);
    ASSERT_LT(money(), 0);
    EXPECT_FALSE(sees("BANKRUPT"));
    wait(kSaleSeconds);
    EXPECT_EQ(gamesPlayed(), 1);
}

TEST_F(Ending, TheFrozenBoardLightsNoMoves) {
    goBankrupt();
    // The second wait lets the colours come to rest, so that a difference can only come from
    // holding the stock beside this cell.
    wait(2);
    const Vec2 free = placeOf({2, 0});
    const Color before = colorAt(free);
    hold({1, 0});
    EXPECT_EQ(colorAt(free), before);
}

TEST_F(Ending, ABankruptcyThatComesDuringThePauseIsThereAfterIt) {
    overspend();
    pause();
    wait(2);
    pressBack();
    EXPECT_TRUE(sees("BANKRUPT"));
    choose("Sell Company");
    wait(kSaleSeconds);
    EXPECT_TRUE(sees("New Game"));
}

TEST_F(Ending, ReplayCutsABankruptcyShort) {
    // With three finished games the rescue would be on offer too, so the check that its button is
    // gone has something to catch.
    setGamesPlayed(3);
    overspend();
    pause();
    choose(kReplayButton);
    expectFreshGame();
}

TEST_F(GameScreen, ABoardThatAContactEmptiesIsAGameToFinishAfterALaunch) {
    // The contact ends no move, yet the empty board has to be stored: the second launch knows the
    // game only from its files.
    inEarlierProcess([&] {
        launchWithoutTips();
        play({.board = "s2 . s3", .score = 400, .contacts = {static_cast<int>(Operation::Purge), -1, -1}});
        tapSlot(0);
        ASSERT_EQ(board(), ".");
        EXPECT_TRUE(sees("End Game"));
    });
    launchGame();
    open();
    EXPECT_EQ(score(), 400);
    tapOn("End Game");
    wait(kSaleSeconds);
    EXPECT_TRUE(sees("New Game"));
    // The board was empty when the game was ended, so what goes beyond 400 comes from the tokens
    // that the sale draws.
    EXPECT_GT(topRow().score, 400);
}

using LeavingTheSale = GameScreen;

TEST_F(LeavingTheSale, BringsBackItsEndAndNeverASecondSale) {
    // A bankrupt game with room for the tokens that the sale draws at random, and money to earn with them.
    const auto sellAndLeave = [&](const std::function<void()>& leave) {
        launchWithoutTips();
        GameStatistics::getInstance().setValue(statistic::kMoneyTotal, 500);
        play({.board = "s4 . . c2 n1", .score = 400, .money = 0});
        flick({0, 0}, {1, 0});
        wait(2);
        choose("Sell Company");
        leave();
    };
    // What the next launch finds, after it has sold whatever game it finds unsold.
    const auto found = [&](const std::function<void()>& life, bool killed) {
        if (killed) {
            inKilledProcess(life);
        } else {
            inEarlierProcess(life);
        }
        std::string what;
        inEarlierProcess([&] {
            launchWithoutTips();
            open();
            // A sale that was left may not come up for selling again. If it does, it is carried
            // out here, and its second count or different sum shows in the note.
            if (sees("Sell Company")) {
                choose("Sell Company");
                wait(kSaleSeconds);
            }
            // Processes share no memory, so the result comes back through a file.
            writeFile("note.txt", std::to_string(gamesPlayed()) + " games, " +
                                      std::to_string(GameStatistics::getInstance().getValue(statistic::kMoneyTotal)) +
                                      " earned, best " + std::to_string(topRow().score));
        });
        return readFile("note.txt");
    };

    const std::string unbroken = found([&] { sellAndLeave([&] { wait(kSaleSeconds); }); }, false);
    // This makes sure that the yardstick itself is a game that was finished once. The other ways
    // only have to match it, so a broken one could hide their faults.
    ASSERT_THAT(unbroken, ::testing::StartsWith("1 games, "));
    const std::pair<const char*, std::function<void()>> ways[] = {
        {"the back key", [&] { sellAndLeave([&] { wait(5), pressBack(), wait(1); }); }},
        {"a close", [&] { sellAndLeave([&] { wait(3); }); }},
        {"a close at the end of the count-down", [&] { sellAndLeave([&] { wait(12); }); }},
    };
    for (const auto& [way, life] : ways) {
        SCOPED_TRACE(way);
        // Each run starts without the files of the one before, or its games and scores would add
        // up.
        for (const auto& file : std::filesystem::directory_iterator(options.dataFolder)) {
            std::filesystem::remove_all(file);
        }
        EXPECT_EQ(found(life, false), unbroken);
    }
    // Going to the background is the last chance to store anything before the process is killed.
    // It is tried right at the start of the sale, twice within it and near its end.
    for (const double seconds : {0.0, 2.5, 8.0, 12.0}) {
        SCOPED_TRACE("the background and a kill " + std::to_string(seconds) + " s into the sale");
        for (const auto& file : std::filesystem::directory_iterator(options.dataFolder)) {
            std::filesystem::remove_all(file);
        }
        EXPECT_EQ(found([&] { sellAndLeave([&] { wait(seconds), driver().background(); }); }, true), unbroken);
    }
}

TEST_F(Ending, TheShareButtonsLeaveWithTheGameOverAndReturnWithTheNext) {
    finishWith(100);
    int shares = 0;
    onEvent(event::kShareTwitter, [&shares] { ++shares; });
    // The place is kept because the button can no longer be looked up once it has left, and the
    // taps have to land where it was.
    const Vec2 shareButton = find("twitterIcon.png")->centre();
    tapOn("New Game");
    tap(shareButton);
    wait(2);
    tap(shareButton);
    EXPECT_EQ(shares, 0);

    squanderStartMoney();
    choose("Sell Company");
    wait(kSaleSeconds);
    choose("twitterIcon.png");
    EXPECT_EQ(shares, 1);
    EXPECT_TRUE(sees("New Game"));
}

TEST_F(Ending, AGameStillHearsItsEventsAfterTheSceneBeforeItHasLeft) {
    play({.board = kDeadBoard});
    // The new scene is created while the old one is still shown, so both exist for a time. The old
    // one must take only its own listeners with it when it goes.
    fadeToScene(SceneGame::createScene(), kBlack);
    wait(1);
    tapOn("End Game");
    wait(kSaleSeconds);
    choose("New Game");
    expectFreshGame();
}

TEST_F(Ending, TheScoreCardNamesTheLevelAndTheNext) {
    auto* card = show()->add(make<ScoreCard>());
    card->setPosition(visibleSize().centre());
    card->setContentSize({300, 300});
    // A score that equals a limit belongs to the next level: 99 still aims at 100, and 100 already
    // at 150. The given name stays unseen as long as the score falls within a level.
    for (const auto& [points, next] : {std::pair{0, 100}, {99, 100}, {100, 150}, {2999, 3000}, {9999, 10'000}}) {
        card->setInfo("Off the scale", points, 3);
        EXPECT_TRUE(sees("Next: " + std::to_string(next))) << points;
        EXPECT_FALSE(sees("Off the scale")) << points;
    }
    // Beyond the last level the given name is shown and there is no next limit, so it reads 0. The
    // ten digits are narrowed to 240 points on a card that is 300 wide.
    card->setInfo("Off the scale", 1'000'000'000, 3);
    EXPECT_TRUE(sees("Off the scale"));
    EXPECT_TRUE(sees("Next: 0"));
    EXPECT_NEAR(find("1000000000¶")->width, 240, 0.01f);
}

TEST_F(Rescue, ClearsTheDebtAndTheCompetitorsOnce) {
    setGamesPlayed(3);
    SecureData::getInstance().addRescuePackage(2);
    goBankrupt();
    choose(kRescueButton);
    // Declining and going back both return to the bankruptcy with the offer still open, and
    // neither uses up a package.
    choose("No");
    choose(kRescueButton);
    pressBack();
    EXPECT_TRUE(sees("BANKRUPT"));

    choose(kRescueButton);
    const Vec2 yes = find("Yes")->centre();
    tap(yes);
    // The second tap comes before the question has left. It must not take another package, so one
    // of the two remains.
    tap(yes);
    wait(3);
    EXPECT_EQ(rescuePackages(), 1);
    EXPECT_EQ(board(), "s1 s4 . . n1");
    // The money is set to 35 and not raised by it, which would give 34 from -1. The score does go
    // up by 35, from 50 to 85.
    EXPECT_EQ(money(), 35);
    EXPECT_EQ(score(), 85);
    EXPECT_EQ(field().position(), Vec2(27, 27));
    EXPECT_FALSE(sees("Sell Company"));
    swipe({1, 0}, {2, 0});

    GameState saved;
    ASSERT_TRUE(SaveGameManager::getInstance().getGameStateForMode(mode::kClassic, saved));
    EXPECT_EQ(saved.money, 34);
    // The count of used packages comes from the saved game. One rescue per game is the limit, so
    // there is no offer although a package is left.
    goBankrupt({.rescuePackagesUsed = saved.rescuePackagesUsed});
    EXPECT_FALSE(sees(kRescueButton));
}

TEST_F(Rescue, IsOfferedByATapAndNotByAFingerThatGoesFurther) {
    setGamesPlayed(3);
    SecureData::getInstance().addRescuePackage(1);
    const std::function<void(Rect)> drags[] = {
        [this](Rect button) {
            // The finger starts 15 % of the screen's width left of the button's centre and ends as
            // far to the right, so it passes over the button.
            const Vec2 half{0.15f * options.size.width, 0};
            driver().swipe(button.centre() - half, button.centre() + half, 0.4);
        },
        // The button rises as soon as the finger goes further than a tap, and stays up when it comes back.
        [this](Rect button) {
            driver().down(button.centre());
            driver().move(button.centre() + Vec2{0, button.height});
            driver().frame();
            EXPECT_EQ(find(kRescueButton), button);
            driver().move(button.centre());
            driver().up(button.centre());
        },
    };
    for (const auto& drag : drags) {
        goBankrupt();
        drag(find(kRescueButton).value());
        wait(kOverlaySeconds);
        EXPECT_FALSE(sees("Confirm"));
    }
    // The offer has outlasted the drag, and a plain tap still opens the question.
    choose(kRescueButton);
    EXPECT_TRUE(sees("Confirm"));
}

TEST_F(Rescue, AnUndoRightAfterItKeepsTheRescue) {
    setGamesPlayed(3);
    SecureData::getInstance().addRescuePackage(1);
    goBankrupt({.contacts = {8, -1, -1}});
    choose(kRescueButton);
    choose("Yes");
    wait(3);
    tapSlot(0);
    EXPECT_EQ(board(), "s1 s4 . . n1");
    // The undo is paid for, which leaves 10 less than a plain rescue. Board and score are still
    // those after the rescue, so it has not reached back to the bankruptcy.
    EXPECT_EQ(money(), 25);
    EXPECT_EQ(score(), 85);
    swipe({1, 0}, {2, 0});
    EXPECT_FALSE(sees("BANKRUPT"));
}

TEST_F(Rescue, NeedsThreeFinishedGamesAndAPackage) {
    setGamesPlayed(2);
    goBankrupt();
    EXPECT_FALSE(sees(kRescueButton));
    setGamesPlayed(3);
    goBankrupt();
    // The third finished game brings the button even without a package. Choosing it then leads
    // somewhere other than the question.
    choose(kRescueButton);
    EXPECT_FALSE(sees("Confirm"));
}

TEST_F(Rescue, AContactCalledJustBeforeTheBankruptcyIsLetGo) {
    setGamesPlayed(3);
    SecureData::getInstance().addRescuePackage(1);
    play({.board = "s4 . . c9", .money = 7, .contacts = {20, 16, -1}});
    swipe({0, 0}, {1, 0});
    // The contacts are tapped while this step is under way, which puts them just ahead of the
    // bankruptcy.
    flick({1, 0}, {2, 0});
    tapSlot(0);
    tapSlot(1);
    wait(1.5);
    EXPECT_EQ(score(), 50);

    choose(kRescueButton);
    choose("Yes");
    wait(1.5);
    // The stock stands here after its two steps. If a contact were still called, this tap would
    // use it on the stock, so the money must stay at the 35 of the rescue.
    tapCell({2, 0});
    EXPECT_EQ(money(), 35);
}

TEST_F(Naming, TheCursorFollowsTheTextAndTheNameIsKeptForTheNextGame) {
    finishWith(100);
    const auto expectCursorAfter = [this](const std::string& text) {
        ASSERT_TRUE(sees(text));
        EXPECT_NEAR(find(kCursor)->x, find(text)->right() + 5, 0.01f) << text;
    };
    typeName("Enter name", "Zoë");
    expectCursorAfter("Zoë");
    // One backspace has to remove the whole letter, which takes two bytes in UTF-8. Dropping a
    // single byte would leave a broken name.
    driver().backspace();
    expectCursorAfter("Zo");
    tap({10, 10});
    EXPECT_EQ(topRow().getName(), "Zo");

    // The second game is finished without typing, and its row still carries the name, taken over
    // from the game before.
    finishWith(200);
    expectCursorAfter("Zo");
    EXPECT_EQ(topRow().getName(), "Zo");
}

TEST_F(Naming, OnlyATapStartsANewGameOrOpensTheKeyboard) {
    for (const auto* target : {"New Game", "Enter name"}) {
        for (const auto& drag : drags()) {
            for (const auto& [way, moves] : {std::pair{"onto", drag.endOn}, std::pair{"from", drag.setOutFrom}}) {
                SCOPED_TRACE(drag.what + " " + way + " " + target);
                finishWith(100);
                moves(find(target).value().centre());
                wait(kOverlaySeconds);
                // The letter would replace the prompt if the drag had opened the keyboard, so the
                // prompt still being there proves that it had not.
                driver().type("x");
                EXPECT_TRUE(sees("Enter name"));
                EXPECT_TRUE(sees("New Game"));
            }
        }
    }
    typeName("Enter name", "Ada");
    EXPECT_TRUE(sees("Ada"));
    choose("New Game");
    EXPECT_EQ(topRow().getName(), "Ada");
    expectFreshGame();
}

TEST_F(Naming, ANameIsKeptHoweverThePlayerLeavesIt) {
    const std::function<void()> ways[] = {
        [this] { choose("New Game"); },
        [this] { pressBack(); },
        [this] {
            driver().background();
            driver().foreground();
        },
    };
    // The name grows by a letter with each way of leaving, from A to Ab, Abb and Abbb. A way that
    // lost the letter would show in its own round, as typing adds to the name that is already
    // there.
    std::string name = "A";
    SettingsManager::getInstance().setLastName(name);
    for (const auto& leave : ways) {
        finishWith(100);
        typeName(name, "b");
        leave();
        name += "b";
        EXPECT_EQ(topRow().getName(), name);
        // The name field no longer listens after it has been left, so this letter must not reach
        // the stored name.
        driver().type("x");
        EXPECT_EQ(SettingsManager::getInstance().getLastName(), name);
    }
}

/// What is typed as a name, and what the leaderboard keeps of it.
struct LongName {
    std::string typed;
    std::string kept;
};

// GoogleTest finds this function through the namespace of LongName, so the two have to stay
// together. It keeps thousands of letters out of the test's output.
void PrintTo(const LongName& name, std::ostream* out) { *out << name.typed.size() << " bytes"; }

class LongNames : public Ending, public ::testing::WithParamInterface<LongName> {};

TEST_P(LongNames, KeepToWhatARowHoldsAndLeaveNewGameFree) {
    const auto& [typed, kept] = GetParam();
    finishWith(100);
    typeName("Enter name", typed);
    choose("New Game");
    // The cut falls between letters. One byte for Z and 84 times three make 253, the next o makes
    // 254, and the two bytes of the ë would make 256, so the row ends one byte short of full.
    EXPECT_EQ(topRow().getName(), kept);
    EXPECT_EQ(SettingsManager::getInstance().getLastName(), kept);
    expectFreshGame();
}

std::string repeated(const std::string& text, int times) {
    std::string all;
    for (int time = 0; time < times; ++time) all += text;
    return all;
}

// A row holds 255 bytes, which would end in the middle of the 85th "ë".
INSTANTIATE_TEST_SUITE_P(Naming, LongNames,
                         ::testing::Values(LongName{std::string(2000, 'W'), std::string(255, 'W')},
                                           LongName{"Z" + repeated("oë", 700), "Z" + repeated("oë", 84) + "o"}));

TEST_F(Sharing, ThePictureShowsTheBoardAsItWasBeforeTheSale) {
    play({.board = "s6 c0 . . . . / c0 / . / . / . / . . . . . +", .side = 6}, mode::kGlobalPlayer);
    tapOn("End Game");
    // The board has been sold when the picture is asked for, so it cannot be taken from what is on
    // screen now.
    wait(kSaleSeconds + 0.5);
    choose("facebookIcon.png");

    const auto picture = Image::load(path("shareImage.png"));
    ASSERT_TRUE(picture);
    EXPECT_EQ(picture->width, 800);
    EXPECT_EQ(picture->height, 400);
    // One point lies on a cell that was empty and has to be dark, the other on the lawsuit. The
    // sale fills or clears cells, so a picture taken too late would get at least one of them
    // wrong.
    const Color empty = picture->colorAt(170, 170);
    EXPECT_LT(empty.g, 40);
    EXPECT_GT(picture->colorAt(335, 62).g, 150) << "the lawsuit in the far corner";
}

TEST_F(Sharing, IsRewardedOnceAndOnlyWhileItIsOffered) {
    // The host's part, which reports a share that it has taken.
    const auto hostShares = [] {
        // The cast to a reference throws if the first child is not the game's scene, so a wrong
        // scene fails the test and is not read as something else.
        auto& game = dynamic_cast<SceneGame&>(*Director::shared().scene()->children().front());
        game.didShare(vmk::ShareNetwork::Twitter);
    };
    const struct {
        int game, score;
        bool offered;
    } cases[] = {{1, 351, false},  {11, 350, false}, {12, 351, false},
                 {71, 351, false}, {61, 351, true},  {11, 351, false}};
    for (const auto& [game, points, offered] : cases) {
        SCOPED_TRACE(game);
        // Finishing the game adds one to the count, so it starts one lower for the row to name the
        // game that is being finished.
        setGamesPlayed(game - 1);
        finishWith(points, mode::kMonopol);
        EXPECT_EQ(sees(kShareOffer), offered);

        // The count is taken after the game is over, because a finished game can bring a package
        // by itself. What is added from here on comes from the two shares, of which one may be
        // rewarded.
        const int before = rescuePackages();
        hostShares();
        hostShares();
        wait(0.6);
        EXPECT_EQ(rescuePackages() - before, offered ? 1 : 0);
        EXPECT_EQ(sees("Thank you!"), offered);
    }
}

TEST_F(Rescue, ABankruptcyLeftAndResumedIsTheSameBankruptcyWithTheSameOffer) {
    setGamesPlayed(3);
    SecureData::getInstance().addRescuePackage(1);
    // The order matters: the last round ends in a bankruptcy without a used package, and the
    // rescue after the loop goes on from there.
    for (const int used : {1, 0}) {
        SCOPED_TRACE(used);
        play({.board = "s2 s2 . . c3 / . / . / . / . . . . c2", .score = 150, .money = 1, .rescuePackagesUsed = used});
        swipe({0, 0}, {1, 0});
        wait(2);
        ASSERT_TRUE(sees("BANKRUPT"));
        const std::string bankrupt = board();
        ASSERT_EQ(money(), -1);

        pressBack();
        ASSERT_EQ(screen(), "SceneMenu");
        open();
        wait(2);
        EXPECT_TRUE(sees("BANKRUPT"));
        EXPECT_TRUE(sees("Sell Company"));
        EXPECT_EQ(sees(kRescueButton), used == 0);
        EXPECT_EQ(board(), bankrupt);
        EXPECT_EQ(money(), -1);
        // The fusion has paid 3 on top of 150. Resuming must neither pay it again nor charge the
        // end of the turn a second time.
        EXPECT_EQ(score(), 153);
    }

    // The rescue is offered again, and once it is taken it stays taken.
    choose(kRescueButton);
    choose("Yes");
    wait(3);
    ASSERT_EQ(money(), 35);
    pressBack();
    open();
    EXPECT_FALSE(sees("BANKRUPT"));
    EXPECT_EQ(board(), "s1 s3");
    EXPECT_EQ(money(), 35);
    EXPECT_EQ(rescuePackages(), 0);
    GameState saved;
    ASSERT_TRUE(SaveGameManager::getInstance().getGameStateForMode(mode::kClassic, saved));
    EXPECT_EQ(saved.rescuePackagesUsed, 1);
}

TEST_F(Ending, ABankruptcyThatComesWhileThePlayerLeavesIsThereToSell) {
    play({.board = "s2 s2 . . c3 / . / . / . / . . . . c2", .score = 150, .money = 1});
    flick({0, 0}, {1, 0});
    // The move has not ended yet, so the screen closes before the bankruptcy is shown. The stored
    // game still has to contain it.
    pressBack();
    ASSERT_EQ(screen(), "SceneMenu");
    open();
    wait(2);
    EXPECT_TRUE(sees("BANKRUPT"));
    EXPECT_EQ(money(), -1);
    choose("Sell Company");
    wait(kSaleSeconds);
    EXPECT_TRUE(sees("New Game"));
    EXPECT_EQ(gamesPlayed(), 1);
    EXPECT_GT(topRow().score, 153);
    // With the sale the stored game is gone, so the next visit cannot sell it again.
    EXPECT_FALSE(SaveGameManager::getInstance().hasStateForMode(mode::kClassic));
}

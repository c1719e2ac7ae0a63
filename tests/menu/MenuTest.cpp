/*
 * Plays the menu as a person would, with taps, swipes and the back key, and checks what can then
 * be seen on the screen. The menu reads stored settings, scores and saved games when it is built,
 * so tests store these before `awaitMenu` or before they show a new `SceneMenu`. Taps and swipes
 * need time to take effect, which is why `press` and `turnPages` settle afterwards, while tests of
 * double taps and held fingers use the bare driver calls. Where the screen does not tell enough,
 * `theOnly` fetches the node itself.
 */
#include <filesystem>
#include <functional>

#include "Game/GameState.h"
#include "Game/GameStategy.h"
#include "Game/GameStatistics.h"
#include "engine/draw/Renderer.h"
#include "engine/scene/Events.h"
#include "menu/SceneMenu.h"
#include "menu/StockDiagram.h"
#include "services/EventNames.h"
#include "services/HighscoreManager.h"
#include "services/Modes.h"
#include "services/SaveGameManager.h"
#include "services/SecureData.h"
#include "services/SoundManager.h"
#include "tests/menu/Menu.h"
#include "tests/support/BoardNotation.h"

using namespace engine;

namespace {

// The card draws the name with a space between the letters, and the search needs it in the same
// form.
constexpr auto kClassic = "C L A S S I C";

// --- Launch and background

using Launch = Menu;

TEST_F(Launch, TheIntroIgnoresThePlayerAndLeadsToTheMenuWithNothingMissing) {
    LogCapture log;
    launchGame();
    tap(at(0.5f, 0.5f));
    driver().back();
    wait(2.8);
    EXPECT_EQ(screen(), "SceneIntro");
    EXPECT_FALSE(driver().hasEnded());

    // Together with the 2.8 above this makes the 3.6 that `awaitMenu` allows, so neither the tap
    // nor the back key has shortened or prolonged the intro.
    wait(0.8);
    EXPECT_EQ(screen(), "SceneMenu");
    EXPECT_TRUE(sees(kTitle));
    // The log is expected to name a picture that could not be loaded.
    EXPECT_EQ(log.text().find(".png"), std::string::npos) << log.text();
}

TEST_F(Launch, TheSignLightsUp) {
    launchGame();
    const Rect sign = find("assets/menuUI/velmoraSign.png").value();
    const auto redness = [&] {
        const Image picture = driver().shot();
        // The scene counts y upwards and the picture counts its rows downwards, so the sign's
        // middle has to be flipped. One row across the sign is enough for the comparison.
        const int y = picture.height - static_cast<int>(sign.centre().y);
        int sum = 0;
        for (int x = static_cast<int>(sign.x); x < static_cast<int>(sign.right()); ++x) sum += picture.colorAt(x, y).r;
        return sum;
    };
    const int unlit = redness();
    wait(2.7);
    // An unlit sum of 10000, for example, has to rise above 13000.
    EXPECT_GT(redness(), 1.3 * unlit);
}

TEST_F(Launch, TheBackgroundStopsFramesAndMusicAndSaves) {
    options.recordAudio = true;
    inEarlierProcess([&] {
        openMenu();
        GameStatistics::getInstance().setValue(statistic::kMoneyTotal, 77);
        EXPECT_GT(loudness(0.5), 0.001);

        driver().background();
        // A separate `SecureData` is opened under the same name, so the value must have been
        // stored and not merely be held by the statistics object.
        EXPECT_EQ(SecureData("ssstatistics.na").getIntForKey(statistic::kMoneyTotal), 77);
        const std::string board = notation::board(theOnly<GameField>());
        wait(2);
        EXPECT_LT(loudness(20), 0.0001);
        EXPECT_EQ(notation::board(theOnly<GameField>()), board);

        driver().foreground();
        // With the sound effects silenced, whatever is heard after the return must be the music.
        SoundManager::getInstance().setSoundLevel(0);
        EXPECT_GT(loudness(20), 0.001);
        // Nothing else waits since the return, so the measuring of the loudness above is also what
        // gave the demo time to move.
        EXPECT_NE(notation::board(theOnly<GameField>()), board);
    });
}

// --- Finding the way

using Navigation = Menu;

TEST_F(Navigation, SwipesLeadThroughThePagesAndDimTheChartBesideTheMainPage) {
    openMenu();
    EXPECT_EQ(theOnly<StockDiagram>().opacity(), 150);
    turnPages(-2);
    // The walk starts on the leftmost page. "SETTINGS" stands twice because the fifth swipe finds
    // no further page and must stay there.
    for (const std::string page : {"INFO", "CHALLENGES", kTitle, "CONTACTS", "SETTINGS", "SETTINGS"}) {
        EXPECT_TRUE(sees(page)) << page;
        EXPECT_EQ(theOnly<StockDiagram>().opacity(), page == kTitle ? 150 : 50) << page;
        turnPages(1);
    }
}

TEST_F(Navigation, TheBackKeyLeadsOneStepOutAtEachDepth) {
    openMenu();
    turnPages(2);
    press("CLEAR SCORES");
    pressBack();
    EXPECT_FALSE(sees("Cancel"));
    EXPECT_TRUE(sees("SETTINGS"));
    // One step is enough from the second page on the right. The back key leads straight to the
    // main page, not through the page between.
    pressBack();
    EXPECT_TRUE(sees(kTitle));

    press(kPlayButton);
    EXPECT_FALSE(sees(kTitle));
    pressBack();
    EXPECT_TRUE(sees(kTitle));

    EXPECT_FALSE(driver().hasEnded());
    // The bare key is used here, because `pressBack` would go on waiting after the game has ended.
    driver().back();
    EXPECT_TRUE(driver().hasEnded());
}

TEST_F(Navigation, TheFirstTapAfterASwipeElsewhereCounts) {
    openMenu();
    turnPages(2);
    // The back key moves the pages without a finger, so the state left by the last swipe must not
    // swallow the next tap.
    pressBack();
    press(kPlayButton);
    EXPECT_TRUE(sees(kClassic));
}

TEST_F(Navigation, ASwipeTriggersNothingThatItCarriesAlong) {
    openMenu();
    // The drag is short and slow, too little to turn the page, so the page slides back with the
    // finger having begun on a control.
    const auto dragAndReturn = [&](Vec2 place) {
        driver().swipe(place, place + Vec2{40, 0}, 1.5);
        settle();
    };
    dragAndReturn(find(kPlayButton).value().centre());
    EXPECT_TRUE(sees(kTitle));

    turnPages(2);
    dragAndReturn(barsOver("MUSIC"));
    // The test has not set the level, so 2 is the value from before the drag.
    EXPECT_EQ(SoundManager::getInstance().getMusicLevel(), 2);

    // Four pages to the left lead from the second page on the right to the second on the left.
    turnPages(-4);
    dragAndReturn(find("Credits").value().centre());
    EXPECT_FALSE(sees("Dismiss"));

    turnPages(2);
    press(kPlayButton);
    dragAndReturn(find(kPlayButton).value().centre());
    EXPECT_TRUE(sees(kClassic));
}

TEST_F(Navigation, NoDragThatEndsOnAPagesOwnTapPressesIt) {
    launchGame();
    // The result is a function, so the place is looked up only when the page is in view. The name
    // is copied into it, since the parameter is gone by the time it is called.
    const auto onScreen = [](const std::string& name) { return [name] { return find(name).value().centre(); }; };
    const struct {
        const char* what;
        /// The pages to turn from the main one, and whether to go on down to the modes.
        int pages;
        bool modes;
        std::function<Vec2()> place;
        /// What a press there would have brought on.
        std::function<bool()> pressed;
    } cases[] = {
        {"the credits", -2, false, onScreen("Credits"), [] { return sees("Dismiss"); }},
        {"the corner that leads back", -2, false, [this] { return at(0.88f, 0.85f); }, [] { return sees(kTitle); }},
        {"the play button", 0, false, onScreen(kPlayButton), [] { return sees(kClassic); }},
        {"a contact's ring", 1, false, onScreen("assets/menuUI/contactRing.png"), [] { return sees("DONE"); }},
        {"the arrow back", 0, true, onScreen("navArrow.png"), [] { return sees(kTitle); }},
        {"the card's play button", 0, true, onScreen(kPlayButton), [] { return screen() != "SceneMenu"; }},
        {"the card's list icon", 0, true, onScreen("listIcon.png"), [] { return sees("close.png"); }},
    };
    for (const auto& target : cases) {
        for (const auto& drag : drags()) {
            SCOPED_TRACE(drag.what + " to " + target.what);
            // Each pair of target and drag gets a fresh menu, so a press that slipped through
            // cannot change the pairs after it.
            show(SceneMenu::createScene());
            turnPages(target.pages);
            if (target.modes) press(kPlayButton);
            drag.endOn(target.place());
            settle();
            EXPECT_FALSE(target.pressed());
        }
    }
}

TEST_F(Navigation, SwipesAlongTheRowLeaveTheModeCardsAlone) {
    openMenu();
    press(kPlayButton);
    // The row of pages is swiped while the cards are out of view. The first card must still be in
    // front afterwards, and only a swipe made on the cards themselves brings up the second.
    press("navArrow.png");
    turnPages(1);
    pressBack();
    press(kPlayButton);
    EXPECT_TRUE(sees(kClassic));
    turnPages(1);
    EXPECT_TRUE(sees("M O N O P O L E"));
}

// --- The chart

/// Every frame is put on the screen, as in a window.
class Chart : public Menu {
protected:
    Chart() { options.draw = true; }
};

TEST_F(Chart, TheMainPageShowsThroughItsPicturesWhatItsNodesDraw) {
    openMenu();
    // The quotes move, the demo plays and its labels drift.
    for (int frame = 0; frame < 180; ++frame) {
        driver().frame();
        // A few pixels may differ, but the limit holds for each frame, so a picture left standing
        // after its nodes have moved would show.
        EXPECT_LE(pixelsApartFromTheSceneDrawnDirectly(), 8) << "frame " << frame;
    }
}

TEST_F(Chart, APageBesideTheMainPageIsDrawnWhenTheQuotesMoveAndWhileTheChartFades) {
    openMenu();
    turnPages(1);
    ASSERT_TRUE(sees("CONTACTS"));
    // About four quotes a second come in from the right.
    const long presented = presentedIn(4);
    // Four quotes a second over four seconds make about 16. Far fewer would mean that quotes move
    // undrawn, and far more that unchanged frames are drawn as well.
    EXPECT_GE(presented, 12);
    EXPECT_LE(presented, 20);

    // This starts the chart's fade from 50 back to 150 while the page beside it stays in view.
    sendEvent(event::kHideBlur);
    for (int frame = 0; frame < 24; ++frame) {
        driver().frame();
        // What was last put on the screen is compared with a newly drawn picture, so a frame of
        // the fade that was left out would differ.
        EXPECT_TRUE(Renderer::shared().readFrame().pixels == driver().shot().pixels) << "frame " << frame;
    }
    EXPECT_EQ(theOnly<StockDiagram>().opacity(), 150);
}

// --- The demo board

class Demo : public Menu, private GameField::Delegate {
protected:
    // A slash parts the rows and a dot is an empty cell. A row may stop after its last token, as
    // the third does with four cells of five.
    static constexpr auto kOpening = "c1 . . . c3 / . . s1 s4 $4 / . -2 s2 +2 / . s3 n7 / c2 . . . c4";

    void saveBestGame(const std::string& tokens) {
        auto* field = GameField::create(5, 5, this, GameStategy::getClassicStrategy());
        field->clear();
        notation::lay(*field, tokens);
        GameState state;
        field->loadIntoGameState(state);
        SaveGameManager::getInstance().saveGameStateForMode(state, mode::kBestGame);
        // The save has to be on the disk at once, because a test goes on to shorten the file.
        engine::files::commit();
    }
    static std::string board() { return notation::board(theOnly<GameField>()); }
    std::string boardOfANewMenu() {
        show(SceneMenu::createScene());
        return board();
    }

private:
    // The board needs a delegate, but this one only carries tokens into a save, so nothing has to
    // be counted or answered.
    void addPoints(float /*amount*/) override {}
    void updateNextToken() override {}
    void madeUserMoveOperation(Operation /*operation*/) override {}
    void endMove() override {}
    int GFgetScore() override { return 0; }
};

TEST_F(Demo, ShowsTheBestGameOrElseTheOpening) {
    launchGame();
    EXPECT_EQ(boardOfANewMenu(), kOpening);

    saveBestGame("s9 c2 / . n3");
    EXPECT_EQ(boardOfANewMenu(), "s9 c2 / . n3");

    // Cut to 60 bytes the save is incomplete, and the menu must fall back to the opening instead
    // of showing half a board.
    std::filesystem::resize_file(path("gss_highest_score_save.sg"), 60);
    EXPECT_EQ(boardOfANewMenu(), kOpening);

    saveBestGame("");
    EXPECT_EQ(boardOfANewMenu(), kOpening) << "a contact emptied that board";
}

TEST_F(Demo, PlaysOnlyWhileItIsInView) {
    openMenu();
    // Only the boards before and after are compared, so the time must be long enough for the demo
    // to make a move.
    const auto playsFor = [&](double seconds) {
        const std::string before = board();
        wait(seconds);
        return board() != before;
    };
    turnPages(1);
    EXPECT_FALSE(playsFor(20));
    turnPages(-1);
    press(kPlayButton);
    EXPECT_FALSE(playsFor(20));
    pressBack();
    // The last check shows that the demo can move within 20 seconds, without which the two checks
    // above would prove little.
    EXPECT_TRUE(playsFor(20));
}

TEST_F(Demo, EarnsThePlayerNothing) {
    launchGame();
    // This is stored between the launch and the menu, so the first menu already shows it.
    saveBestGame("s9 c1 s9");
    awaitMenu();
    wait(15);
    // Ten is higher than the nines that were laid, so the demo has really played. Otherwise the
    // zeros below would mean nothing.
    ASSERT_EQ(theOnly<GameField>().getHighestMarketValue(), 10);
    EXPECT_EQ(GameStatistics::getInstance().getValue(statistic::kCompetitorsRemoved), 0);
    EXPECT_EQ(GameStatistics::getInstance().getValue(statistic::kTokensRemoved), 0);
}

// --- The mode cards

using Modes = Menu;

TEST_F(Modes, ADoubleTapOnTheFirstGameStartsOnlyTheTutorial) {
    openMenu();
    press(kPlayButton);
    const Vec2 play = find(kPlayButton).value().centre();
    // Both presses are given with no waiting between them, and the tap below adds a third before
    // the scene has had time to change.
    for (int i = 0; i < 2; ++i) {
        driver().down(play);
        driver().up(play);
    }
    tap(play);
    settle();
    EXPECT_EQ(screen(), "SceneTutorial");

    show(SceneMenu::createScene());
    press(kPlayButton);
    press(kPlayButton);
    // The tutorial shown once is not shown again, and the same button now starts the game.
    EXPECT_EQ(screen(), "SceneGame");
}

TEST_F(Modes, ALockedCardShowsOnlyItsHintAndIgnoresTaps) {
    openMenu();
    press(kPlayButton);
    const Vec2 play = find(kPlayButton).value().centre();
    for (const auto* hint : {"750", "1300", "Coming soon"}) {
        // The finger is held at the end of its way, so the card can be examined while it is still
        // sliding in and not only once it rests.
        driver().down(at(0.95f, 0.5f));
        driver().move(at(0.05f, 0.5f));
        EXPECT_FALSE(sees("assets/menuUI/scoreCard.png")) << hint;
        driver().up(at(0.05f, 0.5f));
        settle();

        EXPECT_TRUE(reads(hint));
        // The place was taken from the first card, where the play button would be if this card had
        // one.
        tap(play);
        settle();
        ASSERT_EQ(screen(), "SceneMenu");
    }
}

TEST_F(Modes, AnUnlockedCardStartsItsOwnGame) {
    launchGame();
    // Without this the play button would lead to the tutorial instead of a game.
    Preferences::shared().setInt(setting::kTutorialStep, 1);
    Preferences::shared().setBool(setting::kMonopolUnlocked, true);
    Preferences::shared().setBool(setting::kTaxhavenUnlocked, true);
    // The number is both the card's place and the count of swipes that lead to it from the first.
    for (const auto& [card, game] : {std::pair{1, "SceneGameMonopol"}, {2, "SceneGameTaxhaven"}}) {
        show(SceneMenu::createScene());
        press(kPlayButton);
        turnPages(card);
        press(kPlayButton);
        EXPECT_EQ(screen(), game);
    }
}

TEST_F(Modes, TheLeaderboardReplacesTheScoreCardUntilThePageIsLeft) {
    launchGame();
    HighscoreManager::getInstance().insertNewHighscore(432, 7, "Ada", mode::kClassic);
    awaitMenu();
    press(kPlayButton);
    const Vec2 play = find(kPlayButton).value().centre();
    const Rect icon = find("listIcon.png").value();

    for (const std::string wayOut : {"icon", "arrow", "back key"}) {
        SCOPED_TRACE(wayOut);
        press("listIcon.png");
        // The play button lies under the list now, and a tap on its former place must not start a
        // game.
        tap(play);
        settle();
        EXPECT_TRUE(sees("Ada"));
        EXPECT_FALSE(sees("432¶"));

        if (wayOut == "icon") press("close.png");
        if (wayOut == "arrow") press("navArrow.png");
        if (wayOut == "back key") pressBack();
        // The arrow and the back key leave the page altogether, so it has to be entered again to
        // see that the list has gone.
        if (wayOut != "icon") press(kPlayButton);
        EXPECT_FALSE(sees("Ada"));
        EXPECT_TRUE(sees("432¶"));
    }

    // The second tap comes before the list has settled. The icon must end up exactly where it was,
    // not stuck part of the way.
    tap(icon.centre());
    tap(icon.centre());
    settle();
    EXPECT_EQ(find("listIcon.png"), icon);
    EXPECT_TRUE(sees("432¶"));
}

// --- The rate prompt

class Rating : public Menu {
protected:
    // Both numbers are stored before the menu is built, as that is when it decides whether to ask.
    bool isAskedAfter(int games, unsigned bestScore) {
        GameStatistics::getInstance().setValue(statistic::kGamesPlayed, games);
        HighscoreManager::getInstance().setNewHighscore(mode::kClassic, bestScore);
        show(SceneMenu::createScene());
        settle();
        return sees("No thanks");
    }
    static int packages() { return SecureData::getInstance().getAmountOfRescuePackages(); }
};

TEST_F(Rating, OnlyASeasonedPlayerIsAskedAndOnlyOnce) {
    inEarlierProcess([&] {
        launchGame();
        // The limits are tried one at a time: 500 points are too few with 16 games, and 15 games
        // are too few with 501 points. Only both together bring the question.
        EXPECT_FALSE(isAskedAfter(16, 500));
        EXPECT_FALSE(isAskedAfter(15, 501));
        EXPECT_TRUE(isAskedAfter(16, 501));

        const int before = packages();
        press("No thanks");
        EXPECT_FALSE(sees("No thanks") || sees("Thank you!"));
        EXPECT_EQ(packages(), before);
    });
    // The numbers qualify again after a new launch, so only the stored memory of having asked can
    // keep the prompt away.
    launchGame();
    EXPECT_FALSE(isAskedAfter(16, 501));
}

TEST_F(Rating, ADoubleTapPaysOnePackage) {
    launchGame();
    ASSERT_TRUE(isAskedAfter(16, 501));
    const int before = packages();
    // The boxes come sorted from the top down, so index 1 is the second long button. `at` throws
    // if there are fewer than two.
    const Vec2 rate = findAll("assets/menuUI/buttonLong.png").at(1).centre();
    tap(rate);
    tap(rate);
    settle();
    EXPECT_TRUE(sees("Thank you!"));

    press("Ok");
    // Two quick taps add one package and no more, so the first must already have closed the offer.
    EXPECT_EQ(packages(), before + 1);
    // The prompt must also give the taps back to the menu once it is gone.
    press(kPlayButton);
    EXPECT_TRUE(sees(kClassic));
}

} // namespace

/*
 * Plays the menu the way a player does, with taps, swipes, holds and the back key, and checks what
 * then stands on the screen or in the stored scores, settings and games. The fixtures build on
 * Menu, and their tests reach a page by turning pages from the title page: contacts and settings
 * lie one and two to the right, challenges and info one and two to the left. Options are set
 * before the launch, as the launch needs them. Where a choice must outlast a restart, the first
 * run goes into inEarlierProcess and the test launches again after it.
 */
#include <filesystem>
#include <iomanip>

#include <gmock/gmock.h>

#include "Game/ContactList.h"
#include "Game/GameField.h"
#include "Game/GameState.h"
#include "Game/GameStatistics.h"
#include "engine/core/Clock.h"
#include "engine/core/Files.h"
#include "engine/draw/Label.h"
#include "menu/ChallengesTableView.h"
#include "menu/ContactsThumbs.h"
#include "menu/SceneMenu.h"
#include "menu/StockLine.h"
#include "services/GameManager.h"
#include "services/HighscoreManager.h"
#include "services/Localization.h"
#include "services/Modes.h"
#include "services/SaveGameManager.h"
#include "services/SoundManager.h"
#include "tests/menu/Menu.h"
#include "vmk/Config.h"

using namespace engine;
using testing::ElementsAre;

namespace {

// --- Contacts

class ContactsPage : public Menu {
protected:
    // The game must have been launched already; the page is only turned once the menu has arrived.
    void openPage() {
        awaitMenu();
        turnPages(1);
    }
    /// The names of the visible icons, from the top down.
    static std::vector<std::string> icons() {
        constexpr std::string_view kPrefix = "contactIcon_";
        auto sprites = drive::Driver::look().sprites;
        std::erase_if(sprites, [&](const auto& sprite) { return !sprite.name.starts_with(kPrefix); });
        // Heights grow upwards, so the greatest y comes first. The sort is stable, and icons at
        // the same height keep the order in which they were found.
        std::ranges::stable_sort(sprites, std::greater{}, [](const auto& sprite) { return sprite.box.y; });

        // Only the middle of the file name is kept: "contactIcon_swap.png" gives "swap.png"
        // without the prefix and "swap" without the ending. pressIcon() puts both back.
        std::vector<std::string> names;
        for (const auto& sprite : sprites)
            names.push_back(std::filesystem::path(sprite.name.substr(kPrefix.size())).stem());
        return names;
    }
    void pressIcon(const std::string& name) { press("contactIcon_" + name + ".png"); }
    // Slots count from 0 in the order in which the rings are found. A slot without a ring makes
    // at() throw, which ends the test there.
    void editSlot(int slot) {
        tap(findAll("assets/menuUI/contactRing.png").at(slot).centre());
        settle();
    }
    // Leaves the test inside the classic game. It asks only that these icons are present, not in
    // which order or whether there are others.
    void expectInTheNextGame(const std::vector<std::string>& names) {
        startClassicGame();
        for (const auto& name : names) EXPECT_TRUE(sees("contactIcon_" + name + ".png")) << name;
    }
};

TEST_F(ContactsPage, TheChoiceAppearsInTheNextGameAlsoAfterARestart) {
    inEarlierProcess([&] {
        launchGame();
        // The unlock comes before the page is opened, so that the page is built with the contact
        // available.
        ContactList::getInstance().unlockContactID(2);
        openPage();
        editSlot(1);
        pressIcon("lower");
        EXPECT_TRUE(sees("The Critic") && sees("8¶") && reads("\n8 rounds cooldown"));
        press("DONE");

        editSlot(2);
        press("ZOZEV");
        pressIcon("jump");
        press("DONE");
        EXPECT_THAT(icons(), ElementsAre("swap", "lower", "jump"));

        turnPages(-1);
        expectInTheNextGame({"swap", "lower", "jump"});
        // Without its saved state the next run has no classic game to resume, so the contacts seen
        // there must come from the stored choice.
        SaveGameManager::getInstance().removeCurrentState(mode::kClassic);
    });
    openMenu();
    expectInTheNextGame({"swap", "lower", "jump"});
}

TEST_F(ContactsPage, NeitherALockedContactNorAnotherSlotsCanBeChosen) {
    launchGame();
    // The score gives the locked contact below a progress to show: 120 of the 300 it asks for.
    HighscoreManager::getInstance().setNewHighscore(mode::kClassic, 120);
    openPage();
    editSlot(1);
    pressIcon("sell");
    EXPECT_TRUE(sees("Blocked") && reads(" (120/ 300)"));
    pressIcon("blocked");
    EXPECT_TRUE(sees("Blocked"));

    // Neither tap may have filled slot 1, so it still holds its placeholder when the selection
    // closes.
    press("DONE");
    EXPECT_THAT(icons(), ElementsAre("swap", "placeholder", "placeholder"));
}

TEST_F(ContactsPage, ASelectionHoldsThePagerUntilTheBackKeyCommitsIt) {
    launchGame();
    openPage();
    editSlot(0);
    press("ZOZEV");
    pressIcon("bonus");
    // While the selection is open, this turn must do nothing: DONE stays, and neither the page's
    // heading nor the pager's dots come into view.
    turnPages(1);
    EXPECT_TRUE(sees("DONE"));
    EXPECT_FALSE(sees("CONTACTS") || sees("pageDot.png"));

    // The back key does two things here: it keeps "bonus" in slot 0 and leads to the title page,
    // hence the turn back to the contacts afterwards.
    pressBack();
    EXPECT_TRUE(sees(kTitle));
    turnPages(1);
    EXPECT_TRUE(sees("CONTACTS"));
    EXPECT_THAT(icons(), ElementsAre("bonus", "placeholder", "placeholder"));
}

TEST_F(ContactsPage, HastyTapsLeaveEverythingAtRestAndRight) {
    launchGame();
    openPage();
    // The places at rest are noted before the hurry starts, so that a movement which is cut short
    // and leaves something displaced shows up as a different box.
    const Rect icon = find("contactIcon_swap.png").value();
    editSlot(0);
    const Rect tabs = find("assets/menuUI/tabBar.png").value();
    // These taps follow one another without settle(), so that later ones may arrive while the bar
    // still moves.
    for (int i = 0; i < 4; ++i) tap(tabs.centre());
    settle();
    EXPECT_EQ(find("assets/menuUI/tabBar.png"), tabs);

    tap(tabs.centre());
    // DONE is pressed a tenth of a second after the tap, again without waiting for rest. Icon and
    // choice must still end up as they were.
    wait(0.1);
    press("DONE");
    EXPECT_THAT(icons(), ElementsAre("swap", "placeholder", "placeholder"));
    EXPECT_EQ(find("contactIcon_swap.png"), icon);
}

TEST_F(ContactsPage, AShortRosterIsFilledUpWithPlaceholders) {
    std::filesystem::create_directories(path("assets/config"));
    writeFile("assets/config/contacts.ini", "[swap]\nid = 0\nfile = contactIcon_swap.png\n");
    // The data folder stands in as the asset folder just long enough for the roster of one to be
    // read. The assertion must therefore stay between the two folder calls, since getInstance() is
    // what reaches for the list; prepareFolders() then sets the folders up again for the launch.
    files::setFolders(options.dataFolder, options.dataFolder);
    ASSERT_EQ(ContactList::getInstance().getNumberOfContacts(), 1);
    Runtime::prepareFolders(options.dataFolder);

    launchGame();
    openPage();
    editSlot(0);
    press("ZOZEV");
    // The tab has twelve places and the only contact is not among them. Pressing a placeholder
    // chooses nothing, so slot 0 keeps "swap".
    EXPECT_EQ(icons(), std::vector<std::string>(12, "placeholder"));
    pressIcon("placeholder");
    press("DONE");
    EXPECT_THAT(icons(), ElementsAre("swap", "placeholder", "placeholder"));
}

TEST_F(ContactsPage, EachKindOfUnlockShowsItsOwnProgress) {
    launchGame();
    // The values 120, 6, 1, 2, 3 and 4 all differ, so the number in a progress text tells which
    // source it was read from.
    HighscoreManager::getInstance().insertNewHighscore(120, 6, "Ada", mode::kClassic);
    auto& statistics = GameStatistics::getInstance();
    statistics.setValue(statistic::kMoneyTotal, 1);
    statistics.setValue(statistic::kCompetitorsRemoved, 2);
    statistics.setValue(statistic::kNonProfitsRemoved, 3);
    statistics.setValue(statistic::kUpgradeUses, 4);

    // The first number of a condition selects its kind, and the goal may follow at different
    // positions: "1,9" compares the 6 from the highscore with 9, while "4,1,20" and "4,5,10" use
    // their second number to choose between the 2 competitors and the 3 non-profits. "6" brings no
    // goal of its own, yet 50 is shown.
    const std::pair<const char*, const char*> cases[] = {
        {"0,0,750", "(120/ 750)"}, {"1,9", "(6/ 9)"}, {"2,900", "(1/ 900)"}, {"3,2,0,0,6", ""}, {"4,1,20", "(2/ 20)"},
        {"4,5,10", "(3/ 10)"},     {"4,0,10", ""},    {"5,120", ""},         {"6", "(4/ 50)"},  {"0,750", ""},
    };
    for (const auto& [condition, text] : cases) {
        Contact contact;
        contact.unlockCondition = ContactList::getUnlockConditionsFromString(condition);
        EXPECT_EQ(ContactsThumbs::getUnlockProgress(&contact), text) << condition;
    }
}

// --- Challenges

class ChallengesPage : public Menu {
protected:
    // An unknown name would not fail here, because Localization::get() hands back the key itself;
    // the text is then simply not found on the screen.
    static std::string goal(const std::string& name) { return Localization::get("CHALLENGE_" + name + "_GOAL"); }
    // The middle of the goal's text, measured upwards. value() throws if the row is not on the
    // screen, so scroll it into view first.
    static float heightOf(const std::string& name) { return find(goal(name)).value().centre().y; }
};

TEST_F(ChallengesPage, ARowShowsItsPictureAndItsSecretOnlyOnceItIsUnlocked) {
    launchGame();
    auto& achievements = GameManager::getInstance().getAC();
    // Unlocked before the menu is awaited, so that the list already knows of it. POINTS_1 then
    // shows its own picture, while VALUE_1 has to hide its picture behind the locked one.
    achievements.unlockAchievement("points_1");
    awaitMenu();
    turnPages(-1);
    EXPECT_GT(heightOf("POINTS_1"), heightOf("VALUE_1"));
    EXPECT_TRUE(sees("rew_points_1.png") && sees("rew_locked.png") && sees("rew_rescue.png"));
    EXPECT_FALSE(sees("rew_value_1.png"));

    // An upward flick over most of the screen brings later rows into view, among them one whose
    // text is still hidden by question marks.
    driver().swipe(at(0.5f, 0.1f), at(0.5f, 0.9f), 0.1);
    settle();
    EXPECT_TRUE(sees("??????????"));
}

TEST_F(ChallengesPage, TheListFollowsADragGlidesAfterAFlickAndStopsAtItsEnds) {
    openMenu();
    turnPages(-1);
    const float top = heightOf("POINTS_1");
    const float start = heightOf("PEAK_1");
    // Moves the finger by the distance, upwards if positive, and waits until the list rests, so a
    // measured height includes the glide.
    const auto drag = [&](float distance, double seconds) {
        driver().swipe(at(0.05f, 0.5f), at(0.05f, 0.5f) + Vec2{0, distance}, seconds);
        settle();
    };
    // At 120 units a second the list stops with the finger. The next drag covers 60 in 0.1 s, or
    // 600 a second, and glides on for 72 more, which is 0.12 s at that speed.
    drag(120, 1);
    EXPECT_NEAR(heightOf("PEAK_1"), start + 120, 1);
    drag(60, 0.1);
    EXPECT_NEAR(heightOf("PEAK_1"), start + 120 + 60 + 72, 2);

    // The list stands 252 above its start by now. Pulling it back by 400 would carry it 148 too
    // far, but it must stop where it began.
    drag(-400, 1);
    EXPECT_NEAR(heightOf("POINTS_1"), top, 1);

    // A flick that takes no time at all.
    driver().down(at(0.5f, 0.2f));
    // Finger down and up fall in the same moment, so there is no elapsed time from which to work
    // out a speed. The list must still come to rest at a definite place, with POINTS_4 where
    // PEAK_1 first stood.
    driver().up(at(0.5f, 0.8f));
    settle();
    EXPECT_NEAR(heightOf("POINTS_4"), start, 1);
}

TEST_F(ChallengesPage, EveryTextKeepsClearOfTheNextRowOnATallPhone) {
    options.size = {1080, 2400};
    for (const auto* language : {"en", "de"}) {
        options.language = language;
        // Each language gets a run of its own, since the language is an option that must be set
        // before the launch.
        inEarlierProcess([&] {
            launchGame();
            auto& achievements = GameManager::getInstance().getAC();
            // Unlocked rows show their real texts instead of the hidden ones. The scene is created
            // after this loop so that it is built from the unlocked state.
            for (const auto* each : achievements.getAchievementsArray())
                achievements.unlockAchievement(each->getCommonID());
            show(SceneMenu::createScene());
            turnPages(-1);
            for (const auto& node : stackingOrder(theOnly<ChallengesTableView>())) {
                if (const auto* text = dynamic_cast<Label*>(node.get())) {
                    // A text may fill at most four fifths of its parent's height: 80 in a row of
                    // 100. The rest is the gap to the next row.
                    EXPECT_LE(text->boundingBox().height, 0.8f * text->parent()->contentSize().height)
                        << text->getString();
                }
            }
        });
    }
}

// --- Settings

class SettingsPage : public Menu {
protected:
    void openPage() {
        awaitMenu();
        turnPages(2);
    }
    /// The phone sleeps while the finger rests.
    void hold(const std::string& name, double seconds) {
        const Vec2 place = find(name).value().centre();
        driver().down(place);
        // No frame runs during the sleep, so the whole time reaches the game at once, in the
        // single frame before the finger lifts.
        Clock::sleep(seconds);
        driver().frame();
        driver().up(place);
        settle();
    }
    /// The phone works all along.
    void pressFor(const std::string& name, double seconds) {
        const Vec2 place = find(name).value().centre();
        // A swipe that ends where it starts is a resting finger with frames running underneath.
        driver().swipe(place, place, seconds);
        settle();
    }
    // Needs an entry even in a cleared table, because at(0) throws on an empty list; a cleared
    // mode counts as having a score of 0.
    static bool hasScore(const std::string& mode) {
        return HighscoreManager::getInstance().getTopEntriesForMode(mode, 1).at(0).score > 0;
    }
};

TEST_F(SettingsPage, TheLevelsChangeWhatIsHeardAndLast) {
    options.recordAudio = true;
    // Measures the click of the button, which is why it taps without settling first. The last
    // second of waiting keeps the sound of Cancel out of the next measurement.
    const auto loudnessOfAButton = [&] {
        tapOn("CLEAR SCORES");
        const double heard = loudness(1);
        press("Cancel");
        wait(1);
        return heard;
    };
    inEarlierProcess([&] {
        launchGame();
        openPage();
        tap(barsOver("MUSIC"));
        EXPECT_GT(loudness(0.5), 0.001);
        tap(barsOver("MUSIC"));
        // The music gets two seconds to fall silent, so that afterwards only the button is heard
        // in the measurements.
        wait(2);
        EXPECT_LT(loudness(0.5), 0.0001);

        const double atTwo = loudnessOfAButton();
        // Loudness grows in step with the level, so going from 2 to 3 gives 3 / 2 = 1.5. The next
        // tap leads round to silence at 0 and the last one to 1, which the second run must find.
        tap(barsOver("SOUND"));
        EXPECT_NEAR(loudnessOfAButton() / atTwo, 1.5, 0.1);
        tap(barsOver("SOUND"));
        EXPECT_LT(loudnessOfAButton(), 0.0001);
        tap(barsOver("SOUND"));
    });
    launchGame();
    EXPECT_LT(loudness(2), 0.0001);
    EXPECT_EQ(SoundManager::getInstance().getSoundLevel(), 1);
}

TEST_F(SettingsPage, ClearingTheScoresAsksFirstAndLeavesAMenuThatWorks) {
    launchGame();
    for (const auto* name : mode::kAll) HighscoreManager::getInstance().insertNewHighscore(432, 7, "Ada", name);
    openPage();
    press("CLEAR SCORES");
    press("Cancel");
    // Every mode was given a score, so a single mode cleared in spite of Cancel would show here,
    // and so would one left over after Yes.
    EXPECT_TRUE(std::ranges::all_of(mode::kAll, hasScore));

    press("CLEAR SCORES");
    press("Yes");
    EXPECT_TRUE(std::ranges::none_of(mode::kAll, hasScore));

    press(kPlayButton);
    press("listIcon.png");
    EXPECT_TRUE(sees("close.png"));
    EXPECT_FALSE(sees("Ada"));
    pressBack();

    // The pager must still work after the clearing: it reaches the contacts, and an open selection
    // still holds it at the second turn.
    turnPages(1);
    press("contactIcon_swap.png");
    turnPages(1);
    EXPECT_TRUE(sees("DONE"));
    EXPECT_FALSE(sees("CONTACTS"));
}

TEST_F(SettingsPage, APressAsLongAsAnUnhurriedTapAsksAboutTheScoresAndOnlyALongHoldShowsTheNotice) {
    launchGame();
    openPage();
    // Without frames 0.5 s still counts as a tap, with frames 0.45 s. The first pair is written
    // out because it gives the list its element type.
    for (const auto& [seconds, sleeping] : {std::pair{0.2, false}, {0.25, true}, {0.45, false}, {0.5, true}}) {
        SCOPED_TRACE(testing::Message() << std::setprecision(3) << seconds << " s"
                                        << (sleeping ? ", the phone asleep" : ""));
        if (sleeping) {
            hold("CLEAR SCORES", seconds);
        } else {
            pressFor("CLEAR SCORES", seconds);
        }
        EXPECT_TRUE(sees("Do you want to reset all scores?"));
        EXPECT_FALSE(sees("Hello Agent Smith"));
        // Pressed only if it is there, so that one failed duration does not keep the others from
        // being tried.
        if (sees("Cancel")) press("Cancel");
    }

    pressFor("CLEAR SCORES", 1);
    EXPECT_TRUE(sees("Hello Agent Smith"));
    EXPECT_FALSE(sees("Reset"));
}

TEST_F(SettingsPage, ALongHoldOffersToDeleteTheGamesInProgress) {
    openMenu();
    startClassicGame();
    auto& games = SaveGameManager::getInstance();
    GameState state;
    // The running game's state is stored under two modes, so that the test can tell deleting the
    // classic game from deleting everything. The menu is created only after the commit, with both
    // games in place.
    theOnly<GameField>().loadIntoGameState(state);
    for (const auto* name : {mode::kClassic, mode::kBestGame}) games.saveGameStateForMode(state, name);
    engine::files::commit();
    show(SceneMenu::createScene());
    turnPages(2);

    // At 0.7 s the hold is long enough for the notice, whose first button must leave the games
    // alone; the second removes only the classic one.
    hold("CLEAR SCORES", 0.7);
    press("Feed the clouds");
    EXPECT_TRUE(games.hasStateForMode(mode::kClassic));

    hold("CLEAR SCORES", 0.7);
    press("Clear the vulcano");
    EXPECT_FALSE(games.hasStateForMode(mode::kClassic));
    EXPECT_TRUE(games.hasStateForMode(mode::kBestGame));
    EXPECT_TRUE(sees(kTitle));
}

TEST_F(SettingsPage, SignsInAndReplaysTheTutorialWithItsTips) {
    launchGame();
    auto& settings = Preferences::shared();
    // Set by hand, so that finding it false later proves that the tutorial resets the tips.
    settings.setBool(setting::kTipLawsuits, true);
    openPage();
    press("assets/menuUI/gpgIcon.png");
    EXPECT_TRUE(settings.getBool(setting::kSignedIn));

    press("TUTORIAL");
    EXPECT_EQ(screen(), "SceneTutorial");
    EXPECT_FALSE(settings.getBool(setting::kTipLawsuits));
    EXPECT_EQ(settings.getInt(setting::kTutorialStep), 1);
}

TEST_F(SettingsPage, ASwipeAcrossItsButtonsOnlyMovesThePages) {
    launchGame();
    auto& settings = Preferences::shared();
    settings.setBool(setting::kTipLawsuits, true);
    openPage();

    // To the left there is no page beyond this last one, which slides back; to the right the contacts page comes in.
    for (const float direction : {-1.0f, 1.0f}) {
        const Vec2 middle = find("TUTORIAL").value().centre();
        // The finger travels 0.3 of the screen's width, centred on the button, so it passes over
        // TUTORIAL without the button being pressed.
        const Vec2 half{direction * 0.15f * options.size.width, 0};
        driver().swipe(middle - half, middle + half, 0.4);
        settle();
        EXPECT_EQ(screen(), "SceneMenu");
        EXPECT_EQ(sees("SETTINGS"), direction < 0);
        EXPECT_EQ(sees("CONTACTS"), direction > 0);
    }
    EXPECT_TRUE(settings.getBool(setting::kTipLawsuits));
    EXPECT_EQ(settings.getInt(setting::kTutorialStep), 0);

    // Nor does a drag that ends on the levels or the games service count as a tap on them.
    turnPages(1);
    // Both drags start just beneath the SOUND heading and go to targets that would react to a tap.
    // The level must stay at 2 and the player signed out.
    const float below = find("SOUND").value().y - 0.03f * options.size.height;
    for (const Vec2 end : {barsOver("SOUND"), find("assets/menuUI/gpgIcon.png").value().centre()}) {
        driver().swipe({end.x, below}, end, 0.3);
        settle();
    }
    EXPECT_EQ(SoundManager::getInstance().getSoundLevel(), 2);
    EXPECT_FALSE(settings.getBool(setting::kSignedIn));
}

// --- Info

using InfoPage = Menu;

TEST_F(InfoPage, CentresItsTilesShowsTheCreditsAndLeadsBackFromItsCorner) {
    openMenu();
    turnPages(-2);
    // The free space left of the first icon must equal that right of the last one, to within half
    // a unit.
    EXPECT_NEAR(find("orbiskIcon.png").value().x, options.size.width - find("calvaneIcon.png").value().right(), 0.5);

    for (const auto* wayOut : {"Dismiss", "close.png"}) {
        press("Credits");
        EXPECT_TRUE(reads("Pennyfold v" + vmk::Config::getInstance().getVersionString()));
        press(wayOut);
        EXPECT_FALSE(sees("Dismiss"));
    }
    // Close to the upper right corner; the tap must lead back to the title page.
    tap(at(0.88f, 0.85f));
    settle();
    EXPECT_TRUE(sees(kTitle));
}

// --- The ticker

using Ticker = Menu;

TEST_F(Ticker, AStockThatLeavesOnTheLeftComesInAgainOnTheRight) {
    launchGame();
    auto* ticker = show()->add(make<StockLine>());
    for (const auto* name : {"a", "b"}) ticker->pushBackInfo(name, 7);
    // The strip is only 100 wide, so stocks have to take turns. A starts at the left edge, is gone
    // after 4 s while B shows, and after 4 more is back inside, right of the edge.
    ticker->setContentSize({100, 20});
    wait(1.0 / 60);
    EXPECT_NEAR(find("A - 7").value().x, 0, 1);

    wait(4);
    EXPECT_FALSE(sees("A - 7"));
    EXPECT_TRUE(sees("B - 7"));
    wait(4);
    EXPECT_GT(find("A - 7").value().x, 0);
}

} // namespace

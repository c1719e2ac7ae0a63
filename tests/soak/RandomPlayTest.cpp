/*
 * Plays the game at random from a seed and checks that it keeps running, that no game gets stuck
 * and that the back key leads to the main page. The test body strings outings together; each one
 * looks at the screen, acts on what it saw, lingers, and ends with the two checks. A look is a
 * snapshot in _look and _items, which the acting methods read until the next look replaces it.
 * Along the way the looks count which sights came up, and a long run must have come upon each of
 * them.
 */
#include <array>
#include <iostream>
#include <map>
#include <random>

#include "Game/ContactList.h"
#include "Game/GameStatistics.h"
#include "engine/core/Preferences.h"
#include "engine/scene/Director.h"
#include "services/HighscoreManager.h"
#include "services/Localization.h"
#include "services/SettingKeys.h"
#include "tests/soak/Soak.h"
#include "tests/support/BoardNotation.h"
#include "tests/support/GameScreen.h"
#include "ui/CrossController.h"
#include "ui/OverlayManager.h"
#include "ui/PageController.h"
#include "ui/ThemeHelper.h"

using namespace engine;

namespace {

constexpr auto kTitle = "assets/menuUI/title.png";
constexpr auto kPlayButton = "assets/menuUI/playButton.png";
constexpr int kMainPage = 2;

/// From this many actions on, a run must have been everywhere.
constexpr int kThoroughActions = 40'000;

/// Something that the player can come upon, and the screen, picture or text key by which it is known.
struct Sight {
    // Also the key into _seen. The tutorial's closing and the three game modes are asked for by
    // this name further down, so renaming them here alone would leave those counts at zero.
    const char* name;
    const char* sign;
};

// Each entry is a demand on thorough runs, which fail if it never came up. A new sight needs a way
// for random play to get there.
constexpr Sight kSights[] = {
    {"intro", "SceneIntro"},
    {"main page", kTitle},
    {"mode cards", "C L A S S I C"},
    {"locked mode", "lock.png"},
    {"leaderboard", "Developer"},
    {"challenges", "Challenges"},
    {"info", "Info"},
    {"contacts", "Contacts"},
    {"settings", "CLEAR SCORES"},
    {"reset question", "Do you want to reset all scores?"},
    {"secret question", "Hello Agent Smith"},
    {"contact choice", "assets/menuUI/contactRingSelected.png"},
    {"credits", "Dismiss"},
    {"rating question", "No thanks"},
    {"tutorial", "SceneTutorial"},
    {"tutorial: investing", "INVESTMENT_0_DESC"},
    {"tutorial: long fusions", "FUSIONS_2_DESC"},
    {"tutorial: competitors", "COMPETITORS_1_DESC"},
    {"tutorial: contacts", "CONTACTS_DESC"},
    {"tutorial: closing", "END_END_TITLE"},
    {"classic", "SceneGame"},
    {"monopole", "SceneGameMonopol"},
    {"tax haven", "SceneGameTaxhaven"},
    {"pause", "assets/sprites/button_replay.png"},
    {"tip: saving", "TIPP_SAVE_TITLE"},
    {"tip: lawsuits", "TIPP_LAWSUITS_TITLE"},
    {"tip: non-profits", "TIPP_NON_PROFIT_TITLE"},
    {"tip: monopole", "INTRO_MONOPOL"},
    {"tip: tax haven", "INTRO_TAXHAVEN"},
    {"contact too dear", "CONTACT_NOT_ENOUGHT_MONEY"},
    {"contact cooling down", "Cooldown"},
    {"other contacts", "CONTACT_CHANGE_MESSAGE"},
    {"near bankruptcy", "Near bankrupcy, do more fusions!"},
    {"no move left", "End Game"},
    {"bankrupt", "SELL_BUTTON_TEXT"},
    {"rescue offer", "assets/menuUI/rescueButton.png"},
    {"rescue question", "Do you really want to use one Government Rescue Package?"},
    {"game over", "New Game"},
    {"share offer", "Share your score and receive an extra rescue package"},
};

/// The text keys of the buttons that take a game or the tutorial further.
constexpr std::array kWaysOn{"Ok", "Yes", "Next", "Start Game", "End Game", "SELL_BUTTON_TEXT", "New Game"};

// The first node of this type in stacking order, or null if there is none or no scene is running.
// The pointer does not keep the node alive, so ask again after each step of the game.
template <class T>
T* onStage() {
    if (!Director::shared().scene()) return nullptr;
    for (const auto& node : stackingOrder(*Director::shared().scene())) {
        if (auto* match = dynamic_cast<T*>(node.get())) return match;
    }
    return nullptr;
}

bool hasOverlay() { return OverlayManager::getInstance().getNumberOfQueuedOverlays() > 0; }

/// Here the back key closes the game.
bool isOnMainPage() {
    auto* cross = onStage<CrossController>();
    return cross && !hasOverlay() && cross->getVerticalPage() == CrossController::Position::Middle &&
           cross->getPageController()->getIndexOfCurrentPage() == kMainPage;
}

/// A player who mixes sense with nonsense, and seldom waits for anything to finish.
class RandomPlay : public GameScreen, public ::testing::WithParamInterface<int> {
protected:
    // Size, language and clock follow from the seed and must be set before the launch. Seed 0
    // plays in German at 270 x 480, seed 1 in English at 270 x 600, and seed 4 has the first size
    // again, but in English. The pairs of size and language repeat after twelve seeds.
    void SetUp() override {
        constexpr std::array<Size, 4> kSizes{{{270, 480}, {270, 600}, {384, 512}, {640, 360}}};
        options.size = kSizes.at(_seed % kSizes.size());
        options.language = _seed % 3 == 0 ? "de" : "en";
        options.clock += _seed;
        launchGame();
    }

    /// Plays for a while from the main page on, in one mood, and then finds the way back.
    void outing(int most) {
        // Only a long and mostly sensible outing gets through the tutorial, and seldom the first.
        const bool studies = _outings % (_seen["tutorial: closing"] > 0 ? 40 : 8) == 7;
        // An ordinary outing takes 20 to 219 actions, and one in twelve draws from 20 to 1019.
        // Tutorial outings are the eighth, the sixteenth and so on, or one in forty once the
        // closing page has been seen. The caller's limit cuts all of these short.
        const int end = _actions + std::min(most, studies ? 1500 : 20 + below(oneIn(12) ? 1000 : 200));
        // The mood is the percentage of sensible actions and holds for the whole outing: at 0 each
        // action is random, at 90 one in ten.
        const int sense = studies ? 90 : pick(std::array{0, 30, 60, 90});
        // The games must be saved before setting out, so that a mode entered on this outing can
        // pick them up.
        if (_veteran) leaveGamesBehind();
        if (isOnMainPage()) studies ? openTutorial() : setOut();
        while (_actions < end) {
            observe();
            below(100) < sense ? actWithSense() : actAtRandom();
            ++_actions;
            if (Director::shared().isChangingScene()) ++_duringFades;
            linger();
            ASSERT_FALSE(driver().hasEnded());
        }
        driver().foreground();
        // The last action may have left a finger down. It has to be lifted before the checks,
        // which tap and swipe themselves.
        driver().up(anywhere());
        // A fatal failure only leaves the method it happens in, so it has to be passed on here,
        // before the way back is tried.
        ASSERT_NO_FATAL_FAILURE(expectGameGoesOn());
        returnToMainPage();
        ++_outings;
    }

    /// Gives the player what takes many games to earn.
    void becomeVeteran() {
        // The test asks for this before each outing once a fifth of the actions are done, and only
        // the first call does anything. Until then the other modes stay locked, which gives the
        // sight of a locked mode its chance.
        if (std::exchange(_veteran, true)) return;
        for (const auto* key : {setting::kMonopolUnlocked, setting::kTaxhavenUnlocked}) setting::raiseOnce(key);
        Preferences::shared().setInt(setting::kTutorialStep, 1);
        HighscoreManager::getInstance().insertNewHighscore(600, 7, "Ada", mode::kClassic);
        ContactList::getInstance().unlockAll();
    }

    void report() {
        std::cout << "Seed " << _seed << ": " << _actions << " actions, " << _duringFades << " of them in a fade, "
                  << driver().frames() << " frames, " << _outings << " returns to the main page\n";
        for (const auto& sight : kSights) std::cout << "  " << sight.name << ": " << _seen[sight.name] << "\n";
    }

    // Must stay declared before _random, which is seeded from it. With SEED at 10, the two
    // instances play seeds 10 and 11.
    const int _seed = soakSetting("SEED", 0) + GetParam();
    int _actions = 0;
    std::map<std::string, int> _seen;

private:
    // --- Chance, apart from the game's own

    int below(std::size_t limit) { return static_cast<int>(_random() % limit); }
    bool oneIn(int count) { return below(count) == 0; }
    // The list must not be empty, as its size is the divisor in below(). Repeating a value raises
    // its odds: of {0, 0, 10, 60}, 0 comes up half the time.
    template <class List>
    typename List::value_type pick(const List& list) {
        return list[below(list.size())];
    }
    // From 0 to 1 in thousandths, both ends included. On a view 270 wide, anywhere() thus gives x
    // from -10 to 287.
    float fraction() { return static_cast<float>(below(1001)) / 1000; }
    /// Also a little outside the view, as a mouse can be.
    Vec2 anywhere() { return Vec2{fraction() * options.size.width, fraction() * options.size.height} * 1.1f - 10.0f; }

    // --- Looking

    void observe() {
        // Pointers from spot() lead into _items and are void after this.
        _look = drive::Driver::look();
        _items = _look.texts;
        _items.insert(_items.end(), _look.sprites.begin(), _look.sprites.end());
        for (const auto& [name, sign] : kSights) {
            // Counts looks and not visits: a page that stays up for ten actions counts ten times.
            if (_look.scene == sign || spot(sign)) ++_seen[name];
        }
    }

    /// A picture, or the text of a key.
    const drive::Item* spot(const std::string& sign) const {
        // The sign itself is compared too, for pictures and for texts that are not translated, and
        // the upper-case form for headings.
        const std::string text = Localization::get(sign);
        const std::string heading = ThemeHelper::UppercaseString(text);
        for (const auto& item : _items) {
            if (item.name == sign || item.name == text || item.name == heading) return &item;
        }
        return nullptr;
    }

    bool isInGame() const { return _look.scene.starts_with("SceneGame") || _look.scene == "SceneTutorial"; }

    /// Of a few things on screen the one touched least, so that a rare button is not lost among the tiles.
    Vec2 somethingNew() {
        if (_items.empty()) return anywhere();
        auto best = pick(_items);
        // Five draws in all, and on a tie the earlier one stays. Touches are counted by name, so
        // all tiles with one picture share a count and soon lose to a button that was rarely
        // touched.
        for (int i = 0; i < 4; ++i) {
            if (const auto other = pick(_items); _touches[other.name] < _touches[best.name]) best = other;
        }
        ++_touches[best.name];
        return best.box.centre();
    }

    // --- Acting

    void linger() {
        // Half of the actions get no wait at all, so the next one can land in the middle of an
        // animation or a fade. The others wait up to a quarter of a second, and one in ten of them
        // up to 1.5 seconds.
        if (oneIn(2)) driver().wait(oneIn(10) ? 1.5 * fraction() : 0.25 * fraction());
        if (oneIn(100)) driver().shot();
    }

    void turnPage(int direction) {
        // A positive direction swipes from right to left.
        const float from = direction > 0 ? 0.8f : 0.2f;
        driver().swipe(options.size.at(from, 0.5f), options.size.at(1 - from, 0.5f), 0.1);
    }

    void turnPages(int count) {
        for (int i = 0; i < std::abs(count); ++i) {
            turnPage(count);
            // Lets the page settle, or the next swipe would catch it still moving.
            wait(0.6);
        }
    }

    void openTutorial() {
        turnPages(2);
        choose(Localization::get("TUTORIAL"));
    }

    /// Heads for a page or a mode, which chance alone would seldom get to.
    void setOut() {
        const bool plays = !oneIn(3);
        if (plays) choose(kPlayButton);
        // A veteran looks through up to two further mode cards, while a beginner stays at the
        // first. Without playing, it is up to two pages to either side of the main page.
        const int pages = plays ? (_veteran ? below(3) : 0) : below(5) - 2;
        turnPages(pages);
        // Looked up again, since the cards have moved and the one now shown may have no play
        // button. One time in five the card is left as it is.
        if (const auto button = find(kPlayButton); plays && button && !oneIn(5)) tap(button->centre());
    }

    void actAtRandom() {
        // The bounds add up: 35 in a hundred are taps on things, 12 taps anywhere, 15 swipes, 5
        // moves or page turns, 15 half touches, 4 the back key, 9 typing and 5 a trip to the
        // background.
        const int kind = below(100);
        if (kind < 35) {
            tap(somethingNew());
        } else if (kind < 47) {
            tap(anywhere());
        } else if (kind < 62) {
            const Vec2 from = oneIn(2) ? somethingNew() : anywhere();
            const Vec2 to = anywhere();
            driver().swipe(from, to, 0.2 * fraction());
        } else if (kind < 67) {
            isInGame() ? moveOnBoard() : turnPage(oneIn(2) ? 1 : -1);
        } else if (kind < 82) {
            touchByHalves();
        } else if (kind < 86) {
            // On the main page the key would close the game, and the outing would count that as a
            // failure. In a running game it is pressed only one time in eight, so that games last.
            if ((!isInGame() || hasOverlay() || oneIn(8)) && !isOnMainPage()) driver().back();
        } else if (kind < 95) {
            typeSomething();
        } else {
            driver().background();
            if (oneIn(2)) tap(anywhere());
            // Comes within the same action, so the looks and actions after it find the game in
            // front again.
            driver().foreground();
        }
    }

    void hold(Vec2 place) { driver().swipe(place, place, 0.7); }

    /// A finger that stays down while other things happen, or taps twice within one frame.
    void touchByHalves() {
        switch (below(5)) {
            // The finger stays down over the following actions until some later one lifts it. Its
            // place is remembered, so that case 2 can let go there, even if nothing was down.
            case 0: driver().down(_finger = somethingNew()); break;
            case 1: driver().move(_finger = anywhere()); break;
            case 2: driver().up(_finger); break;
            case 3: hold(somethingNew()); break;
            default:
                for (int i = 0; i < 2; ++i) {
                    driver().down(_finger = somethingNew());
                    driver().up(_finger);
                }
        }
    }

    void typeSomething() {
        if (const auto* cursor = spot("assets/menuUI/textfieldCursor.png")) tap(cursor->box.centre() - Vec2{12, 0});
        if (oneIn(4)) return driver().backspace();
        // Among these are text of several bytes per character, markup and format signs, and two
        // bytes that are not valid UTF-8. They are sent whether or not a text field is open.
        driver().type(pick(std::array{"a", "Ada ", "\n", "Größe", "株式会社", "💰", "<&'\">", "%s%D", "\xff\xc3", "\t",
                                      "a name far longer than any row of a leaderboard has room for"}));
    }

    void actWithSense() {
        if (!isInGame()) return oneIn(4) ? hold(somethingNew()) : tap(somethingNew());
        if (const auto* rescue = spot("assets/menuUI/rescueButton.png"); rescue && !hasOverlay() && oneIn(2)) {
            return tap(rescue->box.centre());
        }
        for (const auto* key : kWaysOn) {
            // Each button in view is passed over half the time. With "Ok" and "Yes" both shown,
            // "Ok" gets one half and "Yes" a quarter, and the rest falls through to the steps
            // below.
            if (const auto* button = spot(key); button && oneIn(2)) return tap(button->box.centre());
        }
        // The board is compared only while this button is in view, so only those looks count as
        // idle.
        if (const auto* reset = spot("Reset"); reset && isGettingNowhere()) return tap(reset->box.centre());
        if (hasOverlay()) return driver().back();
        oneIn(8) ? tap(placeOfSlot(below(3))) : moveOnBoard();
        // The button is away while a company is sold, which takes its time.
        if (!spot("assets/menuUI/pauseButton.png")) wait(0.4);
    }

    /// True once for every so many times that the board is found as it was.
    bool isGettingNowhere() {
        const std::string now = board();
        _idleLooks = now == std::exchange(_lastBoard, now) ? _idleLooks + 1 : 0;
        // True at 29, 59 and 89 idle looks, so after a reset that did not help, play gets 30 more
        // looks. Any change of the board starts again from zero.
        return _idleLooks % 30 == 29;
    }

    /// Mostly a move that the rules allow, as a swipe or as two taps.
    void moveOnBoard() {
        const GameField& board = field();
        Cell from{below(board.columns()), below(board.rows())};
        Cell to = from + pick(step::kAll);
        // One time in five there are no tries, and the random cell and step above stand, whether
        // allowed or not. Otherwise up to ten tokens are drawn until one can move. If none can,
        // the last one is pushed in a random direction.
        for (int tries = oneIn(5) ? 0 : 10; tries > 0 && board.getNumberOfToken() > 0; --tries) {
            const Token* token = board.getTokenAtIndex(below(board.getNumberOfToken()));
            from = token->getGridPos();
            to = from + pick(step::kAll);
            const auto moves = board.getPossibleMovesForGridPos(from);
            if (moves.empty()) continue;
            const Token* partner = board.getPossibleFusionTokenForToken(token);
            // A fusion is taken three times in four when there is one, as plain moves alone would
            // seldom get a game far.
            to = partner && !oneIn(4) ? partner->getGridPos() : pick(moves);
            break;
        }
        const Vec2 start = placeOf(from);
        const Vec2 end = placeOf(to);
        if (!oneIn(4)) return driver().swipe(start, end, 0.05);
        tap(start);
        tap(end);
    }

    /// Saves games that are rich, poor, crowded or dead, with any contacts, and brings back what is shown only once.
    void leaveGamesBehind() {
        for (const auto* name : {mode::kClassic, mode::kMonopol, mode::kTaxhaven}) {
            // The mode then keeps whatever game was saved before.
            if (oneIn(4)) continue;
            const int gaps = pick(std::array{0, 0, 10, 60});
            const int stocks = pick(std::array{0, 50, 80});
            Position position{.board = "s3", .score = below(1500), .money = pick(std::array{0, 3, 40, 900})};
            // The first cell is set above, so there is always a stock. A slash goes before cells
            // 5, 10, 15 and 20, which makes five rows of five. Gaps are a percentage of the cells,
            // stocks a percentage of those that are filled.
            for (int cell = 1; cell < 25; ++cell) {
                position.board += cell % 5 == 0 ? " / " : " ";
                if (below(100) < gaps) {
                    position.board += ".";
                } else if (below(100) < stocks) {
                    position.board += pick(std::array{"s1", "s2", "s2", "s3", "s4", "s9", "+", "-", "$5"});
                } else {
                    position.board += pick(std::array{"c0", "c1", "c3", "n2", "n7"});
                }
            }
            position.next = pick(std::array{"s1", "s2", "c2", "n3", "+"});
            auto& roster = ContactList::getInstance();
            // Drawn independently, so one contact can turn up twice.
            for (int& id : position.contacts)
                id = roster.getContactForIndex(below(roster.getNumberOfContacts()))->getID();
            save(position, name);
        }
        if (oneIn(10)) {
            for (const auto* key : {setting::kTipLawsuits, setting::kTipNonProfit, setting::kTipMonopol,
                                    setting::kTipTaxhaven, setting::kTipContactChange, setting::kRatePromptShown}) {
                Preferences::shared().setBool(key, false);
            }
        }
        if (oneIn(4)) {
            GameStatistics::getInstance().setValue(statistic::kGamesPlayed, 20);
            SecureData::getInstance().addRescuePackage(1);
        }
    }

    // --- No dead ends

    /// Whatever has happened to it, sensible play changes the board of a game sooner or later.
    void expectGameGoesOn() {
        wait(0.6);
        // Asked only after the wait, when a change of scene has had time to finish. The tutorial
        // is not held to this rule.
        if (!screen().starts_with("SceneGame")) return;
        const std::string before = board();
        for (int tries = 0; tries < 200; ++tries) {
            observe();
            // Leaving the game, a changed board or the offer of a new game all count as going on.
            // The 200 tries leave room for several resets by actWithSense().
            if (!isInGame() || board() != before || spot("New Game")) return;
            actWithSense();
            wait(0.3);
        }
        FAIL() << "the game is stuck at " << before << evidence();
    }

    void returnToMainPage() {
        wait(0.6);
        // Checked before each press, because one press too many would close the game.
        for (int presses = 0; presses < 12 && !isOnMainPage(); ++presses) pressBack();
        wait(0.6);
        const auto title = find(kTitle);
        ASSERT_TRUE(isOnMainPage() && title) << "the back key does not lead to the main page" << evidence();
        // A page that stopped halfway would have its title off centre.
        ASSERT_NEAR(title->centre().x, options.size.width / 2, 1) << evidence();

        // Being shown is not enough: a leftover overlay or a stuck touch could still swallow taps.
        // The press after it leads back, for the next outing to start from.
        choose(kPlayButton);
        ASSERT_FALSE(isOnMainPage()) << "the main page takes no taps" << evidence();
        pressBack();
    }

    // Runs only when a check fails, since its result is streamed into the failure message. The
    // picture thus shows the moment of failure, and the seed and action tell how to get there
    // again.
    std::string evidence() {
        const std::string file = ::testing::TempDir() + "pennyfold-random-play-" + std::to_string(_seed) + ".png";
        EXPECT_TRUE(driver().shot().savePng(file));
        return " (seed " + std::to_string(_seed) + ", action " + std::to_string(_actions) + ", " + file + ")";
    }

    // Separate from the game's own chance, so a draw here does not shift what the game draws.
    std::mt19937 _random{static_cast<unsigned>(_seed)};
    drive::Look _look;
    std::vector<drive::Item> _items;
    std::map<std::string, int> _touches;
    Vec2 _finger{};
    std::string _lastBoard;
    int _idleLooks = 0;
    bool _veteran = false;
    int _duringFades = 0;
    int _outings = 0;
};

} // namespace

TEST_P(RandomPlay, NothingCrashesAndTheMainPageIsAlwaysWithinReach) {
    const int actions = soakSetting("ACTIONS", 1500);
    while (_actions < actions && !HasFailure()) {
        if (_actions >= actions / 5) becomeVeteran();
        // No outing takes more than a tenth of the actions, so a run without failures tries the
        // way back at least ten times. With 1500 actions that is 150 at most, and the player
        // becomes a veteran from 300 on.
        outing(std::min(actions - _actions, actions / 10));
    }
    // Comes before the expectations, so the counts are printed for a failed run too.
    report();

    EXPECT_GT(_seen["classic"] + _seen["monopole"] + _seen["tax haven"], 0);
    // A short run cannot be expected to see everything, and a failed one was cut off early.
    if (actions < kThoroughActions || HasFailure()) return;
    for (const auto& sight : kSights) EXPECT_GT(_seen[sight.name], 0) << sight.name;
}

INSTANTIATE_TEST_SUITE_P(Seeds, RandomPlay, ::testing::Values(0, 1));

/*
 * Turns positions into saved games, plays them by touches and reads the results from the nodes on
 * screen. A position becomes a GameState, is saved for its mode and is loaded when that mode's
 * scene opens. No node is remembered between calls: field and header search the current scene each
 * time, so they follow a change of scene, and throw when it holds no game.
 */
#include "tests/support/GameScreen.h"

#include <stdexcept>

#include "Game/OperationCell.h"
#include "Game/SceneGameGlobalPlayer.h"
#include "Game/SceneGameMonopol.h"
#include "Game/SceneGameTaxhaven.h"
#include "engine/core/Files.h"
#include "engine/draw/Sprite.h"
#include "engine/scene/Director.h"
#include "services/SaveGameManager.h"
#include "services/SettingKeys.h"
#include "tests/support/BoardNotation.h"
#include "ui/LabelHeader.h"

using namespace engine;

namespace {

/// The nodes of a class below `root`, in the order of the tree.
template <class T>
void collect(const Node& root, std::vector<T*>& found) {
    // A node comes before those below it, and the search goes on below a match. `root` itself is
    // never among the results.
    for (const auto& child : root.children()) {
        if (auto* match = dynamic_cast<T*>(child.get())) found.push_back(match);
        collect(*child, found);
    }
}

// The index counts in tree order, so the readers below depend on the order in which the header's
// nodes were added. The reference lasts as long as its node.
template <class T>
T& nth(const Node& root, std::size_t index = 0) {
    std::vector<T*> found;
    collect(root, found);
    if (index >= found.size()) throw std::logic_error("no game is on screen");
    return *found[index];
}

Scene* sceneOf(const std::string& name) {
    if (name == mode::kMonopol) return SceneGameMonopol::createScene();
    if (name == mode::kTaxhaven) return SceneGameTaxhaven::createScene();
    if (name == mode::kGlobalPlayer) return SceneGameGlobalPlayer::createScene();
    // Any other name, not just the classic mode's, ends up here.
    return SceneGame::createScene();
}

} // namespace

GameState Position::toState() const {
    auto* field = GameField::create(side, side, nullptr, GameStategy::getClassicStrategy());
    field->clear();
    notation::lay(*field, board);
    // Between two moves, no token has just arrived.
    for (int index = 0; index < field->getNumberOfToken(); ++index) field->getTokenAtIndex(index)->isNew = false;

    GameState state;
    field->loadIntoGameState(state);
    // This and what follows must come after loadIntoGameState, so that the position's own values
    // are the ones that stay.
    state.stoneQueue.clear();
    state.stoneQueueSize = 0;
    state.moneySpawnCounter = moneySpawnCounter;
    // The type is the sign's index in kSigns: "s1" gives type 0 and value 1, "$7" type 4 and value
    // 7.
    state.nextType = static_cast<int>(notation::parse(next).type);
    state.nextValue = notation::parse(next).value;
    state.score = score;
    state.money = money;
    state.contactIds = contacts;
    state.cooldowns = cooldowns;
    state.rescuePackagesUsed = rescuePackagesUsed;
    state.contactsUsed = contactUsed ? GameState::kContactsUsed : GameState::kNoContactsUsed;
    return state;
}

void GameScreen::launchWithoutTips() {
    launchGame();
    for (const auto* key : setting::kTips) setting::raiseOnce(key);
}

void GameScreen::save(const Position& position, const std::string& mode) {
    const GameState state = position.toState();
    // A failed assertion returns from this function alone: nothing is saved, yet play still goes
    // on to open the mode.
    ASSERT_TRUE(state.isPlayable());
    save(state, mode);
}

void GameScreen::save(const GameState& state, const std::string& mode) {
    SaveGameManager::getInstance().saveGameStateForMode(state, mode);
    // As if it were on the disk before the game came to it.
    engine::files::commit();
}

void GameScreen::open(const std::string& mode) {
    show(sceneOf(mode));
    wait(0.2);
}

void GameScreen::play(const Position& position, const std::string& mode) {
    save(position, mode);
    open(mode);
}

void GameScreen::flick(Cell from, Cell to) { driver().swipe(placeOf(from), placeOf(to), 0.1); }

std::vector<Stage::Drag> GameScreen::dragsAcrossTheGame() {
    // Worked out when the drag runs, not when the list is made, so it fits the field then on
    // screen. On a 5 by 5 board it is cell (2, 4).
    const auto top = [] { return placeOf({field().columns() / 2, field().rows() - 1}); };
    auto all = drags();
    all.push_back({"a swipe from the board", [this, top](Vec2 place) { driver().swipe(top(), place, 0.4); },
                   [this, top](Vec2 place) { driver().swipe(place, top(), 0.4); }});
    return all;
}

void GameScreen::swipe(Cell from, Cell to) {
    flick(from, to);
    wait(kMoveSeconds);
}

void GameScreen::wander(int moves, const std::function<void(int move)>& beforeEach) {
    Cell cell{2, 2};
    Cell heading = step::kDown;
    for (int move = 0; move < moves; ++move) {
        if (beforeEach) beforeEach(move);
        // A quarter turn to the left: {0, -1} becomes {1, 0}, and that becomes {0, 1}. Turning
        // whenever that side is free keeps the path close around the cells already filled.
        const Cell left{-heading.y, heading.x};
        if (field().isFree(cell + left)) heading = left;
        swipe(cell, cell + heading);
        // The cell is reckoned, not read from the field, so each swipe must really move the token
        // by one cell.
        cell = cell + heading;
    }
}

void GameScreen::tapCell(Cell cell) {
    tap(placeOf(cell));
    wait(kMoveSeconds);
}

void GameScreen::hold(Cell cell) {
    driver().down(placeOf(cell));
    wait(1.2);
    driver().up(placeOf(cell));
    wait(kMoveSeconds);
}

void GameScreen::tapSlot(int slot) {
    tap(placeOfSlot(slot));
    wait(kMoveSeconds);
}

void GameScreen::choose(const std::string& name) {
    tapOn(name);
    wait(kOverlaySeconds);
}

void GameScreen::pressBack() {
    driver().back();
    wait(kOverlaySeconds);
}

Vec2 GameScreen::placeOf(Cell cell) { return notation::placeOf(field(), cell); }

Vec2 GameScreen::placeOfSlot(int slot) { return nth<OperationCell>(header(), slot).worldBox().centre(); }

std::string GameScreen::board() { return notation::board(field()); }

// The score is the first LabelHeader below the header. Its text must begin with a number, or
// std::stoi throws.
int GameScreen::score() { return std::stoi(nth<LabelHeader>(header()).getString()); }

int GameScreen::money() { return std::stoi(header().getMoneyLabel()->getString()); }

std::string GameScreen::nextToken() { return notation::print(nth<Token>(header()).getDefine()); }

std::string GameScreen::slot(int index) {
    const auto& cell = nth<OperationCell>(header(), index);
    const auto& icon = nth<Sprite>(cell);
    // A hidden icon means that the slot shows a text in its second label instead.
    if (!icon.isVisible()) return nth<Label>(cell, 1).getString();
    // Takes what lies between the first underscore and the first dot: "a_swap.png" gives "swap",
    // and the first label adds the number. Without an underscore, npos + 1 wraps to 0 and the name
    // is taken from its start.
    const std::size_t begin = icon.name().find('_') + 1;
    return icon.name().substr(begin, icon.name().find('.') - begin) + " " + nth<Label>(cell).getString();
}

GameField& GameScreen::field() { return nth<GameField>(*Director::shared().scene()); }

GameHeader& GameScreen::header() { return nth<GameHeader>(*Director::shared().scene()); }

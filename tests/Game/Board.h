#pragma once

#include <functional>
#include <string>
#include <vector>

#include "Game/ColorScale.h"
#include "Game/GameState.h"
#include "engine/draw/SpriteSheets.h"
#include "services/GameManager.h"
#include "tests/support/BoardNotation.h"
#include "tests/support/Stage.h"

/// A board of 500 x 500 alone on the stage, and a delegate that keeps book of what it reports.
class Board : public Stage, public GameField::Delegate {
protected:
    /// A touch that travels less than 10 pixels can be a tap.
    static constexpr int kDotsPerInch = 200;

    void SetUp() override {
        options.dotsPerInch = kDotsPerInch;
        launchEngine();
        engine::SpriteSheets::load("assets/sprites/gamefield.plist");
        GameManager::getInstance().init();
        ColorScale::init();
        play(GameStategy::getClassicStrategy());
    }

    void play(const GameStategy& rules) {
        field = show()->add(GameField::create(rules.width, rules.height, this, rules));
        field->setContentSize({500, 500});
        field->setPosition({20, 200});
        lay("");
    }

    /// Starts afresh from this position. The next token is a stock of 1.
    void lay(const std::string& position) {
        field->clear();
        notation::lay(*field, position);
        money = 0;
        endsOfMove = 0;
        reports.clear();
    }

    std::string board() const { return notation::board(*field); }
    std::string next() const { return notation::print(field->getNextTokenDefine()); }
    Token& at(Cell cell) const { return *field->getTokenAtGridPos(cell); }
    engine::Vec2 placeOf(Cell cell) const { return notation::placeOf(*field, cell); }

    /// A swipe between two frames.
    void flick(Cell from, Cell to) {
        driver().down(placeOf(from));
        driver().up(placeOf(to));
    }
    void swipe(Cell from, Cell to) { driver().swipe(placeOf(from), placeOf(to), 0.05); }
    void tapCell(Cell cell) { tap(placeOf(cell)); }
    void settle() { wait(0.6); }
    /// Ends a move that changes nothing, and any further move that cash brings about.
    void passTurns(int count = 1) {
        for (int i = 0; i < count; ++i) {
            field->removeRandomStocks(0);
            while (!field->isAtRest()) driver().frame();
        }
    }

    GameState record() const {
        GameState state;
        field->loadIntoGameState(state);
        return state;
    }
    /// Saves the board, changes the record, and goes on from that.
    void editRecord(const std::function<void(GameState&)>& edit) {
        auto state = record();
        edit(state);
        field->loadFromGameState(state);
    }

    /// With those that are on their way out.
    int tokensOnScreen() const {
        int count = 0;
        for (const auto& child : field->children()) count += dynamic_cast<Token*>(child.get()) ? 1 : 0;
        return count;
    }

    void addPoints(float amount) override { money += amount; }
    void updateNextToken() override { announced = next(); }
    void madeUserMoveOperation(Operation operation) override {
        reports.push_back(operation);
        if (operation != Operation::None) field->setOperationState(Operation::None);
    }
    void endMove() override { ++endsOfMove; }
    int GFgetScore() override { return score; }

    GameField* field = nullptr;
    double money = 0;
    int score = 0;
    int endsOfMove = 0;
    std::string announced;
    std::vector<Operation> reports;
};

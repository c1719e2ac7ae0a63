#pragma once

#include <cstdlib>
#include <functional>
#include <string>
#include <vector>

#include "Game/ColorScale.h"
#include "Game/GameState.h"
#include "engine/draw/Label.h"
#include "engine/draw/SpriteSheets.h"
#include "services/GameManager.h"
#include "tests/support/BoardNotation.h"
#include "tests/support/Stage.h"

/// The number that a token shows; empty if it shows none.
inline std::string numberOn(const Token& token) {
    for (const auto& child : token.children()) {
        const auto* label = dynamic_cast<const engine::Label*>(child.get());
        if (label && label->isVisible()) return label->getString();
    }
    return "";
}

/// With those that are on their way out.
inline int tokensOnScreen(const GameField& field) {
    int count = 0;
    for (const auto& child : field.children()) count += dynamic_cast<const Token*>(child.get()) ? 1 : 0;
    return count;
}

/// Every token lies on its cell's centre at full size and shows its value, and none that has left is still shown.
inline void expectTidy(const GameField& field) {
    EXPECT_EQ(tokensOnScreen(field), field.getNumberOfToken()) << "tokens on the board and on their way out";
    for (int i = 0; i < field.getNumberOfToken(); ++i) {
        const auto& token = *field.getTokenAtIndex(i);
        SCOPED_TRACE(notation::print(token.getDefine()) + " in " + notation::board(field));
        EXPECT_EQ(token.position(), field.getPointPostionForGridPos(token.getGridPos()));
        EXPECT_EQ(token.scaleX(), 1);
        if (token.is(TokenType::Stock)) {
            EXPECT_EQ(numberOn(token), std::to_string(std::llabs(token.getValue())));
        }
    }
}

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

    int tokensOnScreen() const { return ::tokensOnScreen(*field); }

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

#pragma once

#include "Game/Cell.h"
#include "Game/TokenDefine.h"
#include "engine/scene/Node.h"

namespace engine {
class Label;
class Sprite;
} // namespace engine

/// One piece of the board: its body, its number and its growth ring, centred on the node's position.
class Token : public engine::Node {
public:
    static Token* create(int value, TokenType type);
    static Token* create(TokenDefine define) { return create(define.value, define.type); }
    Token();

    void setValue(int value);
    void setType(TokenType type);
    /// Takes on `result` at once, but keeps its old look for `seconds`. Stopping the token's actions affects neither.
    void become(TokenDefine result, float seconds);

    const TokenDefine& getDefine() const { return define; }
    int getValue() const { return define.value; }
    int getInitialValue() const { return initialValue; }
    bool is(TokenType type) const { return define.type == type; }
    bool isLawsuit() const { return define.isLawsuit(); }
    bool isMoveAble() const { return movable; }
    /// The tint of the body: white for every kind but a stock.
    engine::Color getColor() const;

    void setGridPos(Cell cell) { gridPos = cell; }
    Cell getGridPos() const { return gridPos; }

    /// From 0, which hides the ring, to 9.
    void setStoneRingLevel(int level);
    /// A growing competitor's ring shows how far its counter has come towards its next value; other tokens wear none.
    void showGrowth();
    /// Body and ring are drawn at `z` + 1, the number at `z` + 2.
    void setGlobalZOrder(int z);
    void setGlobalZToZero();
    void setContentSize(engine::Size size) override;
    void updateVisuals();
    /// Stops the token's actions, without leaving it at the size that a pulse had reached.
    void interrupt();
    /// Also ends what `become` keeps back, and so shows what the token is.
    void settle();

    /// The ends of move that a growing competitor has counted towards its next value.
    int growthCounter = 0;
    /// Until the token's first end of move.
    bool isNew = true;
    bool grows = true;

private:
    void storeValue(int value);
    void storeType(TokenType type);

    engine::Sprite* body = nullptr;
    engine::Sprite* ring = nullptr;
    engine::Label* numberLabel = nullptr;
    Cell gridPos;
    TokenDefine define;
    bool movable = true;
    int initialValue = -1;
};

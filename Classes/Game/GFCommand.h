#pragma once

#include <memory>

#include "Game/Token.h"

class GameField;

/// One change of the board, with its animation and its reversal.
///
/// A command holds its tokens only until it is executed. From then on it knows cells alone, so the history keeps no
/// token alive, and an undo works on whatever token stands in for one that has left.
class GFCommand {
public:
    virtual ~GFCommand() = default;

    /// Returns the seconds that the animation takes.
    virtual float execute() = 0;
    virtual void undo() = 0;
};

/// A token shrinks away.
class GFCommandRemove : public GFCommand {
public:
    static std::unique_ptr<GFCommand> create(Token* token, GameField* gamefield);
    GFCommandRemove(Token* token, GameField* gamefield);

    float execute() override;
    void undo() override;

private:
    TokenDefine _define;
    Cell _gridPos;
    GameField* _gamefield = nullptr;
    engine::Ref<Token> _token;
};

/// A token slides to an empty cell.
class GFCommandMoveTo : public GFCommand {
public:
    static std::unique_ptr<GFCommand> create(Token* token, Cell to, GameField* gamefield);
    GFCommandMoveTo(Token* token, Cell to, GameField* gamefield);

    float execute() override;
    void undo() override;

private:
    GameField* _gamefield = nullptr;
    engine::Ref<Token> _token;
    Cell _from;
    Cell _to;
};

/// Two tokens change places.
class GFCommandSwap : public GFCommand {
public:
    static std::unique_ptr<GFCommand> create(Token* first, Token* second, GameField* gamefield);
    GFCommandSwap(Token* first, Token* second, GameField* gamefield);

    float execute() override;
    void undo() override;

private:
    void swap(Token* first, Token* second);

    GameField* _gamefield = nullptr;
    engine::Ref<Token> _tokenFirst;
    engine::Ref<Token> _tokenSecond;
    Cell _gridPosFirst;
    Cell _gridPosSecond;
};

/// A new token pops up, if its cell is empty.
class GFCommandSpawn : public GFCommand {
public:
    static std::unique_ptr<GFCommand> create(Cell cell, TokenDefine define, GameField* gamefield);
    GFCommandSpawn(Cell cell, TokenDefine define, GameField* gamefield);

    float execute() override;
    void undo() override;

private:
    GameField* _gamefield = nullptr;
    Cell _gridPos;
    TokenDefine _define;
};

/// Makes one step of the undo out of the `count` commands before it.
class GFCommandUndoBundle : public GFCommand {
public:
    static std::unique_ptr<GFCommand> create(unsigned count, GameField* gamefield);
    GFCommandUndoBundle(unsigned count, GameField* gamefield);

    float execute() override { return 0; }
    void undo() override;

private:
    unsigned _count = 0;
    GameField* _gamefield = nullptr;
};

/// A token slides into another, which becomes what the two make together.
class GFCommandMix : public GFCommand {
public:
    static std::unique_ptr<GFCommand> create(Token* moving, Token* target, GameField* gamefield);
    GFCommandMix(Token* moving, Token* target, GameField* gamefield);

    float execute() override;
    void undo() override;

private:
    // These return the result, and play the sound and effect that go with it.
    TokenDefine combine() const;
    TokenDefine sue(TokenDefine defendant, Cell cell, TokenType lawsuit) const;

    TokenDefine _defineFirst;
    TokenDefine _defineSecond;
    Cell _gridPosFirst;
    Cell _gridPosSecond;
    GameField* _gamefield = nullptr;
    engine::Ref<Token> _tokenFirst;
    engine::Ref<Token> _tokenSecond;
};

#pragma once

#include <deque>
#include <memory>
#include <optional>
#include <queue>
#include <span>
#include <vector>

#include <glm/vec3.hpp>

#include "Game/GameState.h"
#include "Game/GameStategy.h"
#include "Game/Operation.h"
#include "Game/Permissions.h"
#include "Game/Token.h"
#include "engine/core/Clock.h"
#include "engine/draw/CachedLayer.h"

class GFCommand;

/// The board: its tokens, the rules by which the player moves them, and the supply of new ones. Money and score are
/// the delegate's.
///
/// An action queues commands, which the next frame executes; the move ends once their animations have run. Whatever
/// acts on the board or copies it before that frame executes them first, so it never meets half a move.
class GameField : public engine::Node {
public:
    class Delegate {
    public:
        /// Money gained or, when negative, spent.
        virtual void addPoints(float amount) = 0;
        virtual void updateNextToken() = 0;
        /// `Operation::None` for an ordinary move. A long fusion is not reported.
        virtual void madeUserMoveOperation(Operation operation) = 0;
        /// The competitors have been paid. Cash that appears or expires ends a further move.
        virtual void endMove() = 0;
        /// The whole end of move is done: cash has aged, competitors have grown, and new cash is on its way.
        virtual void moveSettled() {}
        virtual int GFgetScore() = 0;

    protected:
        ~Delegate() = default;
    };

    /// The delegate of a board that is only for show: it earns nothing and never ends.
    class Onlooker : public Delegate {
    public:
        void addPoints(float /*amount*/) override {}
        void updateNextToken() override {}
        void madeUserMoveOperation(Operation /*operation*/) override {}
        void endMove() override {}
        int GFgetScore() override { return 0; }

    protected:
        ~Onlooker() = default;
    };

    /// One token of a prepared board.
    struct Placement {
        Cell cell;
        TokenDefine token;
    };

    /// A competitor that is still to arrive in this level.
    struct StoneQueueObject {
        /// The draw of the level at which it is due.
        int position = 0;
        int value = 0;
    };

    /// Matches every type or value in `count`.
    static constexpr int kAny = -1;

    /// The board must be cleared, loaded or copied into before play. `delegate` and `strategy` must outlive it.
    static GameField* create(int columns, int rows, Delegate* delegate, const GameStategy& strategy);
    /// Seeds the random generator from the clock.
    explicit GameField(const GameStategy& strategy);
    ~GameField() override;

    /// Starts afresh, and forgets a move that is under way. Permissions and the input switch stay as they are.
    void clear();

    // --- Geometry

    /// Only the width counts; the height follows from the rows.
    void setContentSize(engine::Size size) override;
    int columns() const { return _gridSize.x; }
    int rows() const { return _gridSize.y; }
    int getIndexForGridPos(Cell gridPos) const { return gridPos.x + gridPos.y * columns(); }
    bool isGridPosValid(Cell gridPos) const;
    /// The centre of a cell, in the board's space.
    engine::Vec2 getPointPostionForGridPos(Cell gridPos) const;
    /// The gaps belong to the cells around them. The cell may lie outside the board.
    Cell getGridPostionForPointPos(engine::Vec2 point) const;

    // --- Tokens

    /// Does nothing unless the cell is free.
    void addNewTokenAtGridPos(Cell gridPos, Token* token);
    void addTokens(std::span<const Placement> placements);
    /// Writes the cell's entry in the grid and nothing else.
    void setTokenAtGridPos(Cell gridPos, Token* token);
    /// Takes a token out of play, but leaves it on screen.
    void removeToken(Token* token);

    /// Null for an empty cell, and outside the board.
    Token* getTokenAtGridPos(Cell gridPos) const;
    /// In the order of placement.
    Token* getTokenAtIndex(std::size_t index) const;
    int getNumberOfToken() const { return static_cast<int>(_tokens.size()); }
    /// Whether `token` is in play on this board.
    bool holds(const Token* token) const;
    /// On the board, and empty.
    bool isFree(Cell gridPos) const { return isGridPosValid(gridPos) && !getTokenAtGridPos(gridPos); }
    std::optional<Cell> getRandomEmptyField() const;
    /// A free neighbour, picked at random.
    std::optional<Cell> getEmptyFieldNearTo(Cell gridPos) const;
    int count(int type, int value) const;
    int count(TokenType type, int value = kAny) const { return count(static_cast<int>(type), value); }
    /// The value of the best stock, and at least 0.
    int getHighestMarketValue() const;

    // --- State

    const GameStategy& getStrategy() const { return _strategy; }
    /// The tiles and their rims, under all else on the board.
    engine::CachedPart* floor() const { return _floor; }
    /// A combination of the `permission` bits.
    void setPermissions(int bits) { _permissions = bits; }
    /// A board without input still shows the possible moves of a touched token, until the touch ends.
    void setUserInteractionEnabled(bool enabled) { _userInteractionEnabled = enabled; }
    /// The operation that the next gesture applies. Drops the selection.
    void setOperationState(Operation operation);
    /// No command waits, and no end of move is pending.
    bool isAtRest() const { return _commandQueue.empty() && !_endMovePending; }
    /// Something has acted on the board, and the end of its move has not yet been reported. Within the delegate's
    /// end of move: whether it ends such a move, rather than the further one that cash brings when it comes or goes.
    bool hasMoveUnderWay() const { return _moveUnderWay; }
    /// Runs now the end of the move under way, and the further ends that cash brings, which would otherwise wait for
    /// their animations; then shows every token as it is, in its cell. For a game that the system may end before its
    /// next frame.
    void endMoveAtOnce();
    void addMoney(int amount) { _delegate->addPoints(static_cast<float>(amount)); }

    // --- The supply

    TokenDefine getNextTokenDefine() const { return _nextToken; }
    void generateNewNextToken();
    /// Draws a new next token; the present one follows it.
    void delayUpcomingToken();
    /// Scatters up to `count` stocks, which pop up over one second. This is not a move.
    void spawnRandomTokens(int count);

    // --- Moves

    void onTouchesBegan(engine::Touch& touch) override;
    void onTouchesMoved(engine::Touch& touch) override;
    void onTouchesEnded(engine::Touch& touch) override;

    void selectToken(Token* token);
    void deselectToken();
    /// Moves a token to a free cell and puts the next token in its place. Returns whether it did.
    bool userInteractionMoveTokenToGridPos(Token* token, Cell gridPos);
    /// Combines two tokens: as neighbours when `distance` is 1, else along their line. False when they refuse.
    bool userInteractionMixTokens(Token* moving, Token* target, int distance);
    /// Reverts the newest action's commands. Money and the supply stay as they are.
    void undoLastMove();

    /// The cells to highlight for the token in `gridPos`.
    std::vector<Cell> getPossibleMovesForGridPos(Cell gridPos) const;
    /// A stock of the same value in the token's column or row, or null.
    Token* getPossibleFusionTokenForToken(const Token* token) const;
    bool hasPossibleMoves() const;

    // --- Contact operations

    /// Applies an operation that needs cells, and returns whether it was carried out.
    bool runOperation(Operation operation, Cell from, Cell to);
    /// The token that the first tap of a two-step operation picks, or null.
    Token* selectTapContact(Operation operation, Cell gridPos);
    /// With payout. This is not a move.
    void removeCorners();
    /// Tokens of any kind, without payout.
    void removeRandomStocks(int count);
    void removeAllCompetitors();

    // --- Effects

    /// Red, green and blue, from 0 to 255.
    glm::vec3 getAverageColorForGridPos(Cell gridPos) const;
    void updateBackgroundColors();
    void makeBackgroundColorsDark();
    void showVisualPossibleMoves(Cell gridPos, float seconds);
    /// A wave of colour over the tiles. `origin` is in cells; `spread` is how much their brightness varies.
    void makeFlash(engine::Color color, float seconds, engine::Vec2 origin, float spread);

    void spawnValueParticle(int amount, Cell gridPos);
    void spawnComboParticle(int amount, Cell gridPos);
    /// Rises for a `direction` of 1 or more, else falls.
    void spawnArrowSprite(Cell gridPos, int direction);
    void spawnExplosion(Cell gridPos, int count);
    void spawnMixExplosion(Cell gridPos, Cell direction);
    void runWobbleAnimations(Token* token);
    /// The shake of a refused move. `token` may be null.
    void runInvalidMoveAnimation(Token* token);

    /// A token bursts and pays its value.
    void removeTokenCompletely(Token* token, bool withSound);
    /// Every token does: at once for a `duration` of 0, else in time with the closing music.
    void removeAllWithAnimation(float duration);
    /// What each token pays as `removeAllWithAnimation` removes it, in the order in which it does.
    std::vector<int> salePayouts() const;

    // --- Saving and copying

    /// Writes the board's fields of the record and leaves the others.
    void loadIntoGameState(GameState& state);
    /// Does not tell the delegate of the restored next token.
    void loadFromGameState(const GameState& state);
    /// Shows the same tokens as `other`, all at global Z 0.
    void copy(GameField& other);

    static int signum(float x) { return (x > 0 ? 1 : 0) - (x < 0 ? 1 : 0); }
    static float sign(float x) { return static_cast<float>(signum(x)); }

    /// Stocks that burst pay twice their value.
    bool doublePayout = false;
    /// The next end of move charges nothing for competitors.
    bool skipCompetitorCostOnce = false;
    /// Off for a board that plays by itself, whose fusions are not the player's to be rewarded for.
    bool countsStatistics = true;

private:
    struct Gesture;

    /// The value of `_delayedToken` while no token is kept aside.
    static constexpr int kNothingDelayed = GameState::kNothingDelayed;
    static constexpr float kFirstNonProfitValue = 2;
    static constexpr int kTileOpacity = 20;

    void setResolution(int columns, int rows);
    Cell getGridPosForIndex(int index) const { return {index % columns(), index / columns()}; }
    int cellCount() const { return columns() * rows(); }
    /// From one tile to the next.
    float stride() const;
    bool permits(int bit) const { return (_permissions & bit) != 0; }

    void enqueue(std::unique_ptr<GFCommand> command);
    void executeCommands();
    void scheduleEndMove(float seconds);
    void cancelMove();
    void endMove();
    void chargeCompetitors();
    void decreaseRandomMoney();
    void growCompetitor(Token& competitor);
    void spawnRandomMoney();

    static bool sortStoneQueue(StoneQueueObject a, StoneQueueObject b) { return a.position < b.position; }
    void fillStoneQueuesForLevel(int level);
    void startNextLevel();
    TokenDefine drawToken();
    void drawStone(TokenDefine& token);
    void drawLawsuit(TokenDefine& token, int score);
    void drawNonProfit(TokenDefine& token, int score);
    void announce(TokenType type, float spread);
    void pulseSpawnContour();

    void handleContactGesture(const Gesture& gesture);
    void handleFirstGesture(const Gesture& gesture);
    void handleSecondTap(const Gesture& gesture);
    bool swipeToken(Token* token, const Gesture& gesture);
    void dropSelection();

    /// Books `amount` and shows it over a cell.
    void pay(int amount, Cell gridPos);
    void enqueueWithRefill(std::unique_ptr<GFCommand> move, Cell vacated, TokenDefine refill);
    /// Queues a move after which the next token fills the vacated cell, reports it, and draws the token after that.
    void finishMove(std::unique_ptr<GFCommand> move, Cell vacated);
    /// Removes the weaker rivals between the two stocks of a long fusion.
    void sweepLine(const Token& moving, const Token& target);
    bool isStockOfValue(Cell gridPos, int value) const;

    bool applyOperation(Operation operation, Cell from, Cell to);
    bool fillCell(Operation operation, Cell gridPos);
    bool changeToken(Operation operation, Token& token);
    bool moveToken(Operation operation, Token& token, Cell to);
    void changeValue(Token& token, int change);
    void changeType(Token& token, TokenType type);
    void blowUp(Token* token);

    static void playImpact(const char* file, int value);
    /// What a token pays as it bursts.
    int payoutOf(const Token& token) const;

    engine::Size _tileSize;
    /// The gap between two tiles, as a fraction of the board's width.
    float _gapRatio = 0.025f;
    Cell _gridSize{5, 5};
    bool _userInteractionEnabled = true;
    int _permissions = permission::kAll;
    Operation _operationState = Operation::None;
    /// A node of its own, because the screens stop the board's actions.
    engine::Node* _endMoveTimer = nullptr;
    bool _endMovePending = false;
    bool _moveUnderWay = false;
    engine::Clock::TimePoint _touchBeganTime;
    engine::Clock::TimePoint _touchEndedTime;
    /// The current touch has lit the moves of its token.
    bool _touchShowsMoves = false;

    std::vector<StoneQueueObject> _stoneQueue;
    int _level = 0;
    int _tokensInLevel = 0;
    int _tokensTotal = 0;
    float _lawsuitPressure = 0;
    float _nonProfitValue = kFirstNonProfitValue;
    int _moneySpawnCounter = 0;
    TokenDefine _delayedToken;
    TokenDefine _nextToken;
    const GameStategy& _strategy;

    engine::CachedPart* _floor = nullptr;
    std::vector<engine::Sprite*> _fieldSprites;
    /// They show the cells where no token is near enough to light the tiles.
    std::vector<engine::Sprite*> _rimSprites;
    engine::Sprite* _spawnContour = nullptr;
    engine::Sprite* _selectionOutline = nullptr;
    std::vector<Token*> _tokens;
    std::vector<Token*> _grid;
    std::queue<std::unique_ptr<GFCommand>> _commandQueue;
    std::deque<std::unique_ptr<GFCommand>> _commandHistory;
    Delegate* _delegate = nullptr;

    float _maxTouchDistance = 0;
    bool _twoStepContacts = true;
    Token* _selectedToken = nullptr;
};

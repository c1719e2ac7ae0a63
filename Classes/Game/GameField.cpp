/*
 * Sets up the board, lays it out and converts between cells and points. `create` builds the nodes
 * first, then the grid and tiles for the given resolution, which ends in a first layout. Grid,
 * tiles and rims share one index, row by row, so the three must keep the same length. Every later
 * change of width goes through `setContentSize`, which derives the tile size that the conversions
 * rely on.
 */
#include "Game/GameField.h"

#include <cmath>

#include "Game/GFCommand.h"
#include "engine/draw/Sprite.h"
#include "services/Random.h"
#include "services/Saturate.h"

using namespace engine;

namespace {

// The rim's picture is a rounded outline, clear inside: its stroke lies within this many texels of the sides, and
// its corners reach this far in.
constexpr float kRimStroke = 3;
constexpr float kRimCorner = 34;

} // namespace

GameField* GameField::create(int columns, int rows, Delegate* delegate, const GameStategy& strategy) {
    auto* field = make<GameField>(strategy);
    field->setResolution(columns, rows);
    field->_delegate = delegate;
    return field;
}

GameField::GameField(const GameStategy& strategy) : _strategy(strategy) {
    listen(Input::TouchAllAtOnce);
    schedule(kEveryFrame, [this](float) { executeCommands(); });

    _endMoveTimer = add(make<Node>());
    _endMoveTimer->setVisible(false);
    _spawnContour = add(Sprite::create("assets/sprites/spawnContour.png"));
    _spawnContour->setVisible(false);
    _selectionOutline = add(Sprite::create("assets/sprites/selectionOutline.png"));
    _selectionOutline->setVisible(false);
    _selectionOutline->setOpacity(150);
    setCascadeOpacity(true);

    // Seeding comes first, so that whatever is drawn while the queue is filled already follows the
    // new seed.
    seedRandomFromClock();
    fillStoneQueuesForLevel(0);
}

// Defined here because destroying the queued commands needs the full `GFCommand` type, which the
// header only declares.
GameField::~GameField() = default;

void GameField::setResolution(int columns, int rows) {
    _gridSize = {columns, rows};
    _grid.assign(cellCount(), nullptr);
    _floor = add(make<CachedPart>(), -1);
    _floor->setCascadeOpacity(true);
    const auto addForEachCell = [this](const char* picture) {
        std::vector<Sprite*> sprites(cellCount());
        for (auto*& sprite : sprites) sprite = _floor->add(Sprite::create(picture));
        return sprites;
    };
    _rimSprites = addForEachCell("assets/sprites/fieldRim.png");
    for (auto* rim : _rimSprites) rim->setOutline(kRimStroke, kRimCorner);
    _fieldSprites = addForEachCell("assets/sprites/field.png");
    for (auto* tile : _fieldSprites) tile->setOpacity(kTileOpacity);
    // Setting the size to itself looks redundant, but it works out the height and places the new
    // tiles.
    setContentSize(contentSize());
}

void GameField::clear() {
    cancelMove();
    _commandHistory.clear();

    deselectToken();
    // The lists hold plain pointers, so they are emptied before the nodes are removed below.
    _tokens.clear();
    _grid.assign(_grid.size(), nullptr);
    // By the children, to catch the tokens that are on their way out as well.
    for (const auto& child : std::vector(children())) {
        // The loop walks a copy, since each removal changes the list of children.
        if (dynamic_cast<Token*>(child.get())) child->removeFromParent();
    }

    _nextToken = {1, TokenType::Stock};
    // The value alone marks the slot as empty; the type may keep its old content.
    _delayedToken.value = kNothingDelayed;
    _operationState = Operation::None;
    _level = 0;
    _tokensInLevel = 0;
    _tokensTotal = 0;
    _lawsuitPressure = 0;
    _nonProfitValue = kFirstNonProfitValue;
    _moneySpawnCounter = 0;
    doublePayout = false;
    skipCompetitorCostOnce = false;
    fillStoneQueuesForLevel(0);
}

void GameField::setContentSize(Size size) {
    const Vec2 cells = _gridSize.toVec2();
    size.height = size.width / cells.x * cells.y;
    Node::setContentSize(size);

    // The gaps lie only between tiles. With 5 columns and a width of 500, four gaps of 12.5 leave
    // 450, so a tile is 90 wide.
    const float tileWidth = (size.width - (cells.x - 1) * _gapRatio * size.width) / cells.x;
    _tileSize = {tileWidth, tileWidth};
    for (int i = 0; i < std::ssize(_fieldSprites); ++i) {
        for (auto* sprite : {_rimSprites[i], _fieldSprites[i]}) {
            sprite->scaleToWidth(tileWidth);
            // `stride` reads the node's width and the tile size, so both must be set before this
            // loop.
            sprite->place({0, 0}, getGridPosForIndex(i).toVec2() * stride());
        }
        _fieldSprites[i]->setColor(kBlack);
    }
    for (auto* token : _tokens) {
        token->setPosition(getPointPostionForGridPos(token->getGridPos()));
        token->setContentSize(_tileSize);
    }
    _selectionOutline->scaleToWidth(tileWidth);
    _spawnContour->stretchTo({1.04f * size.width, 1.04f * size.height});
    _spawnContour->setPosition(size.centre());
}

float GameField::stride() const { return _tileSize.width + _gapRatio * contentSize().width; }

bool GameField::isGridPosValid(Cell gridPos) const {
    // Check this before taking an index: on 5 columns, (5,0) would yield the index of (0,1).
    return gridPos.x >= 0 && gridPos.x < columns() && gridPos.y >= 0 && gridPos.y < rows();
}

Vec2 GameField::getPointPostionForGridPos(Cell gridPos) const {
    // With tiles of 90 and a stride of 102.5, column 2 is centred at 205 + 45 = 250, the middle of
    // a board 500 wide.
    return gridPos.toVec2() * stride() + _tileSize.centre();
}

Cell GameField::getGridPostionForPointPos(Vec2 point) const {
    // Divides the board evenly instead of by stride, so at a width of 500 the border falls at 100,
    // inside the gap from 90 to 102.5.
    const Vec2 inCells = point / (contentSize().at(1, 1) / _gridSize.toVec2());
    // Rounding down matters left of the board: -0.05 gives -1, which is invalid, where truncation
    // would give column 0.
    return {saturatingCast(std::floor(inCells.x)), saturatingCast(std::floor(inCells.y))};
}

#include "menu/PageMain.h"

#include <array>

#include "Game/GameState.h"
#include "Game/GameStategy.h"
#include "Game/StockNames.h"
#include "Game/Token.h"
#include "menu/Ambience.h"
#include "menu/StockLine.h"
#include "services/Modes.h"
#include "services/Random.h"
#include "services/SaveGameManager.h"
#include "ui/ThemeHelper.h"

using namespace engine;

namespace {

constexpr int kBoardSide = 5;

/// The board of a player who has no best game yet.
constexpr std::array<GameField::Placement, 12> kOpening{{
    {{2, 2}, {2, TokenType::Stock}},
    {{2, 1}, {1, TokenType::Stock}},
    {{3, 1}, {4, TokenType::Stock}},
    {{1, 3}, {3, TokenType::Stock}},
    {{0, 0}, {1, TokenType::Competitor}},
    {{0, 4}, {2, TokenType::Competitor}},
    {{4, 0}, {3, TokenType::Competitor}},
    {{4, 4}, {4, TokenType::Competitor}},
    {{3, 2}, {2, TokenType::PlusLawsuit}},
    {{1, 2}, {2, TokenType::MinusLawsuit}},
    {{2, 3}, {7, TokenType::NonProfit}},
    {{4, 1}, {4, TokenType::Cash}},
}};

// The demo acts on one tick in ten, so about once a second but never evenly.
constexpr float kTickSeconds = 0.1f;
constexpr int kTicksPerAction = 10;
/// Any distance above 1 fuses along the line, which spawns no token.
constexpr int kAlongTheLine = 2;

Action beckon(float restScale) {
    return repeatForever(sequence(delay(2), scaleTo(0.2f, 1.2f * restScale), scaleTo(0.1f, 0.9f * restScale),
                                  scaleTo(0.05f, 1.05f * restScale), scaleTo(0.05f, restScale)));
}

} // namespace

PageMain::PageMain() {
    // The dark ground lies over the chart, which glows through it.
    cover = add(make<CachedPart>());
    background = cover->add(createBackdrop("assets/menuUI/backgroundGameB.png"));

    playButton = add(Sprite::create("assets/menuUI/playButton.png"));
    playButton->setColor(ThemeHelper::ThemeColor("mainColor"));
    playButton->setGlobalZ(2);

    title = cover->add(Sprite::create("assets/menuUI/title.png"));
    title->setOpacity(240);

    addBoard();
    addTicker();
    PageMain::setContentSize(visibleSize());
    schedule(kTickSeconds, [this](float) { playByItself(); });
}

void PageMain::addBoard() {
    gameField = add(GameField::create(kBoardSide, kBoardSide, this, GameStategy::getClassicStrategy()));
    gameField->clear();
    gameField->setContentSize({350, 350}); // tokens need a size until the page is laid out
    gameField->setUserInteractionEnabled(false);
    // Otherwise every swipe that begins on a stock would leave its possible moves lit.
    gameField->listen(Input::TouchAllAtOnce, false);
    gameField->countsStatistics = false;
    fillBoard();
    gameField->updateBackgroundColors();
}

void PageMain::fillBoard() {
    GameState best;
    if (SaveGameManager::getInstance().getGameStateForMode(mode::kBestGame, best)) gameField->loadFromGameState(best);
    // A contact may have emptied the best board before its sale, and an empty board has nothing to show.
    if (gameField->getNumberOfToken() == 0) gameField->addTokens(kOpening);
}

void PageMain::addTicker() {
    stockLine = add(make<StockLine>());
    stockLine->setVisible(false);
    for (const auto& name : StockNames::getInstance().getNames(5)) stockLine->pushBackInfo(name, randomBelow(1000));
}

void PageMain::setContentSize(Size size) {
    Node::setContentSize(size);

    title->scaleToHeight(0.11f * size.height);
    title->setPosition(size.at(0.5f, 0.825f));

    const float side = title->boundingBox().width;
    gameField->setContentSize({side, side});
    gameField->setPosition(size.centre() - side / 2);

    stockLine->setContentSize({size.width, 0.325f * title->boundingBox().height});
    stockLine->place({0.5f, 1}, size.at(0.5f, 1));

    playButton->scaleToHeight(0.075f * size.height);
    playButton->setPosition(size.at(0.5f, 0.2f));
    playButton->stopActions();
    playButton->run(beckon(playButton->scaleX()));
}

void PageMain::setVisible(bool visible) {
    MenuPage::setVisible(visible);
    setPaused(!visible);
}

bool PageMain::isShown() const {
    for (const Node* node = this; node; node = node->parent()) {
        if (!node->isVisible()) return false;
    }
    return true;
}

void PageMain::playByItself() {
    if (!isShown() || gameField->getNumberOfToken() == 0 || randomBelow(kTicksPerAction) != 0) return;

    Token* token = gameField->getTokenAtIndex(randomBelow(gameField->getNumberOfToken()));
    const bool shakes = randomBelow(6) == 1;
    if (token->is(TokenType::Stock) && playStock(token)) return;

    if (shakes) {
        gameField->runInvalidMoveAnimation(token);
    } else {
        gameField->runWobbleAnimations(token);
    }
}

bool PageMain::playStock(Token* stock) {
    if (Token* partner = gameField->getPossibleFusionTokenForToken(stock)) {
        return gameField->userInteractionMixTokens(stock, partner, kAlongTheLine);
    }
    const auto neighbour = gameField->getEmptyFieldNearTo(stock->getGridPos());
    return neighbour && gameField->userInteractionMoveTokenToGridPos(stock, *neighbour);
}

void PageMain::onTap(Touch& touch) {
    if (isNear(*playButton, toLocal(touch.location))) sendAction(pageAction::kPlay);
}

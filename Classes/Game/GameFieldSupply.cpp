// Which token comes next. A seed replays a game, so the order in which chance is drawn here matters.

#include <algorithm>
#include <iostream>

#include "Game/GameField.h"
#include "engine/draw/Sprite.h"
#include "services/Random.h"
#include "services/Saturate.h"
#include "services/SoundManager.h"
#include "services/Sounds.h"
#include "ui/Motions.h"
#include "ui/ThemeHelper.h"

using namespace engine;

namespace {

/// The draws at the start of a game that bring no competitor.
constexpr int kQuietDraws = 5;
/// The levels that repeat once the table has run out.
constexpr int kRepeatedLevels = 5;

// Above these scores there are competitors, there are lawsuits, and non-profits grow rare.
constexpr int kCompetitorScore = 5;
constexpr int kLawsuitScore = 300;
constexpr int kRareNonProfitScore = 1000;

// Compared with _tokensTotal, which grows after the draw: non-profits come at totals of 121, 151,
// 181 and so on, or at 136, 181, 226 while the score is above kRareNonProfitScore.
constexpr int kDrawsWithoutNonProfit = 120;
constexpr int kNonProfitPeriod = 30;
constexpr int kRareNonProfitPeriod = 45;

TokenDefine randomStock() { return {randomBelow(2) + 1, TokenType::Stock}; }

/// The colour in which the board announces a token of this kind.
Color signalColor(TokenType type) {
    switch (type) {
        case TokenType::PlusLawsuit: return ThemeHelper::ThemeColor("green");
        case TokenType::MinusLawsuit: return ThemeHelper::ThemeColor("red");
        case TokenType::NonProfit: return ThemeHelper::ThemeColor("blue");
        default: return kWhite;
    }
}

} // namespace

// Gives each stone of the level a draw of its own. Draws for which (draw + offset) % 5 is 2, 3 or
// 4 become slots: with an offset of 0 these are 2, 3, 4, 7, 8, 9 and so on, and on level 0 they
// begin at 7. The level length must leave at least one slot, and a level may hold no more stones
// than slots, since the number of slots serves as a divisor.
void GameField::fillStoneQueuesForLevel(int level) {
    std::cout << "Filled stones: " << level << '\n';

    // Three draws in every five may bring a competitor.
    const int length = _strategy.levelLength;
    const int offset = randomBelow(length);
    std::vector<int> slots;
    for (int draw = level == 0 ? kQuietDraws : 0; draw < length; ++draw) {
        if ((draw + offset) % 5 >= 2) slots.push_back(draw);
    }

    const int spacing = 2 * (length / static_cast<int>(slots.size()));
    _stoneQueue.clear();
    int start = offset;
    for (const int value : _strategy.stoneLevels[level]) {
        // Picks among the slots that remain, and the erasure below keeps two stones from sharing a
        // draw. From 2, 3, 4, 7, 8 a start of 0 takes slot 2, and a start of 2 then takes 7, if
        // chance adds nothing to either.
        const auto slot = slots.begin() + (start + randomBelow(2)) % std::ssize(slots);
        _stoneQueue.push_back({*slot, value});
        slots.erase(slot);
        start += spacing;
    }
    // The wrap-around can leave the stones out of order, while drawToken looks at the front alone.
    std::ranges::sort(_stoneQueue, sortStoneQueue);
}

void GameField::startNextLevel() {
    // With a table of 12 levels, level 11 is followed by 12 - 5 = 7, so 7 to 11 repeat. A table of
    // five or fewer starts again at 0.
    if (++_level >= std::ssize(_strategy.stoneLevels)) _level = std::max(0, _level - kRepeatedLevels);
    fillStoneQueuesForLevel(_level);
    _tokensInLevel = 0;
}

// A token that was put aside comes back before anything new is drawn, and uses up neither chance
// nor a place in the counters.
void GameField::generateNewNextToken() {
    if (_delayedToken.value != kNothingDelayed) {
        _nextToken = _delayedToken;
        _delegate->updateNextToken();
        _delayedToken.value = kNothingDelayed;
        return;
    }

    _nextToken = drawToken();
    _delegate->updateNextToken();
    pulseSpawnContour();
    _tokensTotal = saturatingAdd(_tokensTotal, 1);
    ++_tokensInLevel;
}

// The token is put aside only once its successor is in place, since generateNewNextToken would
// otherwise hand it straight back. If another was waiting already, the two change places.
void GameField::delayUpcomingToken() {
    const auto kept = _nextToken;
    generateNewNextToken();
    _delayedToken = kept;
}

// Starts from a stock of 1 or 2, which the later steps may overwrite. A new level, a due stone and
// a lawsuit exclude one another within a draw, while a non-profit overrules whichever came.
TokenDefine GameField::drawToken() {
    auto token = randomStock();
    const int score = _delegate->GFgetScore();
    // A lawsuit adds 1, so its weight takes about ten draws to wear off.
    if (_lawsuitPressure > 0) _lawsuitPressure -= 0.1f;

    if (_tokensInLevel >= _strategy.levelLength) {
        startNextLevel();
    } else if (!_stoneQueue.empty() && _tokensInLevel >= _stoneQueue.front().position && score > kCompetitorScore) {
        drawStone(token);
    } else {
        drawLawsuit(token, score);
    }
    drawNonProfit(token, score);

    // Checked after the draw, so the same random numbers are used up with or without the
    // permission.
    if (token.isLawsuit() && !permits(permission::kLawsuits)) token.type = TokenType::Stock;
    return token;
}

void GameField::drawStone(TokenDefine& token) {
    if (permits(permission::kCompetitors)) {
        token = {_stoneQueue.front().value, TokenType::Competitor};
        SoundManager::getInstance().playSound(sound::kCompetitor, 1, 0, 0.25f);
        announce(token.type, 0.5f);
    }
    // The stone is spent even where competitors are not permitted; the token then stays as it was
    // passed in.
    _stoneQueue.erase(_stoneQueue.begin());
}

void GameField::drawLawsuit(TokenDefine& token, int score) {
    // True for 89 to 99, eleven times in a hundred. The number is drawn before score and pressure
    // are looked at, so it is used up either way.
    const bool isDrawn = randomBelow(100) > 88;
    const bool isAllowed = _lawsuitPressure <= static_cast<float>(_strategy.lawsuitCap - 1) && score > kLawsuitScore;
    if (!isDrawn || !isAllowed) return;

    _lawsuitPressure += 1;
    token.type = randomBelow(100) < 40 ? TokenType::PlusLawsuit : TokenType::MinusLawsuit;
    announce(token.type, 2);
}

void GameField::drawNonProfit(TokenDefine& token, int score) {
    const int period = score > kRareNonProfitScore ? kRareNonProfitPeriod : kNonProfitPeriod;
    if (_tokensTotal <= kDrawsWithoutNonProfit || _tokensTotal % period != 1) return;

    // Weaker than the best stock, so that a long fusion can remove it.
    token = {std::min(saturatingCast(_nonProfitValue + 0.5f), getHighestMarketValue() - 1), TokenType::NonProfit};
    announce(token.type, 2);
    // Through the rounding above, the value rises by one with every second non-profit, until the
    // best stock holds it down.
    _nonProfitValue += 0.5f;
}

void GameField::announce(TokenType type, float spread) {
    const Vec2 aboveTheTop = _gridSize.toVec2() * Vec2{0.5f, 1};
    makeFlash(signalColor(type), 0.5f, aboveTheTop, spread);
}

void GameField::pulseSpawnContour() {
    _spawnContour->stopActions();
    if (_nextToken.type == TokenType::Stock) {
        if (_spawnContour->isVisible()) _spawnContour->run(sequence(fadeOut(0.2f), vanish()));
        return;
    }

    _spawnContour->stretchTo({1.02f * contentSize().width, 1.02f * contentSize().height});
    // Stretching has just set the scale that fits the board. It is read before the enlargement, so
    // that repeated pulses do not add up.
    const Vec2 base{_spawnContour->scaleX(), _spawnContour->scaleY()};
    _spawnContour->setScale(1.03f * base.x, 1.03f * base.y);
    _spawnContour->setOpacity(0);
    _spawnContour->setVisible(true);
    _spawnContour->run(tintTo(1, signalColor(_nextToken.type)));
    _spawnContour->run(sequence(fadeTo(0.2f, 100), fadeTo(0, 150), scaleTo(0, base.x, base.y),
                                together(fadeOut(2), scaleTo(2, 1.08f * base.x, 1.08f * base.y))));
}

void GameField::spawnRandomTokens(int count) {
    // Queued moves have to reach the grid first, or a cell that they are about to fill could be
    // chosen.
    executeCommands();
    for (int i = 0; i < count; ++i) {
        const auto cell = getRandomEmptyField();
        if (!cell) return;

        auto* token = Token::create(randomStock());
        const float pitch = sound::semitones(randomBelow(12));
        // Spreads the tokens over one second: five of them wait 0, 0.25, 0.5, 0.75 and 1. A single
        // token has to avoid the division by zero.
        const float wait = count > 1 ? static_cast<float>(i) / static_cast<float>(count - 1) : 0;
        token->setScale(0);
        token->run(sequence(delay(wait), pulse(),
                            call([pitch] { SoundManager::getInstance().playSound(sound::kPop, pitch, 0, 0.25f); })));
        // Placed at once, though still at scale 0, so that the next search finds this cell taken.
        addNewTokenAtGridPos(*cell, token);
    }
}

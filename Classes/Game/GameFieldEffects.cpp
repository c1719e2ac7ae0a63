// The colours of the tiles, the labels and bursts above them, and the way tokens go out.

#include <algorithm>
#include <string>

#include <glm/trigonometric.hpp>

#include "Game/GameField.h"
#include "engine/draw/Sprite.h"
#include "services/Random.h"
#include "services/Saturate.h"
#include "services/SoundManager.h"
#include "services/Sounds.h"
#include "ui/CoinParticle.h"
#include "ui/DollarParticle.h"
#include "ui/LabelHeader.h"
#include "ui/Motions.h"
#include "ui/ThemeHelper.h"

using namespace engine;

namespace {

constexpr Color kGainGreen{117, 205, 69};
constexpr Color kLossRed{255, 96, 96};
constexpr Color kCompetitorGlow{255, 0, 0};

/// In cells.
constexpr int kGlowReach = 2;
/// Above all tokens.
constexpr int kFloatingZ = 40;

/// The notes of the closing music, in seconds.
constexpr std::array kOdeToJoySyncExplosionTimes{0.37f,  0.82f,  1.238f, 1.688f, 2.105f, 2.538f, 2.938f, 3.355f,
                                                 3.757f, 4.171f, 4.588f, 5.022f, 5.639f, 5.855f, 6.606f, 7.057f,
                                                 7.473f, 7.856f, 8.274f, 8.674f, 9.09f,  9.49f};

/// When the `index`th of `count` tokens bursts in the sale. A few tokens are spread over the whole tune; many start it
/// over.
float saleNote(std::size_t index, std::size_t count) {
    const auto& notes = kOdeToJoySyncExplosionTimes;
    return notes[index * std::max<std::size_t>(notes.size() / count, 1) % notes.size()];
}

glm::vec3 toFloats(Color color) { return {color.r, color.g, color.b}; }

Color toColor(glm::vec3 color) {
    return {static_cast<std::uint8_t>(color.r), static_cast<std::uint8_t>(color.g), static_cast<std::uint8_t>(color.b)};
}

/// How strongly a token colours a tile.
float glowWeight(Cell token, Cell tile) {
    if (token == tile) return 100;
    return token.stepsTo(tile) == 1 ? 10 : 1 / distance(token.toVec2(), tile.toVec2());
}

Action glowTo(float seconds, Color color, int opacity) {
    return together(tintTo(seconds, color), fadeTo(seconds, opacity));
}

/// Upwards by a fraction of the view's height.
Vec2 rise(float fraction) { return visibleSize().at(0, fraction); }

/// Moves by `offset` while fading out, and is gone.
Action driftAway(float seconds, Vec2 offset) {
    return sequence(together(moveBy(seconds, offset), fadeOut(seconds)), removeSelf());
}

Node* moneyLabel(const std::string& prefix, int amount, Vec2 position) {
    auto* label = LabelHeader::create(prefix + std::to_string(amount) + "¶", 0.03f * visibleSize().height);
    label->setColor(amount > 0 ? kGainGreen : kLossRed);
    label->setPosition(position);
    label->setGlobalZ(kFloatingZ);
    return label;
}

template <class Particle>
Particle* burst(int count, Vec2 position) {
    auto* particles = make<Particle>(count);
    particles->setPosition(position);
    particles->setColor(kWhite);
    return particles;
}

} // namespace

glm::vec3 GameField::getAverageColorForGridPos(Cell gridPos) const {
    glm::vec3 sum{0};
    float weights = 0;
    for (int y = gridPos.y - kGlowReach; y <= gridPos.y + kGlowReach; ++y) {
        for (int x = gridPos.x - kGlowReach; x <= gridPos.x + kGlowReach; ++x) {
            const auto* token = getTokenAtGridPos({x, y});
            if (!token) continue;

            const bool isCompetitor = token->is(TokenType::Competitor);
            const float weight = glowWeight({x, y}, gridPos) * (isCompetitor ? 2.0f : 1.0f);
            sum += toFloats(isCompetitor ? kCompetitorGlow : token->getColor()) * weight;
            weights += weight;
        }
    }
    return weights > 0 ? sum / weights : sum;
}

void GameField::updateBackgroundColors() {
    for (int i = 0; i < cellCount(); ++i) {
        _fieldSprites[i]->stopActions();
        _fieldSprites[i]->run(glowTo(0.1f, toColor(getAverageColorForGridPos(getGridPosForIndex(i))), kTileOpacity));
    }
}

void GameField::makeBackgroundColorsDark() {
    for (auto* tile : _fieldSprites) {
        tile->setColor(ThemeHelper::ThemeColor("main"));
        tile->setOpacity(155);
    }
}

void GameField::showVisualPossibleMoves(Cell gridPos, float seconds) {
    for (const Cell cell : getPossibleMovesForGridPos(gridPos)) {
        auto* tile = _fieldSprites[getIndexForGridPos(cell)];
        tile->stopActions();
        tile->run(glowTo(seconds, getTokenAtGridPos(gridPos)->getColor(), 100));
    }
}

void GameField::makeFlash(Color color, float seconds, Vec2 origin, float spread) {
    for (int i = 0; i < cellCount(); ++i) {
        auto* tile = _fieldSprites[i];
        const Color flashColor = toColor(0.4f * toFloats(tile->color()) + 0.6f * toFloats(color));
        const int restOpacity = 15 + randomBelow(5);
        const int peakOpacity = static_cast<int>(static_cast<float>(randomBelow(20)) * spread + 20) & 0xff;
        const float jitter = static_cast<float>(randomBelow(5)) / 100;
        const float travel = distance(origin, getGridPosForIndex(i).toVec2()) / static_cast<float>(rows()) * 0.5f;

        // It ends on the colour of the board as it is by then, which the flash may have come to change.
        const auto settle = [this, tile, seconds, restOpacity, cell = getGridPosForIndex(i)] {
            tile->run(glowTo(seconds / 2, toColor(getAverageColorForGridPos(cell)), restOpacity));
        };
        tile->stopActions();
        tile->run(sequence(delay(jitter + travel), glowTo(seconds / 2, flashColor, peakOpacity), call(settle)));
    }
}

void GameField::spawnValueParticle(int amount, Cell gridPos) {
    // From the top of the cell, clear of the token's own number and of a combo label beside it.
    const Vec2 start = getPointPostionForGridPos(gridPos) + _tileSize.at(0, 0.4f);
    auto* label = add(moneyLabel(amount > 0 ? "+" : "", amount, start), 10);
    label->setOpacity(0);
    label->run(sequence(together(moveBy(0.3f, rise(0.01f)), fadeIn(0.3f)), driftAway(1.4f, rise(0.07f))));
}

void GameField::spawnComboParticle(int amount, Cell gridPos) {
    add(moneyLabel("Combo ", amount, getPointPostionForGridPos(gridPos)), 50)->run(driftAway(2, rise(0.1f)));
}

void GameField::spawnArrowSprite(Cell gridPos, int direction) {
    const bool rises = direction > 0;
    auto* arrow = add(Sprite::create("assets/menuUI/stockArrowUp.png"), 10);
    arrow->setGlobalZ(kFloatingZ);
    arrow->setColor(rises ? kGainGreen : kLossRed);
    arrow->setFlippedY(!rises);
    arrow->setPosition(getPointPostionForGridPos(gridPos) + rise(rises ? 0.05f : 0.08f));
    arrow->run(driftAway(2, rise(rises ? 0.1f : -0.03f)));
}

void GameField::spawnExplosion(Cell gridPos, int count) {
    const Vec2 centre = getPointPostionForGridPos(gridPos);
    add(burst<DollarParticle>(count, centre));
    add(burst<CoinParticle>(randomBelow(5), centre));
}

void GameField::spawnMixExplosion(Cell gridPos, Cell direction) {
    auto* coins = add(burst<CoinParticle>(2 + randomBelow(2), getPointPostionForGridPos(gridPos)), 30);
    const Vec2 way = direction.toVec2();
    coins->emitter.angle = {glm::degrees(std::atan2(way.y, way.x)), 40};
    coins->emitter.life.mean = 0.9f;
}

void GameField::runWobbleAnimations(Token* token) {
    if (holds(token)) token->run(pulse());
}

void GameField::runInvalidMoveAnimation(Token* token) {
    if (!holds(token)) return;

    // About the cell and not about the token, which may still be sliding or shaking.
    const Vec2 centre = getPointPostionForGridPos(token->getGridPos());
    const auto swing = [&](float seconds, float tiles) { return moveTo(seconds, centre + _tileSize.at(tiles, 0)); };
    token->run(sequence(swing(0.1f, -0.06f), swing(0.05f, 0.03f), swing(0.03f, -0.01f), swing(0.01f, 0)));
    SoundManager::getInstance().playSound(sound::kRefused);
}

int GameField::payoutOf(const Token& token) const {
    const int value = token.getValue();
    return doublePayout && token.is(TokenType::Stock) ? saturatingAdd(value, value) : value;
}

void GameField::removeTokenCompletely(Token* token, bool withSound) {
    executeCommands();
    if (!holds(token)) return;

    const Cell cell = token->getGridPos();
    const int value = token->getValue();
    makeFlash(token->getColor(), 0.3f, cell.toVec2(), 3);
    removeToken(token);
    token->stopActions();
    token->run(sequence(scaleTo(0.05f, 0.5f), together(scaleTo(0.1f, 1.2f), fadeOut(0.1f)), removeSelf()));
    // The burst has a node of its own, so that it still comes when the board is cleared at once.
    add(make<Node>())->run(sequence(delay(0.15f), call([this, cell] { spawnExplosion(cell, 10); }), removeSelf()));
    pay(payoutOf(*token), cell);

    if (withSound) {
        playImpact(randomBelow(2) == 0 ? sound::kImpact : sound::kHeavyImpact, value);
        SoundManager::getInstance().playSound(sound::kLawsuit, 0.5f, 0, 0.25f);
    }
}

void GameField::playImpact(const char* file, int value) {
    // A whole tone for each value, within a range that no game leaves.
    SoundManager::getInstance().playSound(file, sound::semitones(2 * std::clamp(value, -48, 48)), 0, 2);
}

void GameField::removeAllWithAnimation(float duration) {
    executeCommands();
    const auto tokens = _tokens;
    for (std::size_t i = 0; i < tokens.size(); ++i) {
        auto* token = tokens[i];
        if (duration == 0) {
            removeTokenCompletely(token, i == 0);
            continue;
        }
        token->interrupt();
        token->setPosition(getPointPostionForGridPos(token->getGridPos()));
        token->run(
            sequence(delay(saleNote(i, tokens.size())), call([this, token] { removeTokenCompletely(token, true); })));
    }
}

std::vector<int> GameField::salePayouts() const {
    std::vector<std::size_t> order(_tokens.size());
    for (std::size_t i = 0; i < order.size(); ++i) order[i] = i;
    // Those that burst on the same note do so in the order of the tokens.
    std::ranges::stable_sort(order, {}, [&](std::size_t i) { return saleNote(i, order.size()); });
    std::vector<int> payouts;
    payouts.reserve(order.size());
    for (const std::size_t i : order) payouts.push_back(payoutOf(*_tokens[i]));
    return payouts;
}

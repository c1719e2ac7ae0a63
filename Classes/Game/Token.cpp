/*
 * Keeps a piece's value and kind apart from what is drawn. The store methods change only the data,
 * and updateVisuals turns the data into picture, colours, number and layout. The setters do both
 * at once, while become puts the second half off. Actions on the token itself end with interrupt,
 * those on its body with settle.
 */
#include "Game/Token.h"

#include <algorithm>
#include <array>
#include <string>

#include "Game/ColorScale.h"
#include "engine/draw/Label.h"
#include "engine/draw/Sprite.h"

using namespace engine;

namespace {

constexpr Color kRivalRed{255, 85, 85};
constexpr Color kCashGreen{133, 209, 122};

/// Centres each number by eye, as a fraction of the token's width.
constexpr std::array kNumberOffset{0.007f, -0.02f, 0.002f, 0.002f, 0.0f, 0.002f, 0.0f, 0.002f, 0.003f, 0.005f, 0.0f};

// The ring's levels lie side by side on the board's sheet.
constexpr int kRingLevels = 9;
constexpr float kRingSize = 134;
constexpr Vec2 kRingStrip{1, 307};

/// Null for a kind that has no body of its own.
const char* bodyFrame(TokenType type) {
    switch (type) {
        case TokenType::Stock: return "token.png";
        case TokenType::Competitor: return "stone.png";
        case TokenType::NonProfit: return "nonprofit.png";
        case TokenType::PlusLawsuit: return "operatorPlus.png";
        case TokenType::MinusLawsuit: return "operatorMinus.png";
        default: return nullptr;
    }
}

// The table covers the values 0 to 10; others, negative ones included, are not shifted.
float numberOffset(int value) { return value >= 0 && value < std::ssize(kNumberOffset) ? kNumberOffset[value] : 0; }

} // namespace

Token* Token::create(int value, TokenType type) {
    auto* token = make<Token>();
    // Stored without a redraw, because setType draws value and kind together.
    token->storeValue(value);
    token->setType(type);
    return token;
}

Token::Token() {
    body = add(Sprite::create("token.png"));
    body->setGlobalZ(1);
    body->setCascadeOpacity(true);

    // A child of the token and not of the body, so it stays visible when updateVisuals makes the
    // body transparent for cash.
    numberLabel = add(make<Label>(Font::bitmap("assets/sprites/1234567890font.fnt"), "0"));
    numberLabel->place({0.58f, 0.6f}, body->contentSize().at(0.45f, 0.47f));
    numberLabel->setGlobalZ(2);

    ring = body->add(Sprite::create("stone_rings.png"), 4);
    ring->setVisible(false);
    ring->setPosition(body->contentSize().at(0.5f, 0.6f));
    ring->setScale(1.01f);
    ring->setGlobalZ(4);

    setCascadeOpacity(true);
}

void Token::setValue(int value) {
    storeValue(value);
    updateVisuals();
}

void Token::setType(TokenType type) {
    storeType(type);
    updateVisuals();
}

void Token::become(TokenDefine result, float seconds) {
    storeValue(result.value);
    // The call reads the data when it runs, so after two quick changes it shows the latest one.
    storeType(result.type);
    // On the body, where the next move cannot stop it.
    body->run(sequence(delay(seconds), call([this] { updateVisuals(); })));
}

void Token::storeValue(int value) {
    // Only the first value is kept: a token created with 3 and later set to 5 still reports 3.
    if (initialValue == -1) initialValue = value;
    define.value = value;
}

void Token::storeType(TokenType type) {
    define.type = type;
    // Between them, the two conditions cover every kind, so the flag follows each change of type.
    if (is(TokenType::Stock) || isLawsuit()) movable = true;
    if (is(TokenType::Cash) || define.isRival()) movable = false;
}

Color Token::getColor() const {
    return is(TokenType::Stock) ? ColorScale::getColorForTemperature(define.value) : kWhite;
}

void Token::setStoneRingLevel(int level) {
    ring->setVisible(level > 0);
    if (level <= 0) return;

    level = std::min(level, kRingLevels);
    // Level 3 starts at x = 1 + 134 * 2 = 269 and gets the opacity 50 + 600 / 9 = 116; level 9
    // reaches 250.
    ring->setTextureRect(
        {kRingStrip.x + kRingSize * static_cast<float>(level - 1), kRingStrip.y, kRingSize, kRingSize});
    ring->setOpacity(50 + level * 200 / kRingLevels);
}

// Two counts make one level, rounded down: a counter of 7 gives level 3, and 1 still hides the
// ring.
void Token::showGrowth() { setStoneRingLevel(is(TokenType::Competitor) && grows ? growthCounter / 2 : 0); }

void Token::setGlobalZOrder(int z) {
    body->setGlobalZ(z + 1);
    ring->setGlobalZ(z + 1);
    numberLabel->setGlobalZ(z + 2);
}

void Token::setGlobalZToZero() {
    body->setGlobalZ(0);
    ring->setGlobalZ(0);
    numberLabel->setGlobalZ(0);
}

void Token::setContentSize(Size size) {
    Node::setContentSize(size);
    body->scaleToWidth(size.width);
    body->setPosition(size.at(0, 0.01f));

    const bool isCramped = define.isRival() && define.value >= 10;
    // Two digits need more room on a rival's body: at a width of 100 the number is 24.4 high
    // instead of 32.5.
    numberLabel->scaleToHeight(0.325f * size.width * (isCramped ? 0.75f : 1));
    numberLabel->setPosition(is(TokenType::Cash) ? size.at(0, 0.045f) : size.at(numberOffset(define.value), 0.125f));
}

void Token::updateVisuals() {
    const bool isCash = is(TokenType::Cash);
    body->setOpacity(isCash ? 0 : kOpaque);
    numberLabel->setVisible(!isLawsuit());
    // The sign is dropped, so a rival at -2 shows 2. Widening to long long gives even the lowest
    // int a magnitude.
    numberLabel->setString(isCash ? std::to_string(define.value) + "¶" : std::to_string(std::llabs(define.value)));

    if (isCash) {
        numberLabel->setColor(kCashGreen);
    } else if (const char* frame = bodyFrame(define.type)) {
        body->setPicture(frame);
        body->setColor(getColor());
        numberLabel->setColor(define.isRival() ? kRivalRed : kWhite);
    }
    // The number's scale and place depend on its text, value and kind, so the layout has to follow
    // them.
    setContentSize(contentSize());
}

void Token::interrupt() {
    stopActions();
    setScale(1);
}

void Token::settle() {
    interrupt();
    // Drops the redraw that become has scheduled, so the next line must do it now.
    body->stopActions();
    updateVisuals();
}

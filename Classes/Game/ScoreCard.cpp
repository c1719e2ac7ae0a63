/*
 * Draws a card with four labels and fits them to whatever size the node is given. New texts come
 * in through setInfo, which looks up the company level for the score and then runs the layout
 * again at the present size. Both colour schemes go through setColors, with card and ink swapped.
 */
#include "Game/ScoreCard.h"

#include "engine/draw/Sprite.h"
#include "services/Localization.h"
#include "ui/LabelHeader.h"
#include "ui/ThemeHelper.h"

using namespace engine;

ScoreCard::ScoreCard() {
    setCascadeOpacity(true);
    cardSprite = add(Sprite::create("assets/menuUI/scoreCard.png"));
    scoreLabel = addLabel("1432¶", 80, {0.5f, 0.5f}, kOpaque);
    marketValueLabel = addLabel("°13", 40, {0.5f, 0}, 170);
    levelLabel = addLabel("Lemonade Stand", 30, {0.5f, 1}, 200);
    nextLabel = addLabel("Lemonade Stand", 25, {0.5f, 1}, 100);
    // Comes last, since setColors reaches through the sprite and all four label pointers.
    setColors(ThemeHelper::ThemeColor("main"), ThemeHelper::ThemeColor("mainColor"));
}

LabelHeader* ScoreCard::addLabel(const std::string& text, float size, Vec2 anchor, int opacity) {
    auto* label = add(LabelHeader::create(text, size));
    label->setAnchor(anchor);
    label->setOpacity(opacity);
    return label;
}

void ScoreCard::setBrightColor() { setColors(ThemeHelper::ThemeColor("mainColor"), ThemeHelper::ThemeColor("main")); }

void ScoreCard::setColors(Color card, Color ink) {
    cardSprite->setColor(card);
    for (auto* label : {scoreLabel, marketValueLabel, levelLabel, nextLabel}) label->setColor(ink);
}

void ScoreCard::setInfo(const std::string& caption, int score, int marketValue) {
    std::string title = caption;
    int nextThreshold = NAME_SCORES.front();
    // A level runs from its own threshold up to, but not including, the next: 120 lies between 100
    // and 150, so it takes COMPANY_LEVEL_1 and 150 as the next threshold. The last entry only
    // closes the final level, so the loop stops one short of it.
    for (std::size_t level = 0; level + 1 < NAME_SCORES.size(); ++level) {
        if (score < NAME_SCORES[level] || score >= NAME_SCORES[level + 1]) continue;
        title = Localization::get("COMPANY_LEVEL_" + std::to_string(level));
        nextThreshold = NAME_SCORES[level + 1];
    }

    scoreLabel->setString(std::to_string(score) + "¶");
    marketValueLabel->setString("°" + std::to_string(marketValue));
    levelLabel->setString(title);
    nextLabel->setString("Next: " + std::to_string(nextThreshold));
    // New texts change the labels' widths, so the present size is applied again to refit them.
    setContentSize(contentSize());
}

void ScoreCard::setContentSize(Size size) {
    Node::setContentSize(size);
    cardSprite->scaleToWidth(size.width);

    scoreLabel->scaleToHeight(0.175f * size.height);
    scoreLabel->shrinkToWidth(0.8f * size.width);
    marketValueLabel->scaleToHeight(0.1f * size.height);
    levelLabel->scaleToHeight(0.1f * size.height);
    levelLabel->shrinkToWidth(0.7f * size.width);
    nextLabel->scaleToHeight(0.075f * size.height);

    const float scoreY = 0.05f * size.height;
    // Read only after both scaling calls, because the other labels hang on the final height. With
    // a card 400 high and a score label of 70, the score sits at 20, the market value at 72.5 and
    // the level at -50.
    const float scoreHeight = scoreLabel->boundingBox().height;
    scoreLabel->setPosition({0, scoreY});
    marketValueLabel->setPosition({0, scoreY + 0.75f * scoreHeight});
    levelLabel->setPosition({0, scoreY - scoreHeight});
    nextLabel->setPosition({0, levelLabel->position().y - 1.5f * levelLabel->boundingBox().height});
}

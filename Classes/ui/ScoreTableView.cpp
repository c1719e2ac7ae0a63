/*
 * Builds its ten rows once, with placeholder texts, and afterwards only changes their contents.
 * Three vectors run in parallel, so one index finds a row's name, score and line. New entries, a
 * new label scale and a new size all end in layOutRow, which measures the labels as they stand and
 * therefore has to run after their texts are set. Within a row the score takes its room first, the
 * name gets what is left, and the line fills the gap between them.
 */
#include "ui/ScoreTableView.h"

#include <algorithm>
#include <sstream>

#include "engine/draw/Sprite.h"
#include "services/Localization.h"
#include "ui/LabelHeader.h"
#include "ui/ThemeHelper.h"

using namespace engine;

namespace {

// Between a row's line and its two labels.
constexpr float kGapAfterName = 5;
constexpr float kGapBeforeScore = 10;
/// How many pixels of its picture the line shows in one of the view's.
constexpr float kLineDensity = 1.6f;

// Opacities for a row's two labels and for its line.
struct Shade {
    int labels;
    int line;
};
// Rows count from 0, so the first one on screen has this stronger shade.
constexpr Shade kEvenRow{255, 200};
constexpr Shade kOddRow{200, 150};
constexpr Shade kEmptyRow{20, 50};

// A whole score prints without a decimal point, so 0 gives "0", the text by which setLineAtIndex
// knows an empty row.
std::string scoreText(double score) {
    std::ostringstream text;
    text << score;
    return text.str();
}

} // namespace

ScoreTableView::ScoreTableView() {
    const float size = 0.05f * visibleSize().height;
    for (int row = 0; row < rowCount; ++row) {
        auto* line = add(Sprite::create("assets/menuUI/scoreLine.png"));
        line->setColor(ThemeHelper::ThemeColor("subHeader"));
        line->setOpacity(100);
        // Repeating sideways lets layOutRow ask for a strip wider than the picture itself.
        line->texture()->setWrap(Wrap::Repeat, Wrap::Clamp);
        lineSprites.push_back(line);
        nameLabels.push_back(add(LabelHeader::create(std::to_string(row + 1) + ". Penny", size)));
        scoreLabels.push_back(add(LabelHeader::create("100", size)));
    }
}

// The rows must exist before the size is set, because setting it lays out each of them.
ScoreTableView::ScoreTableView(Size size) : ScoreTableView() { ScoreTableView::setContentSize(size); }

void ScoreTableView::setWithNameScoreArray(const std::vector<vmk::LeaderBoard::Entry>& entries) {
    // Entries past the tenth are left out.
    const int filled = std::min(static_cast<int>(entries.size()), rowCount);
    for (int row = 0; row < filled; ++row) setLineAtIndex(row, entries[row].getName(), scoreText(entries[row].score));
}

void ScoreTableView::setLineAtIndex(int row, const std::string& name, const std::string& score) {
    // A row outside the table is ignored.
    if (row < 0 || row >= rowCount) return;
    const bool empty = name.empty() && score == "0";
    nameLabels[row]->setString(empty ? Localization::get("Nobody") : name);
    scoreLabels[row]->setString(score);

    const Shade filled = row % 2 == 0 ? kEvenRow : kOddRow;
    const Shade shade = empty ? kEmptyRow : filled;
    nameLabels[row]->setOpacity(shade.labels);
    scoreLabels[row]->setOpacity(shade.labels);
    lineSprites[row]->setOpacity(shade.line);
    layOutRow(row);
}

void ScoreTableView::setLabelScale(float scale) {
    labelScale = scale;
    updateVisuals();
}

void ScoreTableView::setContentSize(Size size) {
    UIView::setContentSize(size);
    updateVisuals();
}

void ScoreTableView::updateVisuals() {
    for (int row = 0; row < rowCount; ++row) layOutRow(row);
}

void ScoreTableView::layOutRow(int row) {
    const Size size = contentSize();
    // In a view 500 high the pitch is 50; row 2 then has its top at 400, its labels at 360 and its
    // line at 370.
    const float pitch = size.height / rowCount;
    const float top = size.height - static_cast<float>(row) * pitch;
    const float labelHeight = 0.8f * pitch * labelScale;

    LabelHeader* score = scoreLabels[row];
    score->scaleToHeight(labelHeight);
    // However long the score, half the width remains for the name and the line.
    score->shrinkToWidth(size.width / 2);
    score->place({1, 0}, {size.width, top - 0.8f * pitch});
    const float lineEnd = score->boundingBox().x - kGapBeforeScore;

    LabelHeader* name = nameLabels[row];
    name->scaleToHeight(labelHeight);
    // In a very narrow view the gaps can exceed the room, and the width must not turn negative.
    name->shrinkToWidth(std::max(0.0f, lineEnd - kGapAfterName));
    name->place({0, 0}, {0, top - 0.8f * pitch});
    const float lineStart = name->boundingBox().width + kGapAfterName;

    Sprite* line = lineSprites[row];
    const float lineLength = std::max(0.0f, lineEnd - lineStart);
    line->setTextureRect({0, 0, kLineDensity * lineLength, line->textureRect().height});
    line->setScale(1 / kLineDensity);
    line->place({0, 0}, {lineStart, top - 0.5f * pitch - 0.01f * size.height});
}

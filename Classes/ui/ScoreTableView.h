#pragma once

#include <string>
#include <vector>

#include "ui/UIView.h"
#include "vmk/LeaderBoard.h"

namespace engine {
class Sprite;
}
class LabelHeader;

/// Ten rows of a leaderboard: a name, a dotted line and a score. A name too long for its row shrinks to fit.
class ScoreTableView : public UIView {
public:
    ScoreTableView();
    explicit ScoreTableView(engine::Size size);

    /// Fills the rows from the top. Rows beyond the last entry keep what they show.
    void setWithNameScoreArray(const std::vector<vmk::LeaderBoard::Entry>& entries);
    /// No name and a score of "0" make a faint, empty row.
    void setLineAtIndex(int row, const std::string& name, const std::string& score);

    void setLabelScale(float scale);
    void setContentSize(engine::Size size) override;
    void updateVisuals();

private:
    static constexpr int rowCount = 10;

    void layOutRow(int row);

    std::vector<LabelHeader*> nameLabels;
    std::vector<LabelHeader*> scoreLabels;
    std::vector<engine::Sprite*> lineSprites;
    float labelScale = 1;
};

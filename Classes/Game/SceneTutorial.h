#pragma once

#include <optional>
#include <string>

#include "Game/SceneGame.h"

/// A scripted game that teaches the rules. Each step lays a board and explains it, then waits for Next or sets a
/// mission, with a hint that shows the move. Nothing is saved, and nobody goes bankrupt.
class SceneTutorial : public SceneGame {
public:
    enum class Mission { Invest, Fuse, FuseAlongLines, RemoveCompetitors, Score, Swap };

    enum class Title {
        None,
        /// Shown alone, before the description.
        Passing,
        /// Moves up and stays above the description.
        Kept,
    };

    static SceneTutorial* create() { return build<SceneTutorial>(); }
    static engine::Scene* createScene() { return engine::Scene::create(create()); }

    std::string getGameModeString() const override;

    void onTouchesEnded(engine::Touch& touch) override;
    void GameHeaderDidTapItem(int slot) override;
    void didTapButton(UIButton* button) override;
    void endMove() override;
    void overlayViewShouldDismiss(OverlayView* overlay) override;
    void overlayViewEvent(OverlayView* overlay, const std::string& event, int index, void* data) override;

    /// Fades a label out, and in again with another text.
    static void changeLabelAnimatedTo(LabelHeader* label, const std::string& text, float seconds);
    /// Each step places its own labels, so a new text moves none of them.
    static void updateLabelPositions() {}

protected:
    void init() override;
    void setContentSizePublic(engine::Size size) override;
    /// The step's own text stands where the prompts would.
    void showInfoLabel(const std::string& /*text*/, engine::Color /*color*/) override {}

private:
    enum class Waiting { ForNext, ForMission };

    // SceneTutorial.cpp
    void addTextArea();
    LabelHeader* addText(const std::string& text, float size, engine::Color color, int localZ);
    /// Stands the text area on the board, over this share of the room below the header.
    void sizeTextArea(float share);
    void setInfoConfig(const std::string& title, Title titleStyle, const std::string& description,
                       std::optional<Mission> newMission);
    /// Returns how long the description must wait for it.
    float presentTitle(const std::string& title, Title style);
    void presentMission(Mission newMission, float wait);
    void setWaitingState(Waiting waiting);
    void showClosingScreen();

    // SceneTutorialSteps.cpp
    /// A reset lays the step's board again and leaves its texts alone.
    void setStep(int newStep, bool reset);
    void beforeBoardIsLaid();
    void afterBoardIsLaid();
    void setBalance(int newScore, int newMoney, float gain);
    static const char* missionText(Mission mission);
    /// Also moves the hint on to the next move.
    bool checkIfMissionIsComplete();
    bool isMissionComplete() const;
    std::optional<std::pair<Cell, Cell>> nextMove() const;

    // SceneTutorialHints.cpp
    void addHints();
    engine::Vec2 getRealPosForGridPos(Cell gridPos) const;
    float cellSide() const;
    void hintSwipe(Cell from, Cell to);
    void hintContact();
    void makeSwapAnimation(engine::Vec2 start, engine::Vec2 target);
    void animateHand(float reach);
    /// Beside the line of the swipe, on a side where the hand stays on the screen.
    void placeHand(float reach);
    void animateTrail(float reach);
    void animateTargetSpot(float reach);
    void hideSwapAnimation();
    /// The swipe hint waits until the player may move.
    void updateHintVisibility();
    void makeTapAnimation(engine::Vec2 point);
    void endTapAnimation();
    void showDoneSprite(float seconds);
    void makeWobble(engine::Node* node);
    void endWobble();

    int step = 0;
    Mission mission = Mission::Invest;
    Waiting waitingState = Waiting::ForNext;
    bool missionAppearing = false;
    bool missionDone = false;

    /// Its one action is the step that follows a finished mission.
    engine::Node* infoNode = nullptr;
    LabelHeader* titleLabel = nullptr;
    LabelHeader* descriptionLabel = nullptr;
    LabelHeader* missionLabel = nullptr;
    /// Reads "Reset" during a mission.
    UIButton* nextButton = nullptr;

    engine::Node* hintNode = nullptr;
    engine::Sprite* handSprite = nullptr;
    engine::Sprite* targetSpot = nullptr;
    engine::Sprite* trailSprite = nullptr;
    engine::Sprite* tapSprite = nullptr;
    engine::Sprite* doneSprite = nullptr;
    engine::Ref<engine::Node> wobblingNode;
};

// The tutorial's script: what each step says and lays out, and when its mission is done.

#include "Game/SceneTutorial.h"
#include "engine/draw/Sprite.h"
#include "services/Localization.h"
#include "services/SoundManager.h"
#include "services/Sounds.h"
#include "ui/LabelHeader.h"
#include "ui/ThemeHelper.h"

using namespace engine;

namespace {

using Mission = SceneTutorial::Mission;
using Title = SceneTutorial::Title;
using Placement = GameField::Placement;
using Move = std::pair<Cell, Cell>;

/// The steps that do more than their row of the script says.
enum Step {
    kWelcome = 0,
    kMoney = 1,
    kMeetCompetitor = 8,
    kRemoveCompetitors = 9,
    kBeforeFreePlay = 10,
    kFreePlay = 11,
    kAfterFreePlay = 12,
    kContact = 13,
    // Also the length of the script, whose rows are steps 0 to 14. This step and the next have no
    // row and are handled in setStep.
    kClosing = 15,
    kFirstGame = 16,
};

constexpr Cell kCentre{2, 2};
constexpr int kPocketMoney = 20;

Placement stock(int value, Cell cell) { return {cell, {value, TokenType::Stock}}; }
Placement competitor(int value, Cell cell) { return {cell, {value, TokenType::Competitor}}; }

// One row of the script. The texts are localization keys, and a row names only what differs from
// these defaults.
struct Script {
    const char* title = "";
    Title titleStyle = Title::None;
    const char* description = "";
    std::optional<Mission> mission{};
    /// Without any, the board stays as the step before left it.
    std::vector<Placement> tokens{};
    /// Whether the tokens that make way burst and pay, rather than just vanish.
    bool sellsBoard = true;
    // Read only for a row that also has tokens, since layBoard returns early without them.
    std::optional<int> permissions{};
    // The first swipe to show. The ones after it come from nextMove.
    std::optional<Move> hint{};
};

// The row's place in the array is its step number, so inserting or removing a row means
// renumbering the Step values behind it. A step without a row makes at() throw.
const Script& scriptOf(int step) {
    static const std::array<Script, kClosing> kScript{{
        {.title = "BASIC_0_TITLE",
         .titleStyle = Title::Kept,
         .description = "BASIC_0_DESC",
         .tokens = {stock(1, kCentre)},
         .sellsBoard = false},
        {.description = "BASIC_1_DESC"},
        {.title = "INVESTMENT_0_TITLE",
         .titleStyle = Title::Passing,
         .description = "INVESTMENT_0_DESC",
         .mission = Mission::Invest,
         .tokens = {stock(1, {1, 2}), stock(2, {3, 2})},
         .permissions = permission::kMoves,
         .hint = Move{{3, 2}, {3, 3}}},
        {.description = "INVESTMENT_1_DESC"},
        {.title = "FUSIONS_0_TITLE",
         .titleStyle = Title::Passing,
         .description = "FUSIONS_0_DESC",
         .mission = Mission::Fuse,
         .tokens = {stock(1, {1, 2}), stock(1, {2, 2}), stock(3, {3, 2}), stock(3, {3, 1})},
         .permissions = permission::kFusions,
         .hint = Move{{2, 2}, {1, 2}}},
        {.description = "FUSIONS_1_DESC"},
        {.title = "FUSIONS_2_TITLE",
         .description = "FUSIONS_2_DESC",
         .mission = Mission::FuseAlongLines,
         .tokens = {stock(3, {1, 1}), stock(3, {1, 3}), stock(2, {2, 3}), stock(4, {3, 3}), stock(1, {3, 2}),
                    stock(5, {3, 1})},
         .permissions = permission::kFusions,
         .hint = Move{{1, 1}, {1, 3}}},
        {.title = "FUSIONS_3_TITLE", .titleStyle = Title::Kept, .description = "FUSIONS_3_DESC"},
        {.title = "COMPETITORS_0_TITLE",
         .titleStyle = Title::Kept,
         .description = "COMPETITORS_0_DESC",
         .tokens = {competitor(2, kCentre)}},
        {.title = "COMPETITORS_1_TITLE",
         .description = "COMPETITORS_1_DESC",
         .mission = Mission::RemoveCompetitors,
         .tokens = {competitor(3, {3, 1}), competitor(2, {2, 1}), competitor(4, {1, 3}), competitor(4, {1, 2}),
                    stock(3, {0, 1}), stock(3, {4, 1}), stock(4, {1, 1}), stock(5, {1, 4})},
         .sellsBoard = false,
         .permissions = permission::kFusions,
         .hint = Move{{0, 1}, {4, 1}}},
        {.title = "END_TITLE", .description = "END_DESC", .tokens = {stock(2, kCentre)}},
        {.mission = Mission::Score, .tokens = {stock(2, kCentre)}, .permissions = permission::kAll},
        {.title = "PRE_CONTACTS_TITLE", .titleStyle = Title::Kept, .description = "PRE_CONTACTS_DESC"},
        {.title = "CONTACTS_TITLE",
         .titleStyle = Title::Passing,
         .description = "CONTACTS_DESC",
         .mission = Mission::Swap,
         .tokens = {competitor(2, {1, 3}), stock(3, {1, 2}), stock(3, {2, 3})},
         .permissions = permission::kFusions},
        {.description = "CONTACTS_DESC_2"},
    }};
    return kScript.at(step);
}

void layBoard(GameField& board, const Script& script) {
    if (script.tokens.empty()) return;
    // The sale must come before clear, while there are still tokens to burst.
    if (script.sellsBoard) board.removeAllWithAnimation(0);
    board.clear();
    board.addTokens(script.tokens);
    // The sale's flash ends on the colours of the new board.
    if (!script.sellsBoard) board.updateBackgroundColors();
    if (script.permissions) board.setPermissions(*script.permissions);
}

/// The first token's move to wherever `findTarget` sends it.
template <class FindTarget>
std::optional<Move> firstMove(const GameField& board, FindTarget findTarget) {
    // Goes through the tokens in index order and skips those for which findTarget has no answer,
    // so the result is empty only if none can move.
    for (int i = 0; i < board.getNumberOfToken(); ++i) {
        if (const auto move = findTarget(*board.getTokenAtIndex(i))) return move;
    }
    return std::nullopt;
}

std::optional<Move> stepAside(const GameField& board, const Token& token) {
    const auto target = board.getEmptyFieldNearTo(token.getGridPos());
    return target ? std::optional(Move{token.getGridPos(), *target}) : std::nullopt;
}

// The move goes from the token to its partner; a null partner means that this token has nothing to
// fuse with.
std::optional<Move> fusion(const GameField& board, const Token& token) {
    const Token* partner = board.getPossibleFusionTokenForToken(&token);
    return partner ? std::optional(Move{token.getGridPos(), partner->getGridPos()}) : std::nullopt;
}

/// The rest of a chain of fusions: the 4 along `first`, and the 5 that this makes along `second`.
std::optional<Move> chain(const GameField& board, Move first, Move second) {
    // The value tells how far the chain has come. In the mission along lines, the first fusion
    // leaves a 4 on {1, 3}, which is sent to {3, 3}; the 5 made there goes on to {3, 1}. The 4
    // that lies on {3, 3} from the start does not match the 5 asked for. If the player has gone
    // another way and neither value fits, there is no hint.
    for (const auto& [value, move] : {std::pair{4, first}, std::pair{5, second}}) {
        const Token* token = board.getTokenAtGridPos(move.first);
        if (token && token->getValue() == value) return move;
    }
    return std::nullopt;
}

} // namespace

void SceneTutorial::setStep(int newStep, bool reset) {
    // Everything the step before left running is ended first, whichever way the new step was
    // reached: the scheduled next step on infoNode, both hints, the wobble and a contact in use. A
    // reset of the swap mission can then begin afresh.
    step = newStep;
    missionDone = false;
    infoNode->stopActions();
    hideSwapAnimation();
    endTapAnimation();
    endWobble();
    cancelContact();
    setCoolDown(0, 0);

    // These two steps are caught before scriptOf, which has no rows for them.
    if (step == kClosing) {
        showClosingScreen();
    } else if (step == kFirstGame) {
        leaveFor(SceneGame::createScene(), ThemeHelper::ThemeColor("bg"));
        SoundManager::getInstance().playSound(sound::kBell);
    } else {
        const Script& script = scriptOf(step);
        // Runs before the texts are set because it may resize the text area, and setInfoConfig
        // computes its positions from that size.
        beforeBoardIsLaid();
        // On a reset the mission, its text and the waiting state stay as they are; only the board,
        // the balance and the hint are set up again.
        if (!reset) {
            setInfoConfig(Localization::get(script.title), script.titleStyle, Localization::get(script.description),
                          script.mission);
        }
        layBoard(*gameField, script);
        // Needs the new tokens in place, as the welcome step looks up the one in the centre to
        // make it wobble.
        afterBoardIsLaid();
        // Comes after setInfoConfig, so a hint for a new mission starts out hidden until the
        // mission text is up.
        if (script.hint) hintSwipe(script.hint->first, script.hint->second);
    }
}

void SceneTutorial::beforeBoardIsLaid() {
    switch (step) {
        case kWelcome:
            gameHeader->hideSubHeader();
            sizeTextArea(0.925f);
            break;
        case kRemoveCompetitors:
            // The competitor of the step before collects what the text has threatened.
            gameField->addMoney(-2);
            gameField->spawnValueParticle(-2, kCentre);
            break;
        // A reset finds the slots already open and keeps the size that was measured on the first
        // entry.
        case kContact:
            // Measured while the slots are folded away: the smaller share is what makes room for them.
            if (gameHeader->isSubHeaderHidden()) sizeTextArea(0.83f);
            gameHeader->showSubHeader();
            break;
        default: break;
    }
}

void SceneTutorial::afterBoardIsLaid() {
    switch (step) {
        case kWelcome: makeWobble(gameField->getTokenAtGridPos(kCentre)); break;
        // Ended by the next setStep through endWobble, which also restores the scale.
        case kMoney: makeWobble(gameHeader->getMoneyLabel()); break;
        case kMeetCompetitor:
        case kRemoveCompetitors:
        // The money is set rather than added to, so each reset of the competitor mission starts
        // from 20 again, while the score is kept.
        case kBeforeFreePlay: setBalance(score, kPocketMoney, 0); break;
        case kFreePlay:
            // The next token takes the pause button's place.
            pauseButton->setVisible(false);
            gameHeader->setUpcomingTokenVisible(true);
            updateNextToken();
            // The score has to start over here because the mission of this step is to reach 50.
            setBalance(0, 50, 1);
            break;
        // Undoes what free play changed in the header. The row has no tokens, so the board stays
        // as the player left it.
        case kAfterFreePlay:
            pauseButton->setVisible(true);
            gameHeader->setUpcomingTokenVisible(false);
            break;
        case kContact:
            // The balance goes to zero first and the 55 then arrive as a gain through addPoints.
            setBalance(0, 0, 55);
            // This step has no swipe in its script: the ring on the contact is its first hint, and
            // the swipe follows once the contact is chosen.
            hintContact();
            break;
        default: break;
    }
}

// Writes both fields directly, then lets addPoints run even for a gain of 0, so that a gain counts
// on top of the new values.
void SceneTutorial::setBalance(int newScore, int newMoney, float gain) {
    score = newScore;
    money = newMoney;
    addPoints(gain);
}

void SceneTutorial::GameHeaderDidTapItem(int slot) {
    // The base class handles the tap first; selectedSlot is read below only after that.
    SceneGame::GameHeaderDidTapItem(slot);
    if (step != kContact || missionDone || coolDowns[0] > 0) return;

    hideSwapAnimation();
    endTapAnimation();
    // With Swap chosen, the hint shows the stock on {1, 2} trading places with the competitor on
    // {1, 3}. If the choice is taken back, the ring returns.
    if (selectedSlot == 0) {
        hintSwipe({1, 2}, {1, 3});
    } else {
        hintContact();
    }
}

const char* SceneTutorial::missionText(Mission mission) {
    // In the order of the Mission values, which serve as the index. A new mission needs its key at
    // the same place.
    constexpr std::array kMissions{"MISSION_4_INVESTMENTS",      "MISSION_FUSION_1", "MISSION_MULTIPLE_FUSIONS",
                                   "MISSION_REMOVE_COMPETITORS", "MISSION_SCORE_50", "MISSION_SWAP"};
    return kMissions.at(static_cast<std::size_t>(mission));
}

bool SceneTutorial::checkIfMissionIsComplete() {
    if (isMissionComplete()) return true;

    hideSwapAnimation();
    // The old hint is gone by now, so a mission without a next move, such as Score, is left with
    // none.
    if (const auto move = nextMove()) hintSwipe(move->first, move->second);
    return false;
}

bool SceneTutorial::isMissionComplete() const {
    const auto has = [this](int value) { return gameField->count(GameField::kAny, value) > 0; };
    switch (mission) {
        case Mission::Invest: return gameField->getNumberOfToken() >= 8;
        // The board starts with two 1s and two 3s, and both pairs must be fused: the 3s alone make
        // the 4, but leave neither a 2 nor a 3 behind.
        case Mission::Fuse: return has(4) && (has(2) || has(3));
        // Takes the whole chain: 3 and 3 make 4, with the next 4 a 5, with the 5 a 6.
        case Mission::FuseAlongLines: return has(6);
        case Mission::RemoveCompetitors: return gameField->count(TokenType::Competitor) == 0;
        case Mission::Score: return score >= 50;
        // No 4 is laid in this step, so one can only come from fusing the two 3s that the swap
        // brings together.
        case Mission::Swap: return has(4);
    }
    return false;
}

std::optional<Move> SceneTutorial::nextMove() const {
    const GameField& board = *gameField;
    switch (mission) {
        case Mission::Invest: return firstMove(board, [&](const Token& token) { return stepAside(board, token); });
        case Mission::Fuse: return firstMove(board, [&](const Token& token) { return fusion(board, token); });
        // Carries on from the script's hint, which has shown the move from {1, 1} to {1, 3}.
        case Mission::FuseAlongLines: return chain(board, {{1, 3}, {3, 3}}, {{3, 3}, {3, 1}});
        case Mission::RemoveCompetitors: return chain(board, {{4, 1}, {1, 1}}, {{1, 1}, {1, 4}});
        case Mission::Score: return std::nullopt;
        case Mission::Swap: {
            // The competitor's cell at the start. Once a stock stands there, the swap is done and
            // the hint turns to the fusion; before that there is no swipe to show from here.
            const Token* swapped = board.getTokenAtGridPos({1, 3});
            return swapped && swapped->is(TokenType::Stock) ? fusion(board, *swapped) : std::nullopt;
        }
    }
    return std::nullopt;
}

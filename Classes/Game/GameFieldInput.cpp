// From touches to moves, and the selection.

#include <algorithm>
#include <cmath>
#include <utility>

#include "Game/ContactList.h"
#include "Game/GameField.h"
#include "engine/draw/Sprite.h"

using namespace engine;

namespace {

// Sorts finished touches into taps, swipes and cancelled drags, and passes them on as moves,
// fusions, selections or contact operations. The start of a touch sets the clock and the furthest
// distance to zero, moving updates that distance, and the end builds a Gesture from them. Who
// receives it depends on shared state: an active _operationState comes first, then _selectedToken
// decides between a first gesture and a second tap. The rules of the moves themselves are checked
// by the methods called from here.
constexpr std::chrono::milliseconds kTapTime{500};
constexpr float kSwipeInches = 0.01f;
/// A drag that went this many tiles out and came back to its cell is called off.
constexpr float kCancelTiles = 1.5f;
/// How much further a swipe must go along one axis than along the other.
constexpr float kDirectionBias = 1.3f;
/// A swipe that ends more cells away than this does not move a token.
constexpr int kSwipeReach = 4;

constexpr int kDimmedOpacity = 150;

/// No step for a swipe that is too close to a diagonal.
Cell directionOf(Vec2 travel) {
    // With the bias of 1.3, a travel of (26, 10) is horizontal, as 26 exceeds 13. For (12, 10)
    // neither test holds, 12 against 13 and 10 against 15.6, so there is no direction.
    if (std::abs(travel.x) > kDirectionBias * std::abs(travel.y)) return {GameField::signum(travel.x), 0};
    if (std::abs(travel.y) > kDirectionBias * std::abs(travel.x)) return {0, GameField::signum(travel.y)};
    return {};
}

} // namespace

/// A finished touch, in the board's terms.
struct GameField::Gesture {
    Cell start;
    Cell end;
    Cell direction;
    // Straight from start to end; the furthest point of the drag is kept apart in
    // _maxTouchDistance.
    float distance = 0;
    bool isTap = false;
};

void GameField::onTouchesBegan(Touch& touch) {
    executeCommands();
    const Cell cell = getGridPostionForPointPos(toLocal(touch.location));
    const auto* token = getTokenAtGridPos(cell);
    _touchShowsMoves = token && token->isMoveAble() && token != _selectedToken && _operationState == Operation::None;
    if (_touchShowsMoves) {
        // Has to come before the possible moves are lit, because it restarts the colouring of
        // every tile and would wipe them out.
        updateBackgroundColors();
        showVisualPossibleMoves(cell, 1);
    }
    _touchBeganTime = Clock::now();
    _maxTouchDistance = 0;
}

void GameField::onTouchesMoved(Touch& touch) {
    // A maximum, so that a drag which returns to its start can still be told from a tap.
    _maxTouchDistance = std::max(_maxTouchDistance, distance(toLocal(touch.start), toLocal(touch.location)));
}

void GameField::onTouchesEnded(Touch& touch) {
    if (!_userInteractionEnabled) {
        // What the touch lit goes out with it.
        if (std::exchange(_touchShowsMoves, false)) updateBackgroundColors();
        return;
    }
    executeCommands();
    updateBackgroundColors();

    const Vec2 start = toLocal(touch.start);
    const Vec2 end = toLocal(touch.location);
    if (!Rect{0, 0, contentSize().width, contentSize().height}.contains(start)) {
        dropSelection();
        return;
    }

    _touchEndedTime = Clock::now();
    const float travel = distance(start, end);
    // Scaled by the screen's density, so that the finger has the same leeway on every display.
    const float tapDistance = Touch::kTapInches * dotsPerInch();
    // A tap must be both short and quick: a press held still for 600 ms is none, and on a token
    // with nothing selected it ends in a shake.
    const Gesture gesture{
        .start = getGridPostionForPointPos(start),
        .end = getGridPostionForPointPos(end),
        .direction = directionOf(end - start),
        .distance = travel,
        .isTap = travel < tapDistance && _touchEndedTime - _touchBeganTime < kTapTime,
    };

    // Tested before the operations, since a returning drag ends in its first cell and would
    // otherwise set off one that needs a single cell, such as Flip.
    if (gesture.end == gesture.start && travel > tapDistance && _maxTouchDistance > kCancelTiles * _tileSize.width) {
        dropSelection();
    } else if (_operationState != Operation::None) {
        handleContactGesture(gesture);
    } else if (!_selectedToken) {
        handleFirstGesture(gesture);
    } else {
        if (gesture.isTap) handleSecondTap(gesture);
        // Any gesture ends the selection, whether or not it led to a move.
        deselectToken();
    }
}

// With two-step contacts, the first tap selects the token and the second names the target. Other
// gestures run the operation directly from the cell where they start to the one where they end.
void GameField::handleContactGesture(const Gesture& gesture) {
    const auto* contact = ContactList::getInstance().getContactForID(static_cast<int>(_operationState));
    if (_twoStepContacts && gesture.isTap && contact->getControl() == "move") {
        if (_selectedToken) {
            // The selected token's cell is read before the selection is dropped, which happens
            // even if the operation is refused.
            runOperation(_operationState, _selectedToken->getGridPos(), gesture.start);
            deselectToken();
            return;
        }
        if (auto* token = selectTapContact(_operationState, gesture.start)) {
            selectToken(token);
            return;
        }
    }
    runOperation(_operationState, gesture.start, gesture.end);
}

void GameField::handleFirstGesture(const Gesture& gesture) {
    auto* token = getTokenAtGridPos(gesture.start);
    if (!token) return;

    if (gesture.isTap && token->isMoveAble()) {
        selectToken(token);
        updateBackgroundColors();
        showVisualPossibleMoves(gesture.start, 0.01f);
    } else if (!token->isMoveAble() || !swipeToken(token, gesture)) {
        runInvalidMoveAnimation(token);
    }
}

// False makes the caller shake the token. A swipe onto an empty cell or back onto the token itself
// finds no partner in mixWith, because userInteractionMixTokens refuses null and identical tokens.
bool GameField::swipeToken(Token* token, const Gesture& gesture) {
    if (!gesture.start.isInLineWith(gesture.end)) return false;
    const auto mixWith = [&](Cell cell) {
        return permits(permission::kFusions) &&
               userInteractionMixTokens(token, getTokenAtGridPos(cell), gesture.start.stepsTo(cell));
    };

    // First the token that the swipe ends on, then the neighbour that it points at.
    if (mixWith(gesture.end)) return true;
    // Comes after the first attempt at a fusion, so a partner further than 4 cells away can still
    // be reached by ending the swipe on it.
    if (gesture.start.stepsTo(gesture.end) > kSwipeReach) return false;

    // Without a direction this is the token's own cell, which is not free, and the swipe fails.
    const Cell neighbour = gesture.start + gesture.direction;
    if (!isFree(neighbour)) return mixWith(neighbour);
    return permits(permission::kMoves) && gesture.distance > kSwipeInches * dotsPerInch() &&
           userInteractionMoveTokenToGridPos(token, neighbour);
}

// Needs a selected token, which onTouchesEnded ensures. Tapping that token again is zero steps
// away, so nothing moves and the caller just deselects it.
void GameField::handleSecondTap(const Gesture& gesture) {
    const Cell selected = _selectedToken->getGridPos();
    auto* tapped = getTokenAtGridPos(gesture.start);
    if (tapped && tapped != _selectedToken) {
        if (permits(permission::kFusions) && selected.isInLineWith(gesture.start)) {
            userInteractionMixTokens(_selectedToken, tapped, selected.stepsTo(gesture.start));
        }
    } else if (permits(permission::kMoves) && selected.stepsTo(gesture.end) == 1) {
        userInteractionMoveTokenToGridPos(_selectedToken, gesture.end);
    }
}

void GameField::selectToken(Token* token) {
    // Undoes the dimming of an earlier selection before the new one is applied.
    dropSelection();
    if (!holds(token)) return;

    _selectedToken = token;
    _selectionOutline->setVisible(true);
    _selectionOutline->setPosition(getPointPostionForGridPos(token->getGridPos()));
    _selectionOutline->setColor(token->getColor());

    for (auto* other : _tokens) other->setOpacity(kDimmedOpacity);
    auto highlighted = getPossibleMovesForGridPos(token->getGridPos());
    // The possible moves leave out the token's own cell, and without this line the selected token
    // would stay dimmed.
    highlighted.push_back(token->getGridPos());
    for (const Cell cell : highlighted) {
        if (auto* partner = getTokenAtGridPos(cell)) {
            partner->setOpacity(kOpaque);
            partner->setScale(1);
        }
    }
}

void GameField::deselectToken() {
    _selectedToken = nullptr;
    _selectionOutline->setVisible(false);
    for (auto* token : _tokens) {
        token->setOpacity(kOpaque);
        token->setScale(1);
    }
}

// Leaves the opacity and scale of the tokens alone when nothing is selected, whereas deselectToken
// resets them in any case.
void GameField::dropSelection() {
    if (_selectedToken) deselectToken();
}

void GameField::setOperationState(Operation operation) {
    // A token selected under one operation must not become the starting cell of the next.
    dropSelection();
    _operationState = operation;
}

/*
 * Applies each kind of board change and reverts it. An execution takes its tokens out of the
 * command, checks that they are still in play, updates the grid at once and lets an animation
 * catch up with it. The returned seconds tell the caller how long that takes, and nothing here
 * waits for it. An undo finds its tokens by cell, so commands have to be undone newest first, or
 * the cells hold other tokens than the command left there.
 */
#include "Game/GFCommand.h"

#include <cassert>
#include <utility>

#include "Game/GameField.h"
#include "services/AchievementNames.h"
#include "services/GameManager.h"
#include "services/Random.h"
#include "services/Saturate.h"
#include "services/SoundManager.h"
#include "services/Sounds.h"
#include "ui/Motions.h"

using namespace engine;

namespace {

constexpr float kSlideSeconds = 0.1f;
constexpr float kSwapSeconds = 0.2f;
constexpr float kShrinkSeconds = 0.1f;
constexpr float kPopSeconds = 0.16f;

/// A rival that started above this and is sued off the board earns an achievement.
constexpr int kWeakRival = 2;

void playAtRandomPitch(const char* file, float gain) {
    SoundManager::getInstance().playSound(file, sound::semitones(randomBelow(12)), 0, gain);
}

Action slideTo(const GameField& field, Cell cell, float seconds = kSlideSeconds) {
    return moveTo(seconds, field.getPointPostionForGridPos(cell));
}

/// Enters a token in a cell and ends whatever it was doing in the last one.
void occupy(GameField& field, Cell cell, Token* token) {
    // Interrupting comes before the callers start their slide; the other way round it would end
    // the new slide as well.
    token->interrupt();
    token->setGridPos(cell);
    field.setTokenAtGridPos(cell, token);
}

/// Returns whether the token could move.
bool relocate(GameField& field, Token* token, Cell to) {
    // A token's own cell counts as taken, so a move onto itself is refused too.
    if (!field.holds(token) || !field.isFree(to)) return false;
    // The old cell must be cleared before `occupy` overwrites the token's position, which is the
    // only record of it here.
    field.setTokenAtGridPos(token->getGridPos(), nullptr);
    occupy(field, to, token);
    return true;
}

void slideOut(GameField& field, Token* token, Cell towards) {
    // The token leaves play before it slides, so the rules no longer see it while its picture is
    // still under way.
    field.removeToken(token);
    token->interrupt();
    token->run(sequence(slideTo(field, towards), removeSelf()));
}

} // namespace

// --- Remove

std::unique_ptr<GFCommand> GFCommandRemove::create(Token* token, GameField* gamefield) {
    return std::make_unique<GFCommandRemove>(token, gamefield);
}

// Type, value and cell are recorded here rather than on execution, so an undo restores the token
// as it was when the command was made.
GFCommandRemove::GFCommandRemove(Token* token, GameField* gamefield)
    : _define(token->getDefine()), _gridPos(token->getGridPos()), _gamefield(gamefield), _token(token) {}

float GFCommandRemove::execute() {
    // The local reference keeps the token alive to the end of the function, while the command
    // itself lets go of it.
    const auto token = std::exchange(_token, nullptr);
    // An earlier command may have taken the token out of play; the board then stays as it is, and
    // the caller still gets the usual duration.
    if (!_gamefield->holds(token)) return kShrinkSeconds;

    if (token->is(TokenType::Competitor)) _gamefield->spawnExplosion(_gridPos, 8);
    _gamefield->removeToken(token);
    token->stopActions();
    token->run(sequence(scaleTo(kShrinkSeconds, 0), removeSelf()));
    playAtRandomPitch(sound::kImpact, 0.8f);
    return kShrinkSeconds;
}

// Builds a new token from the recorded define. Older commands find it by its cell, so it need not
// be the same object.
void GFCommandRemove::undo() { _gamefield->addNewTokenAtGridPos(_gridPos, Token::create(_define)); }

// --- MoveTo

std::unique_ptr<GFCommand> GFCommandMoveTo::create(Token* token, Cell to, GameField* gamefield) {
    return std::make_unique<GFCommandMoveTo>(token, to, gamefield);
}

GFCommandMoveTo::GFCommandMoveTo(Token* token, Cell to, GameField* gamefield)
    : _gamefield(gamefield), _token(token), _to(to) {}

float GFCommandMoveTo::execute() {
    assert(_token && _gamefield);
    const auto token = std::exchange(_token, nullptr);
    // Read only now, because commands that ran since this one was made may have moved the token.
    _from = token->getGridPos();
    if (relocate(*_gamefield, token, _to)) token->run(sequence(slideTo(*_gamefield, _to), pulse()));
    return kSlideSeconds;
}

void GFCommandMoveTo::undo() {
    auto* token = _gamefield->getTokenAtGridPos(_to);
    // If the move was refused because `_to` was taken, the token still stands in `_from`, so
    // `relocate` refuses here as well and the blocking token stays put.
    if (relocate(*_gamefield, token, _from)) token->run(slideTo(*_gamefield, _from));
}

// --- Swap

std::unique_ptr<GFCommand> GFCommandSwap::create(Token* first, Token* second, GameField* gamefield) {
    return std::make_unique<GFCommandSwap>(first, second, gamefield);
}

GFCommandSwap::GFCommandSwap(Token* first, Token* second, GameField* gamefield)
    : _gamefield(gamefield), _tokenFirst(first), _tokenSecond(second) {}

float GFCommandSwap::execute() {
    assert(_tokenFirst && _gamefield && _tokenSecond);
    // Both cells must be stored before the call below, which reads them as the destinations.
    _gridPosFirst = _tokenFirst->getGridPos();
    _gridPosSecond = _tokenSecond->getGridPos();
    // The references that `exchange` returns live until the call is over, so both tokens outlast
    // the swap.
    swap(std::exchange(_tokenFirst, nullptr), std::exchange(_tokenSecond, nullptr));
    return kSwapSeconds;
}

void GFCommandSwap::undo() {
    // The token now in the first cell is the one that came from the second. With A from (0,0) and
    // B from (1,0), B stands in (0,0) and is passed as `first`, which sends it back to (1,0).
    swap(_gamefield->getTokenAtGridPos(_gridPosFirst), _gamefield->getTokenAtGridPos(_gridPosSecond));
}

void GFCommandSwap::swap(Token* first, Token* second) {
    if (!_gamefield->holds(first) || !_gamefield->holds(second)) return;

    // The cells are crossed over. Each grid entry is overwritten by the other token, so neither
    // cell has to be cleared first as in `relocate`.
    for (const auto& [token, cell] : {std::pair{first, _gridPosSecond}, std::pair{second, _gridPosFirst}}) {
        occupy(*_gamefield, cell, token);
        token->run(slideTo(*_gamefield, cell, kSwapSeconds));
    }
}

// --- Spawn

std::unique_ptr<GFCommand> GFCommandSpawn::create(Cell cell, TokenDefine define, GameField* gamefield) {
    return std::make_unique<GFCommandSpawn>(cell, define, gamefield);
}

GFCommandSpawn::GFCommandSpawn(Cell cell, TokenDefine define, GameField* gamefield)
    : _gamefield(gamefield), _gridPos(cell), _define(define) {}

float GFCommandSpawn::execute() {
    assert(_gamefield);
    auto* token = Token::create(_define);
    // Starts at no size, so that the pulse makes the token pop up instead of showing it at full
    // size first.
    token->setScale(0);
    token->run(pulse());
    _gamefield->addNewTokenAtGridPos(_gridPos, token);
    return kPopSeconds;
}

void GFCommandSpawn::undo() {
    if (auto* token = _gamefield->getTokenAtGridPos(_gridPos)) {
        // The board keeps plain pointers, so it has to forget the token before the node goes.
        // Removal from play alone would leave the picture on screen.
        _gamefield->removeToken(token);
        token->removeFromParent();
    }
}

// --- UndoBundle

std::unique_ptr<GFCommand> GFCommandUndoBundle::create(unsigned count, GameField* gamefield) {
    return std::make_unique<GFCommandUndoBundle>(count, gamefield);
}

GFCommandUndoBundle::GFCommandUndoBundle(unsigned count, GameField* gamefield) : _count(count), _gamefield(gamefield) {}

void GFCommandUndoBundle::undo() {
    // Order matters here: after a move and a spawn into the vacated cell, a count of 2 first
    // removes the spawned token, which frees the cell that the moved one then slides back to.
    for (unsigned i = 0; i < _count; ++i) _gamefield->undoLastMove();
}

// --- Mix

std::unique_ptr<GFCommand> GFCommandMix::create(Token* moving, Token* target, GameField* gamefield) {
    return std::make_unique<GFCommandMix>(moving, target, gamefield);
}

GFCommandMix::GFCommandMix(Token* moving, Token* target, GameField* gamefield)
    : _gamefield(gamefield), _tokenFirst(moving), _tokenSecond(target) {}

float GFCommandMix::execute() {
    const auto moving = std::exchange(_tokenFirst, nullptr);
    const auto target = std::exchange(_tokenSecond, nullptr);
    // Both defines and cells are copied before anything changes, since the target is about to be
    // altered in place and `combine` works from these copies.
    _defineFirst = moving->getDefine();
    _defineSecond = target->getDefine();
    _gridPosFirst = moving->getGridPos();
    _gridPosSecond = target->getGridPos();
    if (!_gamefield->holds(moving) || !_gamefield->holds(target)) return kSlideSeconds;

    const auto result = combine();
    if (result.isRuined()) {
        if (result.isRival() && target->getInitialValue() > kWeakRival) {
            GameManager::getInstance().getAC().unlockAchievement(achievement::kLawsuitsOnly);
        }
        // The target slides to the cell it is already in, so it just stays visible until the
        // moving token arrives, then vanishes with it.
        slideOut(*_gamefield, target, _gridPosSecond);
    } else {
        target->become(result, kSlideSeconds);
        // The delay equals the slide, so the pulse starts as the moving token arrives.
        target->run(sequence(delay(kSlideSeconds), pulse()));
    }
    slideOut(*_gamefield, moving, _gridPosSecond);
    return kSlideSeconds;
}

// The order of the cases decides. Two stocks fuse, else a lawsuit in the target's place acts on
// the moving token, else a moving lawsuit acts on the target. Of two lawsuits, the target's
// therefore applies to the moving one. Without stocks or lawsuits to settle it, the target turns
// into a copy of the moving token.
TokenDefine GFCommandMix::combine() const {
    if (_defineFirst.type == TokenType::Stock && _defineSecond.type == TokenType::Stock) {
        playAtRandomPitch(sound::kPop, 0.25f);
        _gamefield->spawnMixExplosion(_gridPosSecond, _gridPosSecond - _gridPosFirst);
        // Only the target's value counts: 3 becomes 4. Equal values are not checked here, and the
        // addition stops at the limit instead of overflowing.
        return {saturatingAdd(_defineSecond.value, 1), TokenType::Stock};
    }
    if (_defineSecond.isLawsuit()) return sue(_defineFirst, _gridPosFirst, _defineSecond.type);
    if (_defineFirst.isLawsuit()) return sue(_defineSecond, _gridPosSecond, _defineFirst.type);
    return _defineFirst;
}

TokenDefine GFCommandMix::sue(TokenDefine defendant, Cell cell, TokenType lawsuit) const {
    // Any type other than `PlusLawsuit` lowers the value, so a defendant of 3 becomes 2. Whether
    // the result is ruined is left to `execute`.
    const int change = lawsuit == TokenType::PlusLawsuit ? 1 : -1;
    SoundManager::getInstance().playSound(sound::kLawsuit, change > 0 ? 1 : 0.5f, 0, 0.25f);
    _gamefield->spawnArrowSprite(cell, change);
    return {saturatingAdd(defendant.value, change), defendant.type};
}

void GFCommandMix::undo() {
    // A target that survived is set back in place; one that was ruined has left its cell empty and
    // is created anew.
    if (auto* target = _gamefield->getTokenAtGridPos(_gridPosSecond)) {
        target->setType(_defineSecond.type);
        target->setValue(_defineSecond.value);
    } else {
        _gamefield->addNewTokenAtGridPos(_gridPosSecond, Token::create(_defineSecond));
    }

    auto* moving = Token::create(_defineFirst);
    _gamefield->addNewTokenAtGridPos(_gridPosFirst, moving);
    // The target's cell is sure to be filled by now, which is why it is restored first. The new
    // token starts from there, so the slide runs the fusion backwards.
    moving->setPosition(_gamefield->getTokenAtGridPos(_gridPosSecond)->position());
    moving->run(slideTo(*_gamefield, _gridPosFirst));
}

#pragma once

#include <optional>

#include "tools/bot/Sketch.h"

namespace bot {

/// An action, and what the game is worth after it, in money.
struct Choice {
    Gesture gesture;
    float worth = 0;
};

/// Looks one move ahead. Nothing when the board has no move.
std::optional<Choice> bestMove(const Sketch& game);
/// What the game is worth after its best move.
float prospectOf(const Sketch& game);
/// The best target for a contact, with the prospect after paying for it. Nothing when there is no target.
std::optional<Choice> bestCall(const Sketch& game, Operation operation, int price);

} // namespace bot

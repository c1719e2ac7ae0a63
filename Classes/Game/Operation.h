#pragma once

/// What a contact does. The number is the contact's id.
enum class Operation {
    None = -1,
    Swap,     ///< Two neighbours change places.
    Sell,     ///< A token leaves and pays its value.
    Lower,    ///< A token's value falls by 1.
    Push,     ///< A token that is not a stock moves one cell.
    Purge,    ///< Three random tokens leave.
    Delay,    ///< The next token waits a turn.
    Takeover, ///< A competitor or non-profit becomes a stock.
    Freeze,   ///< A competitor stops growing.
    Undo,     ///< The last move is taken back.
    Upgrade,  ///< A 1 becomes a 2.
    Raise,    ///< A token's value rises by 1.
    Seed,     ///< A stock of 2 appears in an empty cell.
    Split,    ///< A token becomes two of the next lower value.
    Jump,     ///< A stock moves two or more cells along a line.
    Sneak,    ///< A stock moves one cell, and no token follows it.
    Shield,   ///< No competitor arrives for five moves.
    Bonus,    ///< Money and score rise by 5.
    Double,   ///< Stocks pay twice in the final sale.
    Flip,     ///< A lawsuit changes its sign.
    Charity,  ///< A competitor becomes a non-profit.
    Teleport, ///< A token moves to a random empty cell.
    Copy,     ///< The next token becomes a copy of one on the board.
    Corners,  ///< The tokens in the corners leave and pay their values.
    Place,    ///< The next token appears in an empty cell.
};

namespace operation {

/// The highest value of a token that `Copy` copies.
inline constexpr int kLargestCopy = 5;
/// The moves for which `Shield` keeps competitors away.
inline constexpr int kShieldedMoves = 5;

} // namespace operation

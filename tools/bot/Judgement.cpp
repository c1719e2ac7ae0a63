#include "tools/bot/Judgement.h"

#include <algorithm>
#include <cstdlib>
#include <functional>

namespace bot {
namespace {

// All in money.
constexpr float kRivalBurden = 12;
constexpr float kBurdenPerCost = 3;
constexpr float kGrowthBurden = 2;
/// Stocks are worth keeping, because it takes two of them to remove a rival.
constexpr float kStockBurden = -7;
constexpr float kDefeat = 200;
/// About two competitors are due while the shield lasts, and stocks come in their place.
constexpr float kShieldWorth = 2 * (kRivalBurden + kBurdenPerCost + kGrowthBurden - kStockBurden);

/// A rival weighs more the harder it is to get at.
constexpr std::array kBurdenByOpenLines{2.0f, 1.25f, 1.0f};
// How much a fusion counts while it is only lined up. Any more, and the player hoards them.
constexpr float kBestFusionShare = 0.7f;
constexpr float kOtherFusionShare = 0.1f;

/// The targets of a contact that get a closer look.
constexpr std::size_t kShortlist = 4;
/// The outcomes that are tried where chance decides.
constexpr std::array kLucks{1009, 2718, 3141, 4669, 5772};

float burdenOf(const Sketch::Piece& piece) {
    switch (piece.type) {
        case TokenType::Competitor:
            return kRivalBurden + kBurdenPerCost * static_cast<float>(piece.value) + (piece.grows ? kGrowthBurden : 0);
        case TokenType::NonProfit: return kRivalBurden + kGrowthBurden;
        case TokenType::Stock: return kStockBurden;
        default: return 0;
    }
}

float worthOfFusions(const Sketch& game) {
    float best = 0;
    float sum = 0;
    for (const Cell from : Sketch::kCells) {
        if (!game.holds(from, TokenType::Stock)) continue;
        for (const Cell step : {step::kRight, step::kUp}) {
            for (Cell to = from + step; Sketch::contains(to); to = to + step) {
                if (!game.holds(to, TokenType::Stock) || game.at(to)->value != game.at(from)->value) continue;
                auto worth = static_cast<float>(game.payoutOf({from, to}));
                for (const Cell cell : game.sweptBy({from, to})) worth += burdenOf(*game.at(cell));
                best = std::max(best, worth);
                sum += worth;
            }
        }
    }
    return kBestFusionShare * best + kOtherFusionShare * (sum - best);
}

bool canStep(const Sketch& game, Cell from) {
    return game.holds(from, TokenType::Stock) && std::ranges::any_of(step::kAll, [&](Cell step) {
               return Sketch::contains(from + step) && !game.at(from + step);
           });
}

/// Whether the row of rivals through `cell` ends on the board in that direction, so that a stock can stand there.
bool hasOpenEnd(const Sketch& game, Cell cell, Cell step) {
    while (Sketch::contains(cell) && game.at(cell) && game.at(cell)->isRival()) cell = cell + step;
    return Sketch::contains(cell);
}

/// Of a rival's row and column, how many a long fusion could still cross it along.
int openLines(const Sketch& game, Cell cell) {
    const bool row = hasOpenEnd(game, cell, step::kLeft) && hasOpenEnd(game, cell, step::kRight);
    const bool column = hasOpenEnd(game, cell, step::kDown) && hasOpenEnd(game, cell, step::kUp);
    return (row ? 1 : 0) + (column ? 1 : 0);
}

float worthOf(const Sketch& game) {
    const float fusions = worthOfFusions(game);
    float worth = static_cast<float>(game.money) + fusions;
    for (const Cell cell : Sketch::kCells) {
        if (const auto& piece = game.at(cell)) {
            worth -= burdenOf(*piece) * (piece->isRival() ? kBurdenByOpenLines[openLines(game, cell)] : 1);
        }
    }
    worth -= burdenOf({game.next});

    const bool isStuck =
        fusions == 0 && std::ranges::none_of(Sketch::kCells, [&](Cell cell) { return canStep(game, cell); });
    return worth - (isStuck || game.money < 0 ? kDefeat : 0);
}

/// The mean of `judge` over the outcomes of a call.
float expected(float (*judge)(const Sketch&), const Sketch& game, Operation operation, Gesture target) {
    if (operation != Operation::Purge && operation != Operation::Teleport)
        return judge(game.after(operation, target, 0));
    float sum = 0;
    for (const int luck : kLucks) sum += judge(game.after(operation, target, luck));
    return sum / kLucks.size();
}

bool drawsToken(Operation operation) {
    return operation == Operation::Push || operation == Operation::Jump || operation == Operation::Place;
}

std::optional<Choice> bestOf(const std::vector<Choice>& choices) {
    if (choices.empty()) return std::nullopt;
    return std::ranges::max(choices, {}, &Choice::worth);
}

} // namespace

std::optional<Choice> bestMove(const Sketch& game) {
    std::vector<Choice> choices;
    for (const Gesture move : game.moves()) choices.push_back({move, worthOf(game.after(move))});
    return bestOf(choices);
}

float prospectOf(const Sketch& game) {
    const auto move = bestMove(game);
    return move ? move->worth : worthOf(game) - kDefeat;
}

std::optional<Choice> bestCall(const Sketch& game, Operation operation, int price) {
    Sketch paid = game;
    paid.money -= price;

    std::vector<Choice> choices;
    for (const Gesture target : paid.targets(operation))
        choices.push_back({target, expected(worthOf, paid, operation, target)});
    std::ranges::stable_sort(choices, std::greater{}, &Choice::worth);
    choices.resize(std::min(choices.size(), kShortlist));

    for (auto& choice : choices) {
        choice.worth = expected(prospectOf, paid, operation, choice.gesture);
        // The extra token that these bring into play only looks like a stock: it may as well be a rival.
        if (drawsToken(operation)) choice.worth += kStockBurden;
        // A sketch shows neither what is to come nor what has been, so these two go by rules of thumb.
        if (operation == Operation::Shield) choice.worth += kShieldWorth;
        if (operation == Operation::Undo) choice.worth = static_cast<float>(paid.money) - 2 * kDefeat;
    }
    return bestOf(choices);
}

} // namespace bot

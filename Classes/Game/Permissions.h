#pragma once

/// The bits of `GameField::setPermissions`.
namespace permission {

/// Moving a token to an empty cell.
inline constexpr int kMoves = 1;
/// Fusions, and every other way to combine two tokens.
inline constexpr int kFusions = 2;
/// The arrival of competitors.
inline constexpr int kCompetitors = 4;
/// The arrival of lawsuits.
inline constexpr int kLawsuits = 8;
inline constexpr int kAll = kMoves | kFusions | kCompetitors | kLawsuits;

} // namespace permission

#pragma once

/// Saved games and unlock conditions hold these numbers.
enum class TokenType { Stock = 0, Competitor = 1, Cash = 4, NonProfit = 5, PlusLawsuit = 6, MinusLawsuit = 7 };

/// Names a token by its value and kind.
struct TokenDefine {
    constexpr TokenDefine() = default;
    constexpr TokenDefine(int tokenValue, TokenType tokenType) : type(tokenType), value(tokenValue) {}

    bool isLawsuit() const { return type == TokenType::PlusLawsuit || type == TokenType::MinusLawsuit; }
    /// A competitor or a non-profit.
    bool isRival() const { return type == TokenType::Competitor || type == TokenType::NonProfit; }
    /// Whether the value is too low for the token to stay on the board.
    bool isRuined() const { return (isRival() && value < 0) || (type == TokenType::Stock && value < 1); }

    bool operator==(const TokenDefine&) const = default;

    TokenType type = TokenType::Stock;
    int value = 0;
};

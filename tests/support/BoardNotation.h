#pragma once

#include <sstream>
#include <string>
#include <string_view>

#include "Game/GameField.h"

/// Boards as text. A token is a sign and its value: stock "s2", competitor "c1", non-profit "n3", cash "$7", and the
/// lawsuits "+" and "-", whose value is 1 unless one follows. "." is an empty cell, and "/" leads to the row above.
namespace notation {

/// At the number of each `TokenType`.
inline constexpr std::string_view kSigns = "sc??$n+-";

inline TokenDefine parse(const std::string& word) {
    return {word.size() > 1 ? std::stoi(word.substr(1)) : 1, static_cast<TokenType>(kSigns.find(word.front()))};
}

inline std::string print(TokenDefine define) {
    const std::string sign(1, kSigns.at(static_cast<std::size_t>(define.type)));
    return define.isLawsuit() && define.value == 1 ? sign : sign + std::to_string(define.value);
}

/// Places tokens in free cells, from the left end of row `y` on.
inline void lay(GameField& field, const std::string& text, int y = 0) {
    std::istringstream words(text);
    Cell cell{0, y};
    for (std::string word; words >> word;) {
        if (word == "/") {
            cell = {0, cell.y + 1};
            continue;
        }
        if (word != ".") field.addNewTokenAtGridPos(cell, Token::create(parse(word)));
        ++cell.x;
    }
}

/// Every cell of a row, as "s2 c1 . . .".
inline std::string row(const GameField& field, int y) {
    std::string text;
    for (int x = 0; x < field.columns(); ++x) {
        const auto* token = field.getTokenAtGridPos({x, y});
        text += (x > 0 ? " " : "") + (token ? print(token->getDefine()) : ".");
    }
    return text;
}

/// The whole board from row 0 up, without the empty cells that end a row or the empty rows at the top, as
/// "s2 c1 / . / . . $7". An empty board is ".".
inline std::string board(const GameField& field) {
    std::string text;
    for (int y = 0; y < field.rows(); ++y) {
        text += (y > 0 ? " / " : "") + row(field, y);
        while (text.ends_with(" .") && !text.ends_with("/ .")) text.resize(text.size() - 2);
    }
    while (text.ends_with(" / .")) text.resize(text.size() - 4);
    return text;
}

/// The middle of a cell in the view.
inline engine::Vec2 placeOf(const GameField& field, Cell cell) {
    return field.toWorld(field.getPointPostionForGridPos(cell));
}

} // namespace notation

#pragma once

#include <bit>
#include <cassert>
#include <cstring>
#include <optional>
#include <string>
#include <string_view>

/// The numbers and pieces of binary files, whose numbers are little-endian.
namespace engine::bytes {

static_assert(std::endian::native == std::endian::little, "numbers are copied as they lie in memory");

template <class Number>
void appendNumber(std::string& bytes, Number number) {
    bytes.append(reinterpret_cast<const char*>(&number), sizeof number);
}

/// Removes a number from the front of `bytes`, which must hold it.
template <class Number>
Number takeNumber(std::string_view& bytes) {
    assert(bytes.size() >= sizeof(Number));
    Number number{};
    std::memcpy(&number, bytes.data(), sizeof number);
    bytes.remove_prefix(sizeof number);
    return number;
}

/// Its length in bytes as a 32-bit number, then the bytes.
inline void appendPiece(std::string& bytes, std::string_view piece) {
    appendNumber(bytes, static_cast<int>(piece.size()));
    bytes += piece;
}

/// Removes a piece that `appendPiece` wrote from the front of `bytes`, if they hold it whole.
inline std::optional<std::string_view> takePiece(std::string_view& bytes) {
    if (bytes.size() < sizeof(int)) return std::nullopt;
    const int size = takeNumber<int>(bytes);
    if (size < 0 || static_cast<std::size_t>(size) > bytes.size()) return std::nullopt;
    const auto piece = bytes.substr(0, static_cast<std::size_t>(size));
    bytes.remove_prefix(piece.size());
    return piece;
}

/// Removes a number from the front of `bytes`, if they hold one.
template <class Number>
std::optional<Number> takeNumberIfAny(std::string_view& bytes) {
    if (bytes.size() < sizeof(Number)) return std::nullopt;
    return takeNumber<Number>(bytes);
}

} // namespace engine::bytes

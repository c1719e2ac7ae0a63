#pragma once

#include <bit>
#include <cassert>
#include <cstring>
#include <string>
#include <string_view>

/// The numbers of binary files, which are little-endian.
namespace vmk {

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

} // namespace vmk

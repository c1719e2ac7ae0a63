#pragma once

#include <string>

namespace vmk {

// Trimming removes every byte that is not a graphic ASCII character, so also accented letters at either end.
std::string& ltrim(std::string& text);
std::string& rtrim(std::string& text);
std::string& trim(std::string& text);

/// Replaces every occurrence, from left to right. Inserted text is never matched again.
void str_replace(std::string& text, const std::string& from, const std::string& to);

/// The decimal integer that `text` starts with after any blanks, or 0. One beyond the range gives the nearest limit.
int toInt(const std::string& text);
/// The number that `text` starts with after any blanks, or 0. The decimal mark is a point in every locale.
double toDouble(const std::string& text);
/// `toDouble`, kept within the range of a float. What is not a number gives 0.
float toFloat(const std::string& text);

} // namespace vmk

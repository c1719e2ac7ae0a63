/*
 * Parses options by removing each one from the argument list as it is asked for, so that whatever
 * remains at the end is unknown. The typed getters build on `text` and report bad values through
 * `reject`, which keeps the first error; `check` must therefore come last.
 */
#include "engine/platform/CommandLine.h"

#include <algorithm>
#include <charconv>

#include "engine/core/Log.h"

namespace engine {
namespace {

constexpr int kSmallestSide = 100;
constexpr int kLargestSide = 8192;

template <class Number>
std::optional<Number> parse(std::string_view text, Number lowest, Number highest) {
    Number value{};
    const auto [end, error] = std::from_chars(text.begin(), text.end(), value);
    // The whole text must be a number, so "960x2" fails. A NaN fails both comparisons and is
    // refused as well.
    if (error == std::errc() && end == text.end() && value >= lowest && value <= highest) return value;
    return std::nullopt;
}

} // namespace

// The minimum skips the program's name, yet stays in range when `argc` is 0.
CommandLine::CommandLine(int argc, const char* const* argv) : _arguments(argv + std::min(argc, 1), argv + argc) {}

bool CommandLine::flag(std::string_view name) { return std::erase(_arguments, name) > 0; }

std::optional<std::string> CommandLine::text(std::string_view name) {
    const auto option = std::ranges::find(_arguments, name);
    if (option == _arguments.end()) return std::nullopt;
    if (option + 1 == _arguments.end() || option[1].empty()) return reject(name, "a value");

    std::string value = option[1];
    // Only the first occurrence is taken, with its value; a repeated option stays behind for
    // `check` to report as unknown.
    _arguments.erase(option, option + 2);
    return value;
}

std::optional<double> CommandLine::number(std::string_view name, double lowest, double highest) {
    const auto value = text(name);
    if (!value) return std::nullopt;
    if (const auto parsed = parse(*value, lowest, highest)) return parsed;
    return reject(name, "a number from " + std::to_string(static_cast<long>(lowest)) + " to " +
                            std::to_string(static_cast<long>(highest)));
}

std::optional<Size> CommandLine::size(std::string_view name) {
    const auto value = text(name);
    if (!value) return std::nullopt;
    if (const auto cross = value->find('x'); cross != std::string::npos) {
        const auto width = parse(value->substr(0, cross), kSmallestSide, kLargestSide);
        const auto height = parse(value->substr(cross + 1), kSmallestSide, kLargestSide);
        if (width && height) return Size{static_cast<float>(*width), static_cast<float>(*height)};
    }
    return reject(name, "a size such as 540x960, each side from " + std::to_string(kSmallestSide) + " to " +
                            std::to_string(kLargestSide));
}

std::optional<std::string> CommandLine::language(std::string_view name) {
    auto value = text(name);
    // An absent option passes through as empty without an error, and a missing value has already
    // been reported by `text`.
    if (!value || isLanguageCode(*value)) return value;
    return reject(name, "two letters such as en or de");
}

bool CommandLine::check() {
    if (_error.empty() && !_arguments.empty()) _error = "Unknown option " + _arguments.front() + "; try --help";
    if (!_error.empty()) logLine(_error);
    return _error.empty();
}

// Returning `nullopt_t` lets each getter return the result directly, whatever its optional holds.
std::nullopt_t CommandLine::reject(std::string_view name, const std::string& expectation) {
    if (_error.empty()) _error = std::string(name) + " takes " + expectation;
    return std::nullopt;
}

bool isLanguageCode(std::string_view text) {
    return text.size() == 2 && std::ranges::all_of(text, [](char letter) { return letter >= 'a' && letter <= 'z'; });
}

} // namespace engine

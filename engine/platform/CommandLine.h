#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Geometry.h"

namespace engine {

/// Takes options out of a program's arguments one by one, and remembers the first thing that is wrong with them.
class CommandLine {
public:
    /// As `main` gets them, the program's name first.
    CommandLine(int argc, const char* const* argv);

    bool flag(std::string_view name);
    std::optional<std::string> text(std::string_view name);
    std::optional<double> number(std::string_view name, double lowest, double highest);
    /// Written as 540x960.
    std::optional<Size> size(std::string_view name);
    /// Two lower-case letters.
    std::optional<std::string> language(std::string_view name);

    /// Once every option has been taken: logs what is wrong or left over, and returns whether all is well.
    bool check();

private:
    std::nullopt_t reject(std::string_view name, const std::string& expectation);

    std::vector<std::string> _arguments;
    std::string _error;
};

bool isLanguageCode(std::string_view text);

} // namespace engine

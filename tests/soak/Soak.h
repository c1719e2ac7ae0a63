#pragma once

#include <cstdlib>
#include <string>

/// The environment variable PENNYFOLD_SOAK_`name`, or else `usual`. The usual values keep these tests short;
/// docs/architecture.md has the long ones.
inline int soakSetting(const std::string& name, int usual) {
    const char* value = std::getenv(("PENNYFOLD_SOAK_" + name).c_str());
    return value ? std::stoi(value) : usual;
}

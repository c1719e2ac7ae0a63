#pragma once

#include <cstdlib>
#include <string>

/// The environment variable PENNYFOLD_SOAK_`name`, or else `usual`. The usual values keep these tests short. At length:
///
///     PENNYFOLD_SOAK_ACTIONS=50000 PENNYFOLD_SOAK_SEED=7   random play
///     PENNYFOLD_SOAK_STRIDE=1                              a fault at every step of writing
///     PENNYFOLD_SOAK_CHANGES=200 PENNYFOLD_SOAK_MINUTES=60 long life
inline int soakSetting(const std::string& name, int usual) {
    const char* value = std::getenv(("PENNYFOLD_SOAK_" + name).c_str());
    return value ? std::stoi(value) : usual;
}

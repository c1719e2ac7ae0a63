#pragma once

#include <string>

/// What a banner says, and when.
struct Notification {
    /// The path of an icon, which is left out when there is no such file.
    std::string image{};
    /// Never shown.
    std::string extra{};
    std::string title{};
    std::string text{};
    /// Seconds for which the banner stays fully down.
    float displayTime = 0;
    /// Seconds before it slides in.
    float delay = 0;
};

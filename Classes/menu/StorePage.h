#pragma once

#include <string>

#include "vmk/Config.h"
#include "vmk/Links.h"

/// Opens the store page of the game whose id the configuration holds under `idKey`.
inline void openStorePage(const std::string& idKey) {
    const auto& config = vmk::Config::getInstance();
    vmk::Links::openURL(config.getValueForKey("storeURL") + config.getValueForKey(idKey));
}

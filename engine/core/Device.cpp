/*
 * Makes the one Device on first use and hands it out for callers to read or fill in.
 */
#include "engine/core/Device.h"

namespace engine {

Device& Device::current() {
    static Device device;
    return device;
}

} // namespace engine

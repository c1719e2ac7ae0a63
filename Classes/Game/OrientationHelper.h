#pragma once

/// The size for which the game scene lays itself out again on `event::kOrientationChanged`.
struct OrientationHelper {
    static inline float winSizeWidth = 400;
    static inline float winSizeHeight = 800;
};

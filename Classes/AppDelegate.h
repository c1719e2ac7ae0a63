#pragma once

#include "engine/platform/Application.h"

/// The application object: brings the game up, and rests it while it is in the background.
class AppDelegate : public engine::Application {
public:
    engine::SurfaceFormat surfaceFormat() const override;
    bool didLaunch() override;
    void didEnterBackground() override;
    void willEnterForeground() override;
};

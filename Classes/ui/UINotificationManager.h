#pragma once

#include <queue>

#include "engine/scene/Node.h"
#include "ui/Notification.h"

class UiNotification;

/// Slides banners down from the top edge, one at a time. It lives above the scenes, so a banner outlasts a change.
class UINotificationManager : public engine::Node {
public:
    static UINotificationManager& getInstance();

    UINotificationManager();

    /// Shows the notification after those that came before it.
    void addNotificationToQueue(const Notification& notification);

    /// Shows it now, in place of any other banner.
    void showNotification(const Notification& notification);
    /// Removes the banner, and shows the next that waits.
    void popCurrentNotification();

private:
    static constexpr float kIdle = -1;

    void countDown(float seconds);
    void removeBanner();

    float timeLeft = kIdle;
    std::queue<Notification> queue;
    UiNotification* current = nullptr;
};

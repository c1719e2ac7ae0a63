/*
 * Keeps at most one banner on screen and the others in a queue. A new notification is shown at
 * once if there is no current banner and waits otherwise. Each frame counts down the banner's
 * remaining time, and when that runs out the banner is removed and the next one shown.
 */
#include "ui/UINotificationManager.h"

#include "ui/ThemeHelper.h"
#include "ui/UiNotification.h"

using namespace engine;

namespace {

constexpr float kSlideSeconds = 0.2f;
/// The rest between one banner's leaving and the next one's turn.
constexpr float kGapSeconds = 0.5f;

} // namespace

UINotificationManager& UINotificationManager::getInstance() {
    // The Ref is never deleted, so it holds the node until the process ends.
    static auto* instance = new Ref<UINotificationManager>(make<UINotificationManager>());
    return **instance;
}

UINotificationManager::UINotificationManager() {
    schedule(kEveryFrame, [this](float seconds) { countDown(seconds); });
}

void UINotificationManager::addNotificationToQueue(const Notification& notification) {
    if (current) {
        queue.push(notification);
    } else {
        showNotification(notification);
    }
}

void UINotificationManager::showNotification(const Notification& notification) {
    // Replaces the current banner, while those in the queue keep their turn.
    removeBanner();

    const Size view = visibleSize();
    const Size size{view.width, view.height / 11};
    const Vec2 up{0, view.height};
    // In a view 1100 high the banner is 100 high and slides from y = 1100 to 1000.
    const Vec2 down{0, view.height - size.height};

    current = add(UiNotification::create(notification, size));
    current->setBackgroundColor(ThemeHelper::ThemeColor("notificationBG"));
    current->setLineColor(ThemeHelper::ThemeColor("notificationLine"));
    current->setPosition(up);
    current->run(sequence(delay(notification.delay), easeOut(3.5f, moveTo(kSlideSeconds, down)),
                          delay(notification.displayTime), easeIn(3, moveTo(kSlideSeconds, up))));
    // With no delay and 3 seconds of display this is 3.9: the actions take 3.4 and the gap 0.5.
    timeLeft = notification.delay + notification.displayTime + 2 * kSlideSeconds + kGapSeconds;
}

void UINotificationManager::popCurrentNotification() {
    removeBanner();
    if (queue.empty()) return;
    // The argument refers to the queue's own element, so pop has to wait until the banner is
    // built.
    showNotification(queue.front());
    queue.pop();
}

void UINotificationManager::countDown(float seconds) {
    if (!current) return;
    timeLeft -= seconds;
    if (timeLeft <= 0) popCurrentNotification();
}

void UINotificationManager::removeBanner() {
    if (current) current->removeFromParent();
    current = nullptr;
    timeLeft = kIdle;
}

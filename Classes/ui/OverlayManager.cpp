/*
 * Keeps every overlay that is shown, waiting or closing in one queue and lets the last bound host
 * display them. A push first removes the overlay's old entry, then queues it and perhaps shows it.
 * When the host reports a finished close, the entry is dropped and, if nothing else is on screen,
 * a waiting overlay returns.
 */
#include "ui/OverlayManager.h"

#include <algorithm>

#include "services/SoundManager.h"
#include "services/Sounds.h"
#include "ui/OverlayManagerView.h"

using namespace engine;

OverlayManager& OverlayManager::getInstance() {
    static auto* instance = new OverlayManager;
    return *instance;
}

void OverlayManager::setOverlayManagerView(OverlayManagerView* view) {
    if (!view) {
        hosts.clear();
        return;
    }
    // Binding a host again moves it to the end instead of listing it twice.
    unbind(*view);
    hosts.push_back(view);
    view->manager = this;
}

void OverlayManager::unbind(const OverlayManagerView& view) { std::erase(hosts, &view); }

void OverlayManager::pushFrontOverlay(OverlayView* overlay) {
    if (!overlay) return;
    // Holds the overlay while drop erases its entry, which might be the last reference.
    const Ref<OverlayView> held = overlay;
    drop(overlay);
    queue.insert(queue.begin(), held);
    if (host()) showOverlay(overlay);
}

void OverlayManager::pushBackOverlay(OverlayView* overlay) {
    if (!overlay) return;
    const Ref<OverlayView> held = overlay;
    // The end of a close would take the new entry out again.
    if (overlay->phase == OverlayView::Phase::Closing) {
        // Finishes the close at once, while the old entry is still the one to be removed.
        static_cast<OverlayManagerView*>(overlay->parent())->overlayDidClose(*overlay);
    }
    drop(overlay);
    queue.push_back(held);
    if (queue.size() == 1 && host()) showOverlay(overlay);
}

void OverlayManager::popFront() {
    if (host()) host()->closeCurrentOverlay();
}

int OverlayManager::getNumberOfQueuedOverlays() const {
    return static_cast<int>(std::ranges::count_if(queue, [](const auto& entry) { return !entry->isOrphaned(); }));
}

void OverlayManager::showOverlay(OverlayView* overlay) {
    SoundManager::getInstance().playMenuSound(sound::kNewMessage);
    if (host()) host()->showOverlay(overlay);
}

void OverlayManager::overlayClosed(OverlayView* overlay) {
    drop(overlay);
    if (!host() || host()->getCurrentOverlay()) return;

    // Front pushes leave the oldest at the back: after A, B and C the queue is C, B, A, and when C
    // closes while both others wait, A returns before B.
    const auto oldest =
        std::find_if(queue.rbegin(), queue.rend(), [](const auto& entry) { return entry->isWaiting(); });
    if (oldest != queue.rend()) showOverlay(*oldest);
}

void OverlayManager::drop(const OverlayView* overlay) {
    std::erase_if(queue, [overlay](const auto& entry) { return entry.get() == overlay || entry->isOrphaned(); });
}

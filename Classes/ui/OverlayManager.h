#pragma once

#include <vector>

#include "ui/OverlayView.h"

class OverlayManagerView;

/// The queue of overlays, which shows one at a time through the host of the newest scene that is still there.
class OverlayManager {
public:
    static OverlayManager& getInstance();

    /// Binds the host of a scene that is being built. Binding shows nothing by itself, and leaves the earlier host to
    /// finish what it has on screen; when the new host goes, the earlier one is bound again. Null unbinds every host.
    void setOverlayManagerView(OverlayManagerView* view);

    /// Shows the overlay now; the one that it interrupts waits. An overlay is never queued twice.
    void pushFrontOverlay(OverlayView* overlay);
    /// Shows the overlay only if no other is queued.
    void pushBackOverlay(OverlayView* overlay);
    /// Closes the overlay that is shown, after which the oldest that waits comes back. Building a scene binds its
    /// host, so close an overlay before building the scene that it leads to.
    void popFront();

    /// Counts those that are shown, waiting or closing.
    int getNumberOfQueuedOverlays() const;

    void showOverlay(OverlayView* overlay);
    /// For the host, when a close has finished.
    void overlayClosed(OverlayView* overlay);

private:
    friend class OverlayManagerView;

    OverlayManager() = default;

    /// Takes the overlay out of the queue, and with it all whose delegate is gone.
    void drop(const OverlayView* overlay);
    /// The bound host, if any.
    OverlayManagerView* host() const { return hosts.empty() ? nullptr : hosts.back(); }
    void unbind(const OverlayManagerView& view);

    /// The hosts that have not left, the bound one last. A scene that is built but never shown must not take the
    /// queue from the one on screen for good.
    std::vector<OverlayManagerView*> hosts;
    std::vector<engine::Ref<OverlayView>> queue;
};

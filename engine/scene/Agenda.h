#pragma once

#include <functional>
#include <list>
#include <string>
#include <string_view>

#include "engine/scene/Action.h"

namespace engine {

/// The actions, timers and event handlers of one node. Any of them may add or end others, or itself, while it runs:
/// ending only marks an entry, and the entry goes once nothing of this node is running.
class Agenda {
public:
    void addAction(Action action);
    void addTimer(float interval, std::function<void(float)> tick);
    void addHandler(std::string_view event, std::function<void()> handler);

    void endActions();
    void endAll();
    bool hasActions() const;
    bool isEmpty() const { return _actions.empty() && _timers.empty() && _handlers.empty(); }

    void runTimers(float seconds);
    /// Picks the actions that the next `runActions` runs. One that a callback starts thus waits for the next frame,
    /// whichever node it is on.
    void armActions();
    void runActions(Node& node, float seconds);
    void handle(std::string_view event);

private:
    struct RunningAction {
        Action action;
        double elapsed = 0;
        bool armed = false;
        bool begun = false;
        bool ended = false;
    };

    struct Timer {
        float interval;
        std::function<void(float)> tick;
        float sinceDue = 0;
        float sinceTick = 0;
        bool ended = false;
    };

    struct Handler {
        std::string event;
        std::function<void()> call;
        bool ended = false;
    };

    /// Visits the entries that exist now and have not ended.
    template <class Entry, class Visit>
    void forEach(std::list<Entry>& entries, Visit visit);
    void sweep();

    std::list<RunningAction> _actions;
    std::list<Timer> _timers;
    std::list<Handler> _handlers;
    int _visits = 0;
};

} // namespace engine

/*
 * Keeps one node's actions, timers and handlers in lists and runs them while their callbacks may
 * change those same lists. `forEach` carries every run. Entries are erased only when no visit is
 * under way, and list nodes stay in place when others are added, so the entry being visited
 * remains valid.
 */
#include "engine/scene/Agenda.h"

#include <algorithm>
#include <cmath>

#include "engine/scene/Node.h"

namespace engine {
namespace {

/// A timer that is due within this time fires now rather than a whole frame late.
constexpr float kTimerSlack = 1e-4f;

template <class Entry>
void markEnded(std::list<Entry>& entries) {
    for (auto& entry : entries) entry.ended = true;
}

} // namespace

void Agenda::addAction(Action action) { _actions.push_back({std::move(action)}); }

void Agenda::addTimer(float interval, std::function<void(float)> tick) {
    _timers.push_back({interval, std::move(tick)});
}

void Agenda::addHandler(std::string_view event, std::function<void()> handler) {
    _handlers.push_back({std::string(event), std::move(handler)});
}

void Agenda::endActions() {
    markEnded(_actions);
    sweep();
}

void Agenda::endAll() {
    markEnded(_timers);
    markEnded(_handlers);
    endActions();
}

// Ended entries may still be waiting for the sweep, so a check for an empty list would not do.
bool Agenda::hasActions() const { return !std::ranges::all_of(_actions, &RunningAction::ended); }

template <class Entry, class Visit>
void Agenda::forEach(std::list<Entry>& entries, Visit visit) {
    // A counter rather than a flag, since a callback may start another visit on this agenda.
    ++_visits;
    auto entry = entries.begin();
    // The count is taken beforehand, so entries added during the visit wait for the next one.
    for (auto left = entries.size(); left > 0; --left, ++entry) {
        if (!entry->ended) visit(*entry);
    }
    --_visits;
    sweep();
}

void Agenda::runTimers(float seconds) {
    forEach(_timers, [seconds](Timer& timer) {
        timer.sinceTick += seconds;
        if (timer.interval > kEveryFrame) {
            timer.sinceDue += seconds;
            if (timer.sinceDue < timer.interval - kTimerSlack) return;
            // Keeps the remainder, so ticks don't drift, but drops missed ones: with interval 1
            // and 3.5 seconds due, one tick comes and 0.5 stays.
            timer.sinceDue = std::fmod(timer.sinceDue - timer.interval, timer.interval);
        }
        timer.tick(std::exchange(timer.sinceTick, 0.0f));
    });
}

void Agenda::armActions() {
    for (auto& running : _actions) running.armed = true;
}

void Agenda::runActions(Node& node, float seconds) {
    forEach(_actions, [&](RunningAction& running) {
        if (!running.armed || !node.isRunning()) return;
        if (!std::exchange(running.begun, true)) running.action->begin(node);
        running.elapsed += seconds;
        // The steps see `ended` by reference, so they notice at once when a callback ends this
        // action.
        if (running.action->advance({node, running.ended}, running.elapsed)) running.ended = true;
    });
}

void Agenda::handle(std::string_view event) {
    forEach(_handlers, [event](Handler& handler) {
        if (handler.event == event) handler.call();
    });
}

void Agenda::sweep() {
    if (_visits > 0) return;
    const auto hasEnded = [](const auto& entry) { return entry.ended; };
    _actions.remove_if(hasEnded);
    _timers.remove_if(hasEnded);
    _handlers.remove_if(hasEnded);
}

} // namespace engine

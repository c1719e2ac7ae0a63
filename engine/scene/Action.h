#pragma once

#include <functional>
#include <memory>
#include <vector>

#include "engine/core/Color.h"
#include "engine/core/Geometry.h"

namespace engine {

class Node;

/// A change of a node over time, built from the functions below and started with `Node::run`.
class Action {
public:
    /// The node that an action works on. A callback may stop the action in the middle of a step.
    struct Run {
        Node& node;
        const bool& stopped;
    };

    class Step {
    public:
        explicit Step(double seconds) : duration(seconds) {}
        virtual ~Step() = default;

        /// The step's turn has come.
        virtual void begin(Node& /*node*/) {}
        /// Brings the node to where it is `time` seconds after `begin`. The last call passes `duration` itself.
        virtual void seek(const Run& run, double time) = 0;

        /// `seek` for a time that may lie past the end. Returns whether the step is over.
        bool advance(const Run& run, double time);

        const double duration;
    };

    explicit Action(std::unique_ptr<Step> step) : _step(std::move(step)) {}
    Step* operator->() const { return _step.get(); }

private:
    std::unique_ptr<Step> _step;
};

// An action "to" something starts from the value that the node has when its turn comes.
Action moveTo(float seconds, Vec2 position);
Action moveBy(float seconds, Vec2 offset);
Action scaleTo(float seconds, float scale);
Action scaleTo(float seconds, float scaleX, float scaleY);
Action rotateBy(float seconds, float degrees);
Action tintTo(float seconds, Color color);
Action fadeTo(float seconds, int opacity);
Action fadeIn(float seconds);
Action fadeOut(float seconds);
Action delay(float seconds);

// These take no time.
Action call(std::function<void()> callback);
Action appear();
Action vanish();
Action removeSelf();

Action sequence(std::vector<Action> actions);
/// All at the same time; ends with the longest.
Action together(std::vector<Action> actions);
/// `action` must take some time.
Action repeatForever(Action action);

Action easeIn(float rate, Action action);
Action easeOut(float rate, Action action);
Action easeInOut(float rate, Action action);

template <class... Actions>
std::vector<Action> actionList(Actions... actions) {
    std::vector<Action> list;
    list.reserve(sizeof...(actions));
    (list.push_back(std::move(actions)), ...);
    return list;
}

template <class... More>
Action sequence(Action first, More... more) {
    return sequence(actionList(std::move(first), std::move(more)...));
}

template <class... More>
Action together(Action first, More... more) {
    return together(actionList(std::move(first), std::move(more)...));
}

} // namespace engine

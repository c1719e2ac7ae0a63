/*
 * Builds changes of a node as trees of steps: tweens, delays and instant effects at the leaves,
 * with sequences, groups, loops and easing around them. `begin` must come before the first `seek`,
 * since it takes the starting values and resets progress. After that each frame hands down the
 * time since `begin`, not the frame's length, and every container turns it into its children's own
 * time. Effects can run arbitrary callbacks, so containers look at `run.stopped` before they go on
 * to another child.
 */
#include "engine/scene/Action.h"

#include <algorithm>
#include <cassert>
#include <cmath>
#include <limits>
#include <numeric>

#include <glm/vec3.hpp>

#include "engine/scene/Node.h"

namespace engine {
namespace {

/// Far less than a frame, far more than the rounding of a float.
constexpr double kSlack = 1e-5;

template <class Kind, class... Args>
Action makeAction(Args&&... args) {
    return Action(std::make_unique<Kind>(std::forward<Args>(args)...));
}

/// One of a node's values that an action can change.
template <class Value>
struct Property {
    Value (*get)(const Node&);
    void (*set)(Node&, Value);
};

constexpr Property<Vec2> kPosition{[](const Node& node) { return node.position(); },
                                   [](Node& node, Vec2 value) { node.setPosition(value); }};
constexpr Property<Vec2> kScale{[](const Node& node) { return Vec2(node.scaleX(), node.scaleY()); },
                                [](Node& node, Vec2 value) { node.setScale(value.x, value.y); }};
constexpr Property<float> kRotation{[](const Node& node) { return node.rotation(); },
                                    [](Node& node, float value) { node.setRotation(value); }};
// The tween works in floats and rounds just what it writes. It reads the opacity back only at
// `begin`, so the rounding doesn't add up from frame to frame.
constexpr Property<float> kOpacity{
    [](const Node& node) { return static_cast<float>(node.opacity()); },
    [](Node& node, float value) { node.setOpacity(static_cast<int>(std::lround(value))); }};

glm::vec3 components(Color color) { return {color.r, color.g, color.b}; }

void setComponents(Node& node, glm::vec3 value) {
    // Adding a half makes the cut to whole bytes round to the nearest: 99.6 becomes 100.1 and then
    // 100.
    const glm::vec<3, std::uint8_t> rounded(value + 0.5f);
    node.setColor({rounded.r, rounded.g, rounded.b});
}

constexpr Property<glm::vec3> kTint{[](const Node& node) { return components(node.color()); }, setComponents};

enum class Goal { Absolute, Relative };

// Mixes linearly between two values fixed at `begin`. Moving by 10 over 2 seconds from x = 5 gives
// 5 + 10 * 0.5 = 10 after one second.
template <class Value>
class Tween : public Action::Step {
public:
    Tween(float seconds, Property<Value> property, Value value, Goal goal = Goal::Absolute)
        : Step(std::max(seconds, 0.0f)), _property(property), _value(value), _goal(goal) {}

    void begin(Node& node) override {
        // Read anew at each `begin`, so a relative tween inside a loop goes on from where the last
        // round left the node.
        _from = _property.get(node);
        _to = _goal == Goal::Relative ? _from + _value : _value;
    }

    void seek(const Action::Run& run, double time) override {
        // The end is set exactly, free of rounding. A tween of no length also takes this branch,
        // which keeps 0 / 0 out of the division.
        _property.set(run.node, time >= duration ? _to : _from + (_to - _from) * static_cast<float>(time / duration));
    }

private:
    Property<Value> _property;
    Value _value;
    Goal _goal;
    Value _from{};
    Value _to{};
};

class Delay : public Action::Step {
public:
    using Step::Step;
    void seek(const Action::Run& /*run*/, double /*time*/) override {}
};

// Runs its effect on every `seek`, so whatever holds it must seek it just once for each `begin`.
class Instant : public Action::Step {
public:
    explicit Instant(std::function<void(Node&)> effect) : Step(0), _effect(std::move(effect)) {}
    void seek(const Action::Run& run, double /*time*/) override { _effect(run.node); }

private:
    std::function<void(Node&)> _effect;
};

// Plays its steps one after another. An empty sequence lasts no time and is over at once.
class Sequence : public Action::Step {
public:
    // The base is initialized first, so the total is taken before the list is moved away.
    explicit Sequence(std::vector<Action> steps) : Step(total(steps)), _steps(std::move(steps)) {}

    void begin(Node& node) override {
        _current = 0;
        _startOfCurrent = 0;
        if (!_steps.empty()) _steps.front()->begin(node);
    }

    // One call may finish several steps, and the time left over goes to the next. With steps of
    // 0.5 and 1 second, time 0.7 ends the first at 0.5 and brings the second to 0.2.
    void seek(const Action::Run& run, double time) override {
        while (_current < _steps.size()) {
            const Action& step = _steps[_current];
            // A step's callback may have stopped the action. Going on would begin the next step
            // all the same.
            if (!step->advance(run, time - _startOfCurrent) || run.stopped) return;
            _startOfCurrent += step->duration;
            // Begun only now, so that the step starts from the values its predecessor left.
            if (++_current < _steps.size()) _steps[_current]->begin(run.node);
        }
    }

private:
    static double total(const std::vector<Action>& steps) {
        return std::accumulate(steps.begin(), steps.end(), 0.0,
                               [](double sum, const Action& step) { return sum + step->duration; });
    }

    std::vector<Action> _steps;
    std::size_t _current = 0;
    double _startOfCurrent = 0;
};

class Together : public Action::Step {
public:
    explicit Together(std::vector<Action> parts) : Step(longest(parts)), _parts(std::move(parts)) {}

    void begin(Node& node) override {
        // Remembers which parts are over. Without it a short part would be sought again in each
        // later frame, and an instant effect would repeat until the longest part ends.
        _finished.assign(_parts.size(), false);
        for (const Action& part : _parts) part->begin(node);
    }

    void seek(const Action::Run& run, double time) override {
        for (std::size_t i = 0; i < _parts.size() && !run.stopped; ++i) {
            if (!_finished[i]) _finished[i] = _parts[i]->advance(run, time);
        }
    }

private:
    static double longest(const std::vector<Action>& parts) {
        return std::accumulate(parts.begin(), parts.end(), 0.0,
                               [](double most, const Action& part) { return std::max(most, part->duration); });
    }

    std::vector<Action> _parts;
    std::vector<bool> _finished;
};

class Forever : public Action::Step {
public:
    // The endless duration keeps `advance` from ever reporting the loop as over, so it runs until
    // it is stopped.
    explicit Forever(Action round) : Step(std::numeric_limits<double>::infinity()), _round(std::move(round)) {
        // A round within the slack would be over at any time, and the loop in `seek` would never
        // return.
        assert(_round->duration > kSlack);
    }

    void begin(Node& node) override {
        _startOfRound = 0;
        _round->begin(node);
    }

    void seek(const Action::Run& run, double time) override {
        // Time past the end carries over, so the rhythm doesn't drift. With rounds of 1 second,
        // time 2.3 finishes two rounds and brings the third to 0.3.
        while (_round->advance(run, time - _startOfRound) && !run.stopped) {
            _startOfRound += _round->duration;
            _round->begin(run.node);
        }
    }

private:
    Action _round;
    double _startOfRound = 0;
};

// Bends the time that the inner action sees and leaves its length as it is. With rate 2 over 2
// seconds, `curveIn` shows the inner action 0.5 seconds when 1 has passed.
class Ease : public Action::Step {
public:
    using Curve = double (*)(double progress, double rate);

    Ease(Curve curve, float rate, Action inner)
        : Step(inner->duration), _curve(curve), _rate(rate), _inner(std::move(inner)) {}

    void begin(Node& node) override { _inner->begin(node); }

    void seek(const Action::Run& run, double time) override {
        // A flat end of the curve must not finish the inner action early, since it would then finish twice.
        const double lastMoment = std::max(duration - 2 * kSlack, 0.0);
        _inner->seek(run,
                     time >= duration ? duration : std::min(_curve(time / duration, _rate) * duration, lastMoment));
    }

private:
    Curve _curve;
    double _rate;
    Action _inner;
};

double curveIn(double t, double rate) { return std::pow(t, rate); }

// The second half mirrors the first. With rate 2, 0.25 gives 0.125 and 0.75 gives 0.875.
double curveInOut(double t, double rate) {
    return t < 0.5 ? curveIn(2 * t, rate) / 2 : 1 - curveIn(2 - 2 * t, rate) / 2;
}

} // namespace

// A time within the slack of the end counts as the end. Sums of frame times may fall a hair short,
// which would otherwise cost another frame.
bool Action::Step::advance(const Run& run, double time) {
    const bool over = time >= duration - kSlack;
    seek(run, over ? duration : std::max(time, 0.0));
    return over;
}

Action moveTo(float seconds, Vec2 position) { return makeAction<Tween<Vec2>>(seconds, kPosition, position); }
Action moveBy(float seconds, Vec2 offset) {
    return makeAction<Tween<Vec2>>(seconds, kPosition, offset, Goal::Relative);
}
Action scaleTo(float seconds, float scale) { return scaleTo(seconds, scale, scale); }

Action scaleTo(float seconds, float scaleX, float scaleY) {
    return makeAction<Tween<Vec2>>(seconds, kScale, Vec2(scaleX, scaleY));
}

Action rotateBy(float seconds, float degrees) {
    return makeAction<Tween<float>>(seconds, kRotation, degrees, Goal::Relative);
}

Action tintTo(float seconds, Color color) { return makeAction<Tween<glm::vec3>>(seconds, kTint, components(color)); }

Action fadeTo(float seconds, int opacity) {
    return makeAction<Tween<float>>(seconds, kOpacity, static_cast<float>(opacity));
}

Action fadeIn(float seconds) { return fadeTo(seconds, kOpaque); }
Action fadeOut(float seconds) { return fadeTo(seconds, 0); }
Action delay(float seconds) { return makeAction<Delay>(std::max(seconds, 0.0f)); }

Action call(std::function<void()> callback) {
    return makeAction<Instant>([callback = std::move(callback)](Node& /*node*/) { callback(); });
}

Action appear() {
    return makeAction<Instant>([](Node& node) { node.setVisible(true); });
}

Action vanish() {
    return makeAction<Instant>([](Node& node) { node.setVisible(false); });
}

Action removeSelf() { return makeAction<Instant>(&Node::removeFromParent); }

Action sequence(std::vector<Action> actions) { return makeAction<Sequence>(std::move(actions)); }
Action together(std::vector<Action> actions) { return makeAction<Together>(std::move(actions)); }
Action repeatForever(Action action) { return makeAction<Forever>(std::move(action)); }

Action easeIn(float rate, Action action) { return makeAction<Ease>(curveIn, rate, std::move(action)); }
// The inverse power starts fast and slows down: rate 2 gives the exponent 0.5, so a quarter of the
// time covers half the way. The rate must not be zero.
Action easeOut(float rate, Action action) { return easeIn(1 / rate, std::move(action)); }
Action easeInOut(float rate, Action action) { return makeAction<Ease>(curveInOut, rate, std::move(action)); }

} // namespace engine

/*
 * A touch starts in touchBegan, which offers it to the one-by-one listeners and records those that
 * claim it; unless swallowed or stopped, it then goes to the all-at-once listeners. Moves and the
 * end pass through continueTouch, which tells the recorded claimants directly instead of offering
 * the touch anew. The touch is bound to the scene it began in and is cancelled once that is no
 * longer the director's scene. Keys and text keep no state between events.
 */
#include "engine/scene/InputRouter.h"

#include <algorithm>

#include "engine/scene/Director.h"

namespace engine {
namespace {

bool acceptsInput() {
    const auto& director = Director::shared();
    return director.isAnimating() && director.scene() && !director.isChangingScene();
}

bool hears(const Node& node, Input input) { return node.isRunning() && node.isListening(input); }

/// Calls `tell` with the nodes that listen now and still do when their turn comes, topmost first, until it returns
/// false or one of them changes the scene.
template <class Tell>
void tellListeners(Input input, Tell tell) {
    if (!acceptsInput()) return;
    // The list holds references, so a node that a hook takes out of the tree stays alive until the
    // round is over.
    auto nodes = stackingOrder(*Director::shared().scene());
    std::erase_if(nodes, [input](Node* node) { return !hears(*node, input); });
    std::ranges::reverse(nodes);
    for (const auto& node : nodes) {
        if (hears(*node, input) && !(tell(*node) && acceptsInput())) return;
    }
}

template <class... Args>
void tellAll(Input input, void (Node::*hook)(Args...), Args... args) {
    tellListeners(input, [&](Node& node) {
        (node.*hook)(args...);
        return true;
    });
}

} // namespace

void InputRouter::touchBegan(Vec2 place) {
    touchCancelled();
    // Returning here leaves the touched scene null, so the later moves and end of this touch fail
    // the scene check in continueTouch and reach nobody.
    if (!acceptsInput()) return;

    _touch = {.start = place, .previous = place, .location = place};
    _touchedScene = Director::shared().scene();
    _swallowed = false;
    tellListeners(Input::TouchOneByOne, [this](Node& node) {
        const bool claims = node.onTouchBegan(_touch);
        if (claims) _claimants.emplace_back(&node);
        // Being swallowed lasts for the whole touch, whereas stopped is reset at each move.
        _swallowed = _touch.stopped || (claims && node.swallowsTouches());
        return !_swallowed;
    });
    tellAllAtOnce(&Node::onTouchesBegan);
}

void InputRouter::touchMoved(Vec2 place) { continueTouch(place, &Node::onTouchMoved, &Node::onTouchesMoved); }

void InputRouter::touchEnded(Vec2 place) {
    continueTouch(place, &Node::onTouchEnded, &Node::onTouchesEnded);
    forgetTouch();
}

void InputRouter::touchCancelled() {
    for (const auto& node : _claimants) node->onTouchCancelled();
    forgetTouch();
}

void InputRouter::continueTouch(Vec2 place, Hook oneByOne, Hook allAtOnce) {
    if (!acceptsInput() || _touchedScene != Director::shared().scene()) {
        touchCancelled();
        return;
    }
    _touch.previous = std::exchange(_touch.location, place);
    // Comes after the new location is stored, because travel reads it. Reach never shrinks: a
    // finger that strays 30 from its start and returns to 5 keeps 30.
    _touch.reach = std::max(_touch.reach, length(_touch.travel()));
    _touch.stopped = false;

    // A claimant that has stopped listening would otherwise keep its pressed look for ever.
    std::erase_if(_claimants, [](Node* node) {
        if (hears(*node, Input::TouchOneByOne)) return false;
        node->onTouchCancelled();
        return true;
    });
    for (const auto& node : _claimants) {
        // Asked again for each claimant, because the hook of an earlier one may have stopped the
        // event or this node's listening.
        if (!_touch.stopped && hears(*node, Input::TouchOneByOne)) (*node.*oneByOne)(_touch);
    }
    tellAllAtOnce(allAtOnce);
}

void InputRouter::tellAllAtOnce(Hook hook) {
    if (_swallowed || _touch.stopped) return;
    tellListeners(Input::TouchAllAtOnce, [&](Node& node) {
        (node.*hook)(_touch);
        return !_touch.stopped;
    });
}

void InputRouter::forgetTouch() {
    _claimants.clear();
    _touchedScene = nullptr;
}

void InputRouter::keyPressed(Key key) { tellAll(Input::Keys, &Node::onKeyPressed, key); }

void InputRouter::keyReleased(Key key) { tellAll(Input::Keys, &Node::onKeyReleased, key); }

void InputRouter::text(std::string_view text) { tellAll(Input::Text, &Node::onText, text); }

void InputRouter::backspace() { tellAll(Input::Text, &Node::onBackspace); }

} // namespace engine

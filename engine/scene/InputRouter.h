#pragma once

#include <optional>
#include <string_view>
#include <vector>

#include "engine/scene/Node.h"

namespace engine {

/// Hands the finger, the keys and typed text to the listening nodes of the director's scene, topmost first.
class InputRouter {
public:
    void touchBegan(Vec2 place);
    void touchMoved(Vec2 place);
    void touchEnded(Vec2 place);
    void touchCancelled();

    void keyPressed(Key key);
    void keyReleased(Key key);
    void text(std::string_view text);
    void backspace();

private:
    using Hook = void (Node::*)(Touch&);

    void continueTouch(Vec2 place, Hook oneByOne, Hook allAtOnce);
    void tellAllAtOnce(Hook hook);
    void forgetTouch();

    std::optional<Touch> _touch;
    std::vector<Ref<Node>> _claimants;
    bool _swallowed = false;
};

} // namespace engine

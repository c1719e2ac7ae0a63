#pragma once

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

    static void keyPressed(Key key);
    static void keyReleased(Key key);
    static void text(std::string_view text);
    static void backspace();

private:
    using Hook = void (Node::*)(Touch&);

    void continueTouch(Vec2 place, Hook oneByOne, Hook allAtOnce);
    void tellAllAtOnce(Hook hook);
    void forgetTouch();

    Touch _touch;
    /// Null while no finger is down.
    Ref<Scene> _touchedScene;
    std::vector<Ref<Node>> _claimants;
    bool _swallowed = false;
};

} // namespace engine

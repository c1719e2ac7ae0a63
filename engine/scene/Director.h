#pragma once

#include <functional>
#include <memory>
#include <mutex>
#include <vector>

#include "engine/scene/Node.h"

namespace engine {

class Window;

/// Owns the window and the scenes, and runs the frames.
class Director {
public:
    static Director& shared();

    void setWindow(std::unique_ptr<Window> window);
    Window* window() const { return _window.get(); }

    /// Shows `scene` from the next frame on. Over a fade the old scene dims to `fadeColor` and the new one comes out
    /// of it; both run, and neither hears input.
    void replaceScene(Scene* scene, float fadeSeconds = 0, Color fadeColor = kBlack);
    /// The scene that the player sees, if any.
    Scene* scene() const;
    bool isChangingScene() const { return _next || _leaving; }
    /// A node that runs and is drawn above every scene.
    void setNotificationNode(Node* node);
    Node* notificationNode() const { return _notificationNode; }

    void setFrameInterval(float seconds) { _frameInterval = seconds; }
    float frameInterval() const { return _frameInterval; }
    void stopAnimation() { _animating = false; }
    void startAnimation() { _animating = true; }
    bool isAnimating() const { return _animating; }
    /// Ends the application after this frame.
    void end() { _ended = true; }
    bool hasEnded() const { return _ended; }

    /// Runs `task` on the rendering thread before the next frame. The only operation that other threads may call.
    void post(std::function<void()> task);

    // --- For the frame loop

    void runPostedTasks();
    /// Moves the scenes on: first every timer, then every action.
    void update(float seconds);
    /// Draws the frame into the window, which is yet to present it, unless it would show just what the last frame
    /// drawn shows. Returns whether it drew.
    bool draw();
    /// Has the next frame drawn even if it shows nothing new: the window has lost its picture, or it is to be read.
    static void redraw();
    /// Takes everything off the stage.
    void clearStage();

private:
    friend void sendEvent(std::string_view name);

    struct Fade {
        float seconds = 0;
        float elapsed = 0;
        Color color;
    };

    Director();
    ~Director();

    void changeScene(float seconds);
    static void dismiss(Ref<Scene>& scene);
    /// Appends the nodes on stage that have actions, timers or event handlers.
    void collectBusyNodes(std::vector<Ref<Node>>& nodes) const;
    static void collectBusyNodes(Node& node, std::vector<Ref<Node>>& nodes);
    void sendToNodes(std::string_view event) const;

    std::unique_ptr<Window> _window;
    Ref<Scene> _scene;
    Ref<Scene> _leaving;
    Ref<Scene> _next;
    Fade _fade;
    Fade _nextFade;
    Ref<Node> _notificationNode;
    std::vector<Ref<Node>> _busyNodes;

    std::mutex _taskMutex;
    std::vector<std::function<void()>> _tasks;

    float _frameInterval = kEveryFrame;
    bool _animating = true;
    bool _ended = false;
};

} // namespace engine

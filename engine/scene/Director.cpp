/*
 * Holds the scenes on stage and moves them through each frame: a pending scene change first, then
 * timers, then actions, then drawing. Nodes with work are gathered into lists of references before
 * any callback runs, so callbacks may change the tree or drop nodes meanwhile. Other threads reach
 * this state through the locked task list.
 */
#include "engine/scene/Director.h"

#include <cmath>

#include <malloc.h>

#include "engine/draw/Renderer.h"
#include "engine/draw/Texture.h"
#include "engine/platform/Window.h"
#include "engine/scene/Agenda.h"

namespace engine {

Director::Director() = default;
Director::~Director() = default;

Director& Director::shared() {
    // Never deleted, so nothing it holds is destroyed during the program's static destruction.
    // `clearStage` and `setWindow(nullptr)` release it instead.
    static auto* director = new Director;
    return *director;
}

void Director::setWindow(std::unique_ptr<Window> window) { _window = std::move(window); }

// Only notes the wish. A second call before the next update replaces the first, and null withdraws
// it.
void Director::replaceScene(Scene* scene, float fadeSeconds, Color fadeColor) {
    _next = scene;
    _nextFade = {.seconds = fadeSeconds, .color = fadeColor};
}

Scene* Director::scene() const { return _leaving && _fade.elapsed < _fade.seconds / 2 ? _leaving : _scene; }

void Director::setNotificationNode(Node* node) {
    if (_notificationNode) _notificationNode->leaveStage();
    _notificationNode = node;
    if (node) node->enterStage();
}

void Director::post(std::function<void()> task) {
    const std::scoped_lock lock(_taskMutex);
    _tasks.push_back(std::move(task));
}

void Director::runPostedTasks() {
    std::vector<std::function<void()>> tasks;
    {
        const std::scoped_lock lock(_taskMutex);
        // Taken out under the lock but run without it, so a task may itself call `post`. What it
        // posts waits for the next run.
        tasks.swap(_tasks);
    }
    for (const auto& task : tasks) task();
}

void Director::update(float seconds) {
    changeScene(seconds);

    collectBusyNodes(_busyNodes);
    for (const auto& node : _busyNodes) {
        if (node->isRunning()) node->_agenda->runTimers(seconds);
    }
    _busyNodes.clear();

    // Collected anew, so that what a timer starts moves in this very frame.
    collectBusyNodes(_busyNodes);
    // All are armed before any runs, so an action started by another node's callback waits a frame
    // too.
    for (const auto& node : _busyNodes) node->_agenda->armActions();
    for (const auto& node : _busyNodes) node->_agenda->runActions(*node, seconds);
    _busyNodes.clear();
}

void Director::changeScene(float seconds) {
    if (_next) {
        // A change during a fade drops the scene that was still leaving, and the current one
        // becomes the leaving one.
        dismiss(_leaving);
        _leaving = std::exchange(_scene, std::move(_next));
        _fade = _nextFade;
        _scene->enterStage();
    }
    if (!_leaving) return;

    constexpr float kSlack = 1e-4f;
    _fade.elapsed += seconds;
    if (_fade.elapsed < _fade.seconds - kSlack) return;
    dismiss(_leaving);
    // What only the scene that went showed is megabytes that another scene may never need; when one does, its
    // pictures take a few milliseconds to decode again.
    Texture::unloadUnused();
    // Decoding the new scene's pictures has left megabytes of holes, which the allocator would otherwise keep.
    malloc_trim(0);
}

void Director::dismiss(Ref<Scene>& scene) {
    // The local reference keeps the scene alive until its removal is complete.
    if (const Ref<Scene> gone = std::move(scene)) gone->removeFromParent();
}

void Director::collectBusyNodes(std::vector<Ref<Node>>& nodes) const {
    for (Node* root : std::initializer_list<Node*>{_leaving, _scene, _notificationNode}) {
        if (root) collectBusyNodes(*root, nodes);
    }
}

void Director::collectBusyNodes(Node& node, std::vector<Ref<Node>>& nodes) {
    if (node._agenda && !node._agenda->isEmpty()) nodes.emplace_back(&node);
    for (const auto& child : node._children) collectBusyNodes(*child, nodes);
}

void Director::sendToNodes(std::string_view event) const {
    // A list of its own, because a handler or timer may send an event while `update` is still
    // walking through `_busyNodes`.
    std::vector<Ref<Node>> nodes;
    collectBusyNodes(nodes);
    for (const auto& node : nodes) {
        if (node->isRunning()) node->_agenda->handle(event);
    }
}

bool Director::draw() {
    auto& renderer = Renderer::shared();
    renderer.beginFrame(_window->viewport());
    if (Scene* shown = scene()) renderer.render(*shown);
    // Over a fade of 1 second the cover is 0.5 at 0.25, full at 0.5 and 0.5 again at 0.75. It is
    // full just when `scene` switches, which hides the change. A fade of no length never gets
    // here, as `changeScene` has already dismissed the old scene.
    if (_leaving) renderer.fill(ColorF::from(_fade.color, 1 - std::abs(2 * _fade.elapsed / _fade.seconds - 1)));
    if (_notificationNode) renderer.render(*_notificationNode);
    return renderer.endFrame();
}

void Director::redraw() { Renderer::shared().forgetLastFrame(); }

void Director::clearStage() {
    _next = nullptr;
    dismiss(_leaving);
    dismiss(_scene);
    setNotificationNode(nullptr);
}

} // namespace engine

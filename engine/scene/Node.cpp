/*
 * The tree is held downwards by counted references and upwards by plain parent pointers, with
 * children kept sorted by local z. Adding a child to a parent on stage brings its whole subtree on
 * stage, and detaching reverses that, while only removeFromParent also ends actions, timers and
 * listeners. Drawing walks down from visit, each node combining the state it is handed with its
 * own transform and opacity before passing a state on. The agenda for actions, timers and handlers
 * is created when first needed, so code that merely asks or stops must allow for its absence.
 */
#include "engine/scene/Node.h"

#include <algorithm>
#include <cassert>
#include <cmath>

#include <glm/trigonometric.hpp>

#include "engine/draw/Renderer.h"
#include "engine/scene/Agenda.h"

namespace engine {
namespace {

int liveNodes = 0;

unsigned bitOf(Input input) { return 1U << static_cast<unsigned>(input); }

void appendInTreeOrder(Node& node, std::vector<Ref<Node>>& nodes) {
    node.inTreeOrder([&](Node& child) { appendInTreeOrder(child, nodes); }, [&] { nodes.emplace_back(&node); });
}

} // namespace

Node::Node() { ++liveNodes; }

Node::~Node() {
    // A child may outlive this node through another reference and must not be left with a dangling
    // parent.
    for (const auto& child : _children) child->_parent = nullptr;
    --liveNodes;
}

int Node::liveCount() { return liveNodes; }

void Node::addChild(Node* child, int localZ) {
    assert(child && !child->_parent);
    child->_parent = this;
    child->_localZ = localZ;
    insertChild(child);
    if (_onStage) child->enterStage();
}

void Node::insertChild(Ref<Node> child) {
    const auto place =
        std::ranges::upper_bound(_children, child->_localZ, {}, [](Node* node) { return node->_localZ; });
    _children.insert(place, std::move(child));
}

void Node::removeFromParent() {
    const Ref<Node> self = this;
    detach();
    cleanUp();
}

void Node::detach() {
    const Ref<Node> self = this;
    // The stage is left while the parent is still set, so onExit can read it. The reference above
    // keeps this node alive when the parent's list drops its own.
    leaveStage();
    if (_parent) std::erase(std::exchange(_parent, nullptr)->_children, this);
}

void Node::setLocalZ(int z) {
    // An unchanged z keeps the node's place among its equals; a changed one puts it behind all
    // siblings of the new value.
    if (std::exchange(_localZ, z) == z || !_parent) return;
    Ref<Node> self = this;
    std::erase(_parent->_children, this);
    _parent->insertChild(std::move(self));
}

void Node::enterStage() {
    _onStage = true;
    for (const auto& child : _children) child->enterStage();
}

void Node::leaveStage() {
    // The flag falls before the hooks run, so a node that is already off stage, or is detached
    // again from within a hook, gets no second onExit.
    if (!std::exchange(_onStage, false)) return;
    // A copy, because the hook may change the tree.
    for (const auto& child : std::vector(_children)) child->leaveStage();
    onExit();
}

void Node::cleanUp() {
    _inputs = 0;
    if (_agenda) _agenda->endAll();
    for (const auto& child : _children) child->cleanUp();
}

void Node::place(Vec2 anchor, Vec2 position) {
    _anchor = anchor;
    _position = position;
}

void Node::scaleToWidth(float width) {
    if (_contentSize.width > 0) setScale(width / _contentSize.width);
}

void Node::scaleToHeight(float height) {
    if (_contentSize.height > 0) setScale(height / _contentSize.height);
}

void Node::shrinkToWidth(float width) {
    if (_contentSize.width * _scale.x > width) scaleToWidth(width);
}

void Node::stretchTo(Size size) {
    if (_contentSize.width > 0) _scale.x = size.width / _contentSize.width;
    if (_contentSize.height > 0) _scale.y = size.height / _contentSize.height;
}

Rect Node::boundingBox() const { return localTransform().apply(Rect{0, 0, _contentSize.width, _contentSize.height}); }

Rect Node::worldBox() const { return worldTransform().apply(Rect{0, 0, _contentSize.width, _contentSize.height}); }

Transform Node::localTransform() const {
    const float angle = glm::radians(_rotation);
    // The sine is negated to turn clockwise with y pointing up: at 90 degrees turn is (0, -1), so
    // the x axis points down and the y axis points right.
    const Vec2 turn = _rotation == 0 ? Vec2(1, 0) : Vec2(std::cos(angle), -std::sin(angle));
    const Vec2 xAxis = turn * _scale.x;
    const Vec2 yAxis = Vec2(-turn.y, turn.x) * _scale.y;
    const Vec2 pivot = _contentSize.at(_anchor.x, _anchor.y);
    // The offset makes the anchor land on the position. With size 100 x 50, anchor (0.5, 0.5),
    // scale 2 and position (200, 200), the pivot is (50, 25) and the origin goes to (100, 150).
    return {{xAxis, yAxis, _position - xAxis * pivot.x - yAxis * pivot.y}};
}

Transform Node::worldTransform() const {
    return _parent ? _parent->worldTransform() * localTransform() : localTransform();
}

void Node::setOpacity(int opacity) { _opacity = std::clamp(opacity, 0, kOpaque); }

Agenda& Node::agenda() {
    if (!_agenda) _agenda = std::make_unique<Agenda>();
    return *_agenda;
}

void Node::run(Action action) { agenda().addAction(std::move(action)); }

void Node::stopActions() {
    if (!_agenda) return;
    const Ref<Node> self = this; // an action's callback may be the last thing that holds this node
    _agenda->endActions();
}

bool Node::hasActions() const { return _agenda && _agenda->hasActions(); }

void Node::schedule(float interval, std::function<void(float)> tick) { agenda().addTimer(interval, std::move(tick)); }

void Node::onEvent(std::string_view name, std::function<void()> handler) {
    agenda().addHandler(name, std::move(handler));
}

void Node::listen(Input input, bool on) { _inputs = on ? _inputs | bitOf(input) : _inputs & ~bitOf(input); }

bool Node::isListening(Input input) const { return (_inputs & bitOf(input)) != 0; }

void Node::visit(Renderer& renderer, const DrawState& parent) {
    if (_visible) drawTree(renderer, drawnIn(parent));
}

DrawState Node::drawnIn(const DrawState& parent) const {
    // The cast keeps the division from truncating: an opacity of 51 under a parent that passes on
    // 0.5 gives 0.5 * 51 / 255 = 0.1.
    return {parent.toWorld * localTransform(), parent.opacity * static_cast<float>(_opacity) / kOpaque};
}

// Without cascading the children start again from 1, which drops the opacity of the nodes further
// up as well as this one's.
DrawState Node::passedOn(const DrawState& state) const { return {state.toWorld, _cascadeOpacity ? state.opacity : 1}; }

bool Node::isDrawnWith(const Node& root) const {
    for (const Node* node = this; node; node = node->_parent) {
        if (!node->_visible) return false;
        if (node == &root) return true;
    }
    return false;
}

void Node::visitInPlace(Renderer& renderer) {
    if (!renderer.reaches(*this)) return;
    const bool isRoot = this == renderer.root();
    drawTree(renderer, drawnIn(isRoot ? renderer.rootParent() : _parent->beginAncestry(renderer)));
    if (!isRoot) _parent->endAncestry(renderer);
}

DrawState Node::beginAncestry(Renderer& renderer) {
    // The recursion climbs to the rendered root before any beginTree runs, so the outermost node
    // begins first; endAncestry ends them in the opposite order, innermost first.
    const DrawState state = drawnIn(this == renderer.root() ? renderer.rootParent() : _parent->beginAncestry(renderer));
    beginTree(renderer, state);
    return passedOn(state);
}

void Node::endAncestry(Renderer& renderer) {
    endTree(renderer);
    if (this != renderer.root()) _parent->endAncestry(renderer);
}

void Node::drawTree(Renderer& renderer, const DrawState& state) {
    beginTree(renderer, state);
    const DrawState children = passedOn(state);
    inTreeOrder([&](Node& child) { child.visit(renderer, children); }, [&] { draw(renderer, state); });
    endTree(renderer);
}

Scene* Scene::create(Node* content) {
    auto* scene = make<Scene>();
    scene->addChild(content);
    return scene;
}

std::vector<Ref<Node>> stackingOrder(Node& root) {
    std::vector<Ref<Node>> nodes;
    appendInTreeOrder(root, nodes);
    // Stability keeps tree order among nodes of equal global z.
    std::ranges::stable_sort(nodes, {}, [](Node* node) { return node->globalZ(); });
    return nodes;
}

} // namespace engine

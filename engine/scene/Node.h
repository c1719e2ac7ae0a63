#pragma once

#include <functional>
#include <memory>
#include <string_view>
#include <vector>

#include "engine/core/Color.h"
#include "engine/core/Device.h"
#include "engine/core/Geometry.h"
#include "engine/core/Ref.h"
#include "engine/scene/Action.h"
#include "engine/scene/Touch.h"

namespace engine {

class Agenda;
class Renderer;

/// A timer with this interval fires on every frame.
inline constexpr float kEveryFrame = 1.0f / 60;

/// Where and how opaque a node reaches the screen.
struct DrawState {
    Transform toWorld;
    float opacity = 1;
};

/// A member of the scene graph: it has a place, holds its children, and runs actions and timers and hears input while
/// it is on stage and not paused.
class Node : public Counted {
public:
    Node();
    ~Node() override;

    /// How many nodes exist.
    static int liveCount();

    // --- The tree

    /// `child` must have no parent. Children of negative `localZ` are drawn before this node, the others after it.
    virtual void addChild(Node* child, int localZ);
    void addChild(Node* child) { addChild(child, child->_localZ); }
    /// `addChild` that hands the child back.
    template <class T>
    T* add(T* child, int localZ = 0) {
        addChild(child, localZ);
        return child;
    }
    /// Leaves the parent and ends the actions, timers and listeners of this node and all below it.
    void removeFromParent();
    /// Leaves the parent; actions, timers and listeners wait for the next one.
    void detach();

    Node* parent() const { return _parent; }
    /// In drawing order.
    const std::vector<Ref<Node>>& children() const { return _children; }
    /// Calls `onChild` with each child, and `onSelf` where this node is drawn among them.
    template <class OnChild, class OnSelf>
    void inTreeOrder(OnChild onChild, OnSelf onSelf) const {
        auto child = _children.begin();
        for (; child != _children.end() && (*child)->_localZ < 0; ++child) onChild(**child);
        onSelf();
        for (; child != _children.end(); ++child) onChild(**child);
    }

    void setLocalZ(int z);
    /// Sorts this node, but not its children, among everything that is drawn.
    void setGlobalZ(int z) { _globalZ = z; }
    int globalZ() const { return _globalZ; }

    void setTag(int tag) { _tag = tag; }
    int getTag() const { return _tag; }

    // --- Place and size

    /// Where the anchor lies, measured from the parent's lower left corner.
    void setPosition(Vec2 position) { _position = position; }
    Vec2 position() const { return _position; }
    /// A fraction of the content size; the node scales and turns about it.
    void setAnchor(Vec2 anchor) { _anchor = anchor; }
    void place(Vec2 anchor, Vec2 position);

    virtual void setContentSize(Size size) { _contentSize = size; }
    Size contentSize() const { return _contentSize; }

    void setScale(float scale) { _scale = {scale, scale}; }
    void setScale(float x, float y) { _scale = {x, y}; }
    void setScaleX(float x) { _scale.x = x; }
    void setScaleY(float y) { _scale.y = y; }
    float scaleX() const { return _scale.x; }
    float scaleY() const { return _scale.y; }

    // Scaling by the size that the node should have in its parent. A node without a size keeps its scale.
    void scaleToWidth(float width);
    void scaleToHeight(float height);
    /// `scaleToWidth`, if the node is wider than that.
    void shrinkToWidth(float width);
    void stretchTo(Size size);

    /// In degrees, clockwise.
    void setRotation(float degrees) { _rotation = degrees; }
    float rotation() const { return _rotation; }

    /// The content rectangle in the parent's space. Children don't count.
    Rect boundingBox() const;
    /// The content rectangle in the view.
    Rect worldBox() const;
    Vec2 toWorld(Vec2 local) const { return worldTransform().apply(local); }
    Vec2 toLocal(Vec2 world) const { return worldTransform().inverse().apply(world); }
    Transform localTransform() const;
    Transform worldTransform() const;

    // --- Look

    /// A hidden node hides its children, but still runs and hears input.
    virtual void setVisible(bool visible) { _visible = visible; }
    bool isVisible() const { return _visible; }
    /// The tint, which never reaches the children.
    virtual void setColor(Color color) { _color = color; }
    Color color() const { return _color; }
    /// From 0 to 255.
    void setOpacity(int opacity);
    int opacity() const { return _opacity; }
    /// Whether the opacity multiplies that of the children.
    void setCascadeOpacity(bool cascade) { _cascadeOpacity = cascade; }
    bool cascadesOpacity() const { return _cascadeOpacity; }

    // --- Time and events

    void run(Action action);
    void stopActions();
    bool hasActions() const;
    /// Calls `tick` every `interval` seconds, with the time since its last call.
    void schedule(float interval, std::function<void(float)> tick);
    /// Answers `sendEvent(name)`.
    void onEvent(std::string_view name, std::function<void()> handler);
    /// Holds this node's own actions, timers and listeners, not those of its children.
    void setPaused(bool paused) { _paused = paused; }
    bool isRunning() const { return _onStage && !_paused; }
    bool isOnStage() const { return _onStage; }

    // --- Input: `listen`, then override the hooks. The node drawn on top hears first.

    void listen(Input input, bool on = true);
    bool isListening(Input input) const;
    /// A touch that this node claims is heard by nobody after it. Read when `onTouchBegan` has returned.
    void setSwallowsTouches(bool swallows) { _swallowsTouches = swallows; }
    bool swallowsTouches() const { return _swallowsTouches; }

    /// Returns whether the node claims the touch.
    virtual bool onTouchBegan(Touch& /*touch*/) { return false; }
    virtual void onTouchMoved(Touch& /*touch*/) {}
    virtual void onTouchEnded(Touch& /*touch*/) {}
    /// The system took a claimed touch away. Nothing may be triggered; a pressed look should be undone.
    virtual void onTouchCancelled() {}

    virtual void onTouchesBegan(Touch& /*touch*/) {}
    virtual void onTouchesMoved(Touch& /*touch*/) {}
    virtual void onTouchesEnded(Touch& /*touch*/) {}

    virtual void onKeyPressed(Key /*key*/) {}
    virtual void onKeyReleased(Key /*key*/) {}

    /// UTF-8; the enter key types a line break.
    virtual void onText(std::string_view /*text*/) {}
    virtual void onBackspace() {}

    // --- For the renderer

    /// Hands this node and all below it to the renderer. `parent` is the state that the parent passes on.
    void visit(Renderer& renderer, const DrawState& parent);
    /// How this node draws where its parent passes on `parent`.
    DrawState drawnIn(const DrawState& parent) const;
    /// What this node passes on to its children where it draws in `state`.
    DrawState passedOn(const DrawState& state) const;
    /// Whether drawing `root` draws this node: it lies in `root`'s tree, and no node on the way is hidden.
    bool isDrawnWith(const Node& root) const;
    /// Hands this node and all below it to the renderer as the node that it renders would reach them, inside what the
    /// nodes on the way do to what they hold (a clip), but in the place of whoever calls it. Nothing where that node
    /// does not reach this one.
    void visitInPlace(Renderer& renderer);

protected:
    /// The node has left the stage, after its children.
    virtual void onExit() {}

    /// Submits the node's own quads.
    virtual void draw(Renderer& /*renderer*/, const DrawState& /*state*/) {}
    /// Draws the node among its children.
    virtual void drawTree(Renderer& renderer, const DrawState& state);
    /// What the node does to all that its tree draws, before and after it.
    virtual void beginTree(Renderer& /*renderer*/, const DrawState& /*state*/) {}
    virtual void endTree(Renderer& /*renderer*/) {}

private:
    friend class Director;

    void enterStage();
    void leaveStage();
    void cleanUp();
    void insertChild(Ref<Node> child);
    Agenda& agenda();
    /// Begins what this node and those above it, up to the node that `renderer` renders, do to what they hold, and
    /// returns what this one passes on.
    DrawState beginAncestry(Renderer& renderer);
    void endAncestry(Renderer& renderer);

    Node* _parent = nullptr;
    std::vector<Ref<Node>> _children;
    std::unique_ptr<Agenda> _agenda;

    Vec2 _position{0, 0};
    Vec2 _anchor{0, 0};
    Vec2 _scale{1, 1};
    Size _contentSize;
    float _rotation = 0;
    int _localZ = 0;
    int _globalZ = 0;
    int _tag = 0;
    int _opacity = kOpaque;
    unsigned _inputs = 0;
    Color _color = kWhite;
    bool _visible = true;
    bool _cascadeOpacity = false;
    bool _onStage = false;
    bool _paused = false;
    bool _swallowsTouches = false;
};

/// A node that covers the view.
class Layer : public Node {
public:
    Layer() { Node::setContentSize(visibleSize()); }
};

/// The root of what the director shows.
class Scene : public Layer {
public:
    /// A scene with `content` as its only child.
    static Scene* create(Node* content);
};

/// `root` and everything below it, visible or not, in the order in which it would be drawn.
std::vector<Ref<Node>> stackingOrder(Node& root);

} // namespace engine

#pragma once

#include <array>
#include <cstdint>
#include <span>
#include <vector>

#include "engine/draw/Image.h"
#include "engine/draw/Shader.h"
#include "engine/draw/Surface.h"
#include "engine/scene/Node.h"

namespace engine {

/// How a quad is coloured, and where it is sorted.
struct Paint {
    Texture* texture = nullptr;
    ShaderState* shader = nullptr;
    ColorF color;
    Blend blend = Blend::Normal;
    int globalZ = 0;
};

/// Turns trees of nodes into as few draw calls as their order allows. Needs the window's context.
///
/// A frame in the window is gathered first and drawn at its end, and only when it would show something new: other
/// vertices, textures, shaders or blending than the last frame drawn, or textures and uniforms that have changed since
/// (see `freshStamp`). So a screen at rest costs the walk of its tree, and no pixel.
class Renderer {
public:
    static Renderer& shared();

    /// Starts a black frame in the window, with the view mapped to the pixels of `viewport`.
    void beginFrame(Rect viewport);
    /// Adds `root` and all below it, sorted by global Z, over what is there; again, where a `Check` asks for it, up to
    /// `kMostGatherings` times in all.
    void render(Node& root);
    /// Lays a colour over the whole view.
    void fill(ColorF color);
    /// Draws the frame unless it would show just what the last frame drawn shows. Returns whether it drew.
    bool endFrame();
    /// Has the next frame drawn even if it shows nothing new: the window has lost its picture, or it is to be read.
    void forgetLastFrame() { _shownIsLost = true; }

    /// The viewport's pixels, as the last frame drawn left them.
    Image readFrame();
    /// Of the last frame drawn into the window, not counting what went into render targets.
    int drawCalls() const { return _drawCalls; }

    // --- For the nodes that draw

    /// `render` into something other than the window, drawn at once. A node may do it while it draws: what the frame
    /// has gathered stays out of it, and the frame is gathered on as before.
    void render(Node& root, const Surface& surface);
    /// Whether what is being gathered is a frame of the window, rather than a render target's picture.
    bool drawsWindow() const { return _gathering.drawsWindow; }
    /// Whether the node that is being rendered reaches `node` (see `Node::isDrawnWith`).
    bool reaches(const Node& node) const { return _gathering.root && node.isDrawnWith(*_gathering.root); }
    /// The node that is being rendered, and the state that it is drawn under.
    const Node* root() const { return _gathering.root; }
    const DrawState& rootParent() const { return _gathering.rootParent; }
    /// The size of the window's view in pixels.
    Size windowPixels() const { return _window.viewport.size(); }
    /// Fills `place` with the part `source` of the paint's texture; a source of negative size is mirrored.
    void submit(const Paint& paint, const Transform& toWorld, const Rect& place, const Rect& source);
    /// What is submitted until `endClip` shows only inside `rect`.
    void beginClip(const Transform& toWorld, const Rect& rect);
    /// Sorts what was clipped, and keeps it together at `globalZ`.
    void endClip(int globalZ);

    /// Where the quads that are submitted from now on begin.
    struct Mark {
        int polygon = 0;
        int corner = 0;
    };
    /// What some quads show, in the order in which they are drawn, down to the pixels of their textures and the
    /// values of their uniforms. The frame in the window is told by one as well.
    class Look;
    Mark mark() const { return {static_cast<int>(_polygons.size()), static_cast<int>(_corners.size())}; }
    /// Where some quads lie in a frame of the window once it is gathered: from the `first` drawn up to `end`.
    class Place {
    public:
        int first = 0;
        int end = 0;
        /// Orders the places in the frame, also those where nothing lies.
        int sequence = 0;

    private:
        friend class Renderer;
        long gathering = -1;
        int count = 0;
    };
    /// Sorts what was submitted since `from`, and keeps it together at `globalZ`. In a frame of the window, `place`
    /// then tells where that lies in the frame once it is gathered; with nothing submitted, where it would lie.
    void keepTogether(Mark from, int globalZ, Place* place = nullptr);
    /// Whether `place` tells where its quads lie in the frame as it is gathered now.
    bool isNoted(const Place& place) const { return place.gathering == _gatherings; }
    /// Whether a quad of the gathered frame, from the `first` drawn up to `end`, overlaps `box`.
    bool overlapsAny(int first, int end, const Rect& box) const;
    /// Around what was submitted since `from`; of no size where nothing was.
    Rect boxSince(Mark from) const;
    /// Whether two rectangles share some area, which one of no size never does.
    static bool overlap(const Rect& some, const Rect& other);
    /// What judges a frame of the window once it is gathered, before it is drawn.
    class Check {
    public:
        /// Whether the frame is to be gathered again, as it showed something that the nodes would not draw so.
        virtual bool gatherAgain(const Renderer& renderer) = 0;

    protected:
        ~Check() = default;
    };
    /// Has `check` judge the frame that is being gathered.
    void checkWhenGathered(Check& check) { _checks.push_back(&check); }
    /// How many times a frame is gathered at most. The last time, nothing that a check asks for is gathered again.
    static constexpr int kMostGatherings = 8;
    /// Whether a check may still have the frame that is being gathered gathered again. Where it may not, a node
    /// draws nothing in it that a check would have to find right.
    bool mayGatherAgain() const { return _gathering.mayGatherAgain; }
    /// Whether what was submitted since `from` shows just what `look` shows. Sorted, as `keepTogether` leaves it.
    bool shows(Mark from, const Look& look) const;
    /// Makes `look` what was submitted since `from` shows.
    void record(Mark from, Look& look) const;
    /// Takes what was submitted since `from` out of the frame.
    void drop(Mark from);
    /// Draws what was submitted since `from` into `surface` at once, over what is there, and takes it out of the frame.
    /// Returns whether its first quad covered the surface with opaque pixels, so that the surface is opaque now.
    bool drawInto(Mark from, const Surface& surface);

    /// Whether anything inside this rectangle of the world can show.
    bool canShow(const Rect& box) const { return _gathering.bounds.width > 0 && _gathering.bounds.overlaps(box); }
    /// Of the surface that is being drawn.
    Vec2 pixelsPerUnit() const { return _gathering.pixelsPerUnit; }
    /// How many frames have begun, drawn or not.
    long frame() const { return _frame; }

private:
    struct Vertex {
        Vec2 position;
        Vec2 texCoord;
        std::array<std::uint8_t, 4> color;

        bool operator==(const Vertex&) const = default;
    };

    /// Neighbours that go in one draw call.
    struct Batch {
        Ref<Texture> texture;
        ShaderState* shader = nullptr;
        int vertexCount = 0;
        bool blended = false;
        bool shrunk = false;
        /// Some part of it is not shrunk.
        bool whole = false;
    };

    /// Triangles in drawing order, and the batches that they fall into.
    struct DrawList {
        std::vector<Vertex> triangles;
        std::vector<Batch> batches;

        void clear();
    };

    /// What a quad shows but for its corners, down to the pixels of its texture and the values of its uniforms.
    struct QuadLook {
        std::uint64_t texture = 0;
        std::uint64_t shader = 0;
        int cornerCount = 0;
        bool blended = false;
        bool shrunk = false;

        bool operator==(const QuadLook&) const = default;
    };

    /// A quad, or the convex part of it that clipping has left.
    struct Polygon {
        int globalZ = 0;
        int order = 0;
        int firstCorner = 0;
        int cornerCount = 0;
        Ref<Texture> texture;
        ShaderState* shader = nullptr;
        bool blended = true;
        bool shrunk = false;
        /// Only in a frame that is being gathered: where it stands, it is no quad but tells `place` where it is.
        Place* place = nullptr;

        /// Whether it is drawn, rather than standing for a place. Nothing that looks at quads sees the others.
        bool isQuad() const { return place == nullptr; }
    };

    /// The side of a line that a clip keeps.
    struct HalfPlane {
        Vec2 point;
        Vec2 inward;
    };

    struct Clip {
        std::array<HalfPlane, 4> sides;
        Rect outerBounds;
        int firstPolygon = 0;
    };

public:
    class Look {
    public:
        void clear() {
            corners.clear();
            quads.clear();
        }

    private:
        friend class Renderer;

        /// Those of each quad in turn.
        std::vector<Vertex> corners;
        std::vector<QuadLook> quads;
    };

private:
    /// What a call of `render` draws into.
    struct Gathering {
        const Node* root = nullptr;
        DrawState rootParent;
        Rect bounds;
        Vec2 pixelsPerUnit{1, 1};
        bool drawsWindow = false;
        bool mayGatherAgain = false;
        /// The clips from here on cut what is submitted; those before belong to a drawing that waits for this one.
        std::size_t firstClip = 0;
    };

    Renderer() = default;

    static QuadLook lookOf(const Polygon& polygon);
    void begin(const Surface& surface);
    void cutCorners(int firstCorner, const HalfPlane& side);
    void sortPolygons(int first);
    /// Tells each place in the frame since `from` where it lies, and takes the quads that stood for the places out.
    void notePlaces(Mark from);
    /// Around the corners of `polygons`; of no size where they have none.
    Rect boxOf(std::span<const Polygon> polygons) const;
    /// Moves what has been submitted since `from` to the end of `list`, in batches.
    void collect(Size area, DrawList& list, Mark from);
    /// Returns the number of draw calls.
    static int draw(const DrawList& list);

    Surface _window;
    Gathering _gathering;
    long _frame = 0;
    long _gatherings = 0;
    bool _toldLastGathering = false;
    int _drawCalls = 0;

    // These keep their capacity, so that a frame like the last one allocates nothing.
    std::vector<Polygon> _polygons;
    std::vector<Vertex> _corners;
    std::vector<Clip> _clips;
    std::vector<Check*> _checks;
    DrawList _frameList;
    DrawList _targetList;

    // The last frame drawn into the window.
    bool _shownIsLost = true;
    Rect _shownViewport;
    Size _shownArea;
    Look _shown;
};

} // namespace engine

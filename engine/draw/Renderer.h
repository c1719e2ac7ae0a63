#pragma once

#include <array>
#include <cstdint>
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
class Renderer {
public:
    static Renderer& shared();

    /// Starts a black frame in the window, with the view mapped to the pixels of `viewport`.
    void beginFrame(Rect viewport);
    /// Draws `root` and all below it, sorted by global Z, over what is there.
    void render(Node& root);
    /// Lays a colour over the whole view.
    void fill(ColorF color);

    /// The viewport's pixels, as drawn so far.
    Image readFrame();
    /// Since `beginFrame`, not counting what went into render targets.
    int drawCalls() const { return _drawCalls; }

    // --- For the nodes that draw

    /// `render` into something other than the window.
    void render(Node& root, const Surface& surface);
    /// Fills `place` with the part `source` of the paint's texture; a source of negative size is mirrored.
    void submit(const Paint& paint, const Transform& toWorld, const Rect& place, const Rect& source);
    /// What is submitted until `endClip` shows only inside `rect`.
    void beginClip(const Transform& toWorld, const Rect& rect);
    /// Sorts what was clipped, and keeps it together at `globalZ`.
    void endClip(int globalZ);

    /// Whether anything inside this rectangle of the world can show.
    bool canShow(const Rect& box) const { return _bounds.width > 0 && _bounds.overlaps(box); }
    /// Of the surface that is being drawn.
    Vec2 pixelsPerUnit() const { return _pixelsPerUnit; }
    /// How many frames have begun.
    long frame() const { return _frame; }

private:
    struct Vertex {
        Vec2 position;
        Vec2 texCoord;
        std::array<std::uint8_t, 4> color;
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

    Renderer() = default;

    void begin(const Surface& surface);
    void cutCorners(int firstCorner, const HalfPlane& side);
    void sortPolygons(int first);
    /// Draws and forgets what has been submitted, and returns the number of draw calls.
    int flush(const Surface& surface);
    void buildTriangles(Size area);
    int drawBatches();

    Surface _window;
    Vec2 _pixelsPerUnit{1, 1};
    Rect _bounds;
    long _frame = 0;
    int _drawCalls = 0;

    // These keep their capacity, so that a frame like the last one allocates nothing.
    std::vector<Polygon> _polygons;
    std::vector<Vertex> _corners;
    std::vector<Vertex> _triangles;
    std::vector<Clip> _clips;
};

} // namespace engine

/*
 * Gathers quads as clipped polygons in world units, sorts them by global Z and order, and draws
 * them in batches of equal texture and shader. Nodes reach `submit` through `visit`; corners and
 * polygons pile up in two shared lists, and a mark tells where one part of them begins. A window
 * frame runs from `beginFrame` through `render` and `fill` to `endFrame`, which compares it with
 * the look of the last one drawn. A drawing into another surface works on the tail of the same
 * lists and takes it off again before the frame goes on.
 */
#include "engine/draw/Renderer.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <span>
#include <string>
#include <tuple>
#include <utility>

#include <GLES2/gl2.h>
#include <glm/common.hpp>

#include "engine/core/Log.h"

namespace engine {

namespace {

/// Up to this many texels to a pixel, a texture is smooth without its mipmaps.
constexpr float kShrinkWithoutMipmaps = 1.8f;

// Clamps to 0 to 1 and rounds: 0.5 gives 127.5 and so 128. Written as `unit > 0`, the test also
// turns NaN into 0.
std::uint8_t toByte(float unit) {
    return unit > 0 ? static_cast<std::uint8_t>(std::lrint(std::min(unit, 1.0f) * 255)) : 0;
}

// Multiplies the colour by its alpha, as the blend function in `draw` expects. A blend other than
// normal stores alpha 0, which leaves the background in place and so adds the colour to it,
// without a change of GL state.
std::array<std::uint8_t, 4> vertexColor(const Paint& paint) {
    const auto [r, g, b, a] = paint.color;
    return {toByte(r * a), toByte(g * a), toByte(b * a), toByte(paint.blend == Blend::Normal ? a : 0)};
}

/// Counter-clockwise from the lower left, unless `toWorld` mirrors.
std::array<Vec2, 4> cornersOf(const Transform& toWorld, const Rect& rect) {
    return {toWorld.apply(Vec2{rect.x, rect.y}), toWorld.apply(Vec2{rect.right(), rect.y}),
            toWorld.apply(Vec2{rect.right(), rect.top()}), toWorld.apply(Vec2{rect.x, rect.top()})};
}

Rect boxAround(const std::array<Vec2, 4>& corners) {
    const Vec2 low = glm::min(glm::min(corners[0], corners[1]), glm::min(corners[2], corners[3]));
    const Vec2 high = glm::max(glm::max(corners[0], corners[1]), glm::max(corners[2], corners[3]));
    return {low.x, low.y, high.x - low.x, high.y - low.y};
}

Rect intersection(const Rect& a, const Rect& b) {
    if (!a.overlaps(b)) return {};
    const float x = std::max(a.x, b.x);
    const float y = std::max(a.y, b.y);
    return {x, y, std::min(a.right(), b.right()) - x, std::min(a.top(), b.top()) - y};
}

/// Positive when the corners run counter-clockwise.
float signedArea(const std::array<Vec2, 4>& corners) {
    const Vec2 across = corners[1] - corners[0];
    const Vec2 up = corners[3] - corners[0];
    return across.x * up.y - across.y * up.x;
}

// Compares squares, which spares the root and ignores the sign of a mirrored source. 100 texels
// over 50 pixels are shrunk, as 10000 > 3.24 * 2500 = 8100; over 60 pixels they are not, as 3.24 *
// 3600 = 11664.
bool isShrunk(float texels, Vec2 edgeInPixels) {
    return texels * texels > kShrinkWithoutMipmaps * kShrinkWithoutMipmaps * glm::dot(edgeInPixels, edgeInPixels);
}

Texture* whitePixel() {
    static auto* texture = new Ref<Texture>(make<Texture>(Image{1, 1, {255, 255, 255, 255}}));
    return *texture;
}

} // namespace

Renderer& Renderer::shared() {
    static auto* instance = new Renderer;
    return *instance;
}

void Renderer::beginFrame(Rect viewport) {
    _window = {0, viewport, visibleSize()};
    ++_frame;
}

void Renderer::render(Node& root) {
    const Mark from = mark();
    _gathering = {};
    _gathering.root = &root;
    _gathering.drawsWindow = true;
    begin(_window);
    // A check may find that a node drew what is not so in this frame; gathered again, the node draws otherwise. What
    // one node draws otherwise may make another's wrong, and back, so the last time nothing is left for the checks.
    for (int gathering = 1; gathering <= kMostGatherings; ++gathering) {
        drop(from);
        _checks.clear();
        // A new number makes the places noted in earlier passes stale for `isNoted`.
        ++_gatherings;
        _gathering.mayGatherAgain = gathering < kMostGatherings;
        root.visit(*this, _gathering.rootParent);
        // Sorted among itself, under what is gathered after it.
        keepTogether(from, 0);
        // Only after the sort, as places are told by position in drawing order.
        notePlaces(from);
        bool again = false;
        // Each is asked, also the last time, as it judges the frame for the next one too.
        for (Check* check : _checks) again |= check->gatherAgain(*this);
        if (!again) break;
        if (gathering + 1 == kMostGatherings && !std::exchange(_toldLastGathering, true)) {
            logLine("A frame that its checks had gathered " + std::to_string(gathering) +
                    " times is gathered once more without what they judge");
        }
    }
    _checks.clear();
    _gathering.root = nullptr;
}

void Renderer::render(Node& root, const Surface& surface) {
    // A node may have called this in the middle of its own drawing, so that drawing's state is put
    // back at the end.
    const Gathering outer = _gathering;
    const Mark from = mark();
    _gathering = {};
    _gathering.root = &root;
    _gathering.rootParent.toWorld = root.parent() ? root.parent()->worldTransform() : Transform{};
    _gathering.firstClip = _clips.size();
    begin(surface);
    root.visit(*this, _gathering.rootParent);
    // Drawings nested in `visit` have finished and cleared `_targetList` by now, so one list
    // serves them all.
    collect(surface.area, _targetList, from);
    surface.bind();
    draw(_targetList);
    _targetList.clear();
    _gathering = outer;
}

void Renderer::fill(ColorF color) {
    begin(_window);
    submit({.texture = whitePixel(), .color = color}, {}, _gathering.bounds, whitePixel()->wholeRect());
}

bool Renderer::endFrame() {
    const bool drawn =
        _shownIsLost || _window.viewport != _shownViewport || _window.area != _shownArea || !shows({}, _shown);
    if (drawn) {
        // Recorded before `collect`, which turns the corners into device units and empties both
        // lists.
        record({}, _shown);
        collect(_window.area, _frameList, {});
        _window.clear(ColorF::from(kBlack));
        _drawCalls = draw(_frameList);
        _shownIsLost = false;
        _shownViewport = _window.viewport;
        _shownArea = _window.area;
        // What was drawn is told by its look from here on, and holds no texture that nothing else needs.
        _frameList.clear();
    } else {
        drop({});
    }
    return drawn;
}

Image Renderer::readFrame() { return _window.read(); }

void Renderer::begin(const Surface& surface) {
    _gathering.bounds = {0, 0, surface.area.width, surface.area.height};
    _gathering.pixelsPerUnit = {surface.viewport.width / surface.area.width,
                                surface.viewport.height / surface.area.height};
}

void Renderer::submit(const Paint& paint, const Transform& toWorld, const Rect& place, const Rect& source) {
    if (!paint.texture || toByte(paint.color.a) == 0) return;
    const auto corners = cornersOf(toWorld, place);
    if (signedArea(corners) == 0 || !canShow(boxAround(corners))) return;

    const Size texture = paint.texture->size();
    // Texture rows count from the top, so the lower corners get the greater coordinate: in a
    // texture 100 high, a source at y 20 with height 30 gives 0.2 above and 0.5 below.
    const float left = source.x / texture.width;
    const float right = source.right() / texture.width;
    const float upper = source.y / texture.height;
    const float lower = (source.y + source.height) / texture.height;
    const auto color = vertexColor(paint);

    const int firstCorner = static_cast<int>(_corners.size());
    _corners.push_back({corners[0], {left, lower}, color});
    _corners.push_back({corners[1], {right, lower}, color});
    _corners.push_back({corners[2], {right, upper}, color});
    _corners.push_back({corners[3], {left, upper}, color});
    for (const Clip& clip : std::span(_clips).subspan(_gathering.firstClip)) {
        for (const HalfPlane& side : clip.sides) cutCorners(firstCorner, side);
    }
    const int cornerCount = static_cast<int>(_corners.size()) - firstCorner;
    if (cornerCount < 3) return;

    ShaderState* shader = paint.shader && paint.shader->hasShader() ? paint.shader : nullptr;
    // A quad with a shader of its own counts as blended, as its output may have any alpha.
    // Shrinking is measured on the corners before clipping, so a cut does not change whether a
    // quad counts as shrunk.
    _polygons.push_back({
        .globalZ = paint.globalZ,
        .order = static_cast<int>(_polygons.size()),
        .firstCorner = firstCorner,
        .cornerCount = cornerCount,
        .texture = paint.texture,
        .shader = shader,
        .blended = shader || !paint.texture->isOpaque() || color[3] != kOpaque,
        .shrunk = isShrunk(source.width, (corners[1] - corners[0]) * _gathering.pixelsPerUnit) ||
                  isShrunk(source.height, (corners[3] - corners[0]) * _gathering.pixelsPerUnit),
    });
}

// Clipping cuts the geometry. Unlike a stencil buffer, that costs nothing per pixel and never splits a batch.
void Renderer::beginClip(const Transform& toWorld, const Rect& rect) {
    const auto corners = cornersOf(toWorld, rect);
    const float turn = signedArea(corners);

    Clip clip{{}, _gathering.bounds, static_cast<int>(_polygons.size())};
    for (std::size_t i = 0; i < corners.size(); ++i) {
        const Vec2 edge = corners[(i + 1) % corners.size()] - corners[i];
        // The edge turned left by 90 degrees points inward on a counter-clockwise rectangle: (10,
        // 0) becomes (0, 10). The sign turns it round for a mirrored one.
        clip.sides[i] = {corners[i], Vec2{-edge.y, edge.x} * glm::sign(turn)};
    }
    _clips.push_back(clip);
    // A clip of no area has zero normals, which would cut nothing; empty bounds make `canShow`
    // refuse everything instead. Around a turned rectangle the box is larger than the clip, so the
    // sides are still needed.
    _gathering.bounds = turn == 0 ? Rect{} : intersection(_gathering.bounds, boxAround(corners));
}

void Renderer::endClip(int globalZ) {
    const int first = _clips.back().firstPolygon;
    _gathering.bounds = _clips.back().outerBounds;
    _clips.pop_back();
    keepTogether({.polygon = first}, globalZ);
}

// Sorts the tail by its own values, then gives all of it one global Z and its position as order,
// so that a later sort moves it as a block. Of two quads with global Z 5 and -1, kept together at
// 0, the one with -1 still comes first.
void Renderer::keepTogether(Mark from, int globalZ, Place* place) {
    sortPolygons(from.polygon);
    for (int i = from.polygon; i < std::ssize(_polygons); ++i) {
        _polygons[i].globalZ = globalZ;
        _polygons[i].order = i;
    }
    if (!place || !_gathering.drawsWindow) return;
    // It stands right after what it tells of, which stays together wherever that is sorted to.
    const auto polygons = std::span(_polygons).subspan(from.polygon);
    place->count = static_cast<int>(std::ranges::count_if(polygons, &Polygon::isQuad));
    const int order = static_cast<int>(_polygons.size());
    Polygon& stand = _polygons.emplace_back();
    stand.globalZ = globalZ;
    stand.order = order;
    // A bare pointer: `place` must stay alive until `notePlaces` or `drop` takes the stand out.
    stand.place = place;
}

// Walks the sorted polygons and moves quads down over the stands, with `kept` as the next free
// slot. From A, B, a stand with count 2 and C, starting at 0, the place gets first 0 and end 2,
// and C moves to slot 2.
void Renderer::notePlaces(Mark from) {
    int kept = from.polygon;
    int sequence = 0;
    for (Polygon& polygon : std::span(_polygons).subspan(from.polygon)) {
        if (!polygon.isQuad()) {
            Place* place = polygon.place;
            place->first = kept - place->count;
            place->end = kept;
            place->sequence = sequence++;
            place->gathering = _gatherings;
        } else {
            if (&polygon != &_polygons[kept]) _polygons[kept] = std::move(polygon);
            ++kept;
        }
    }
    _polygons.resize(kept);
}

// Takes positions as `notePlaces` tells them, which hold while `isNoted` does. It tests the boxes
// around the quads, so a turned quad may count although only its box overlaps.
bool Renderer::overlapsAny(int first, int end, const Rect& box) const {
    const auto polygons = std::span(_polygons).subspan(first, end - first);
    return std::ranges::any_of(polygons,
                               [&](const Polygon& polygon) { return overlap(boxOf(std::span(&polygon, 1)), box); });
}

bool Renderer::overlap(const Rect& some, const Rect& other) {
    return some.width > 0 && some.height > 0 && other.width > 0 && other.height > 0 && some.overlaps(other);
}

Rect Renderer::boxSince(Mark from) const { return boxOf(std::span(_polygons).subspan(from.polygon)); }

Rect Renderer::boxOf(std::span<const Polygon> polygons) const {
    // The limits start inside out, so without a corner `low` stays above `high` and the result has
    // no size. Stands have no corners and add nothing.
    Vec2 low{std::numeric_limits<float>::max()};
    Vec2 high{std::numeric_limits<float>::lowest()};
    for (const Polygon& polygon : polygons) {
        for (const Vertex& corner : std::span(_corners).subspan(polygon.firstCorner, polygon.cornerCount)) {
            low = glm::min(low, corner.position);
            high = glm::max(high, corner.position);
        }
    }
    return low.x < high.x && low.y < high.y ? Rect{low.x, low.y, high.x - low.x, high.y - low.y} : Rect{};
}

Renderer::QuadLook Renderer::lookOf(const Polygon& polygon) {
    return {
        .texture = polygon.texture->stamp(),
        .shader = polygon.shader ? polygon.shader->stamp() : 0,
        .cornerCount = polygon.cornerCount,
        .blended = polygon.blended,
        .shrunk = polygon.shrunk,
    };
}

// Walks the quads in step with the look and leaves at the first difference. Global Z is not
// compared, as only the order that it led to can be seen.
bool Renderer::shows(Mark from, const Look& look) const {
    auto quad = look.quads.begin();
    auto seen = look.corners.begin();
    for (const Polygon& polygon : std::span(_polygons).subspan(from.polygon)) {
        if (!polygon.isQuad()) continue;
        // As the looks agree, so do the numbers of corners.
        if (quad == look.quads.end() || lookOf(polygon) != *quad++) return false;
        const auto corners = _corners.begin() + polygon.firstCorner;
        if (!std::equal(corners, corners + polygon.cornerCount, seen)) return false;
        seen += polygon.cornerCount;
    }
    return quad == look.quads.end();
}

void Renderer::record(Mark from, Look& look) const {
    look.clear();
    for (const Polygon& polygon : std::span(_polygons).subspan(from.polygon)) {
        if (!polygon.isQuad()) continue;
        look.quads.push_back(lookOf(polygon));
        const auto corners = _corners.begin() + polygon.firstCorner;
        look.corners.insert(look.corners.end(), corners, corners + polygon.cornerCount);
    }
}

void Renderer::drop(Mark from) {
    _polygons.resize(from.polygon);
    _corners.resize(from.corner);
}

bool Renderer::drawInto(Mark from, const Surface& surface) {
    // Judged before `collect`, which rewrites the corners and drops the polygons. A stand in first
    // position has its default `blended` and so does not count as covering.
    bool covered = false;
    if (from.polygon < std::ssize(_polygons)) {
        const Polygon& first = _polygons[from.polygon];
        const Rect& bounds = _gathering.bounds;
        const auto corner = [&](int i) { return _corners[first.firstCorner + i].position; };
        // Upright and unclipped, it has its corners in order from the lower left.
        covered = !first.blended && first.cornerCount == 4 && corner(0).x == corner(3).x &&
                  corner(1).x == corner(2).x && corner(0).y == corner(1).y && corner(2).y == corner(3).y &&
                  corner(0).x <= bounds.x && corner(0).y <= bounds.y && corner(2).x >= bounds.right() &&
                  corner(2).y >= bounds.top();
    }
    collect(surface.area, _targetList, from);
    surface.bind();
    draw(_targetList);
    _targetList.clear();
    return covered;
}

/// Replaces the corners from `firstCorner` on with those of the part that lies on the kept side.
void Renderer::cutCorners(int firstCorner, const HalfPlane& side) {
    // The distance from the line, scaled by the length of the edge; the scale drops out of `t`.
    // Negative is outside.
    const auto depth = [&](const Vertex& corner) { return glm::dot(corner.position - side.point, side.inward); };
    const auto isInside = [&](const Vertex& corner) { return depth(corner) >= 0; };
    if (std::all_of(_corners.begin() + firstCorner, _corners.end(), isInside)) return;

    const int end = static_cast<int>(_corners.size());
    for (int i = firstCorner; i < end; ++i) {
        // Copies, as `push_back` below may move the vector's memory.
        const Vertex from = _corners[i];
        const Vertex to = _corners[i + 1 < end ? i + 1 : firstCorner];
        if (isInside(from)) _corners.push_back(from);
        if (isInside(from) == isInside(to)) continue;
        // One depth is negative and the other is not, so the divisor is not 0. Depths 3 and -1
        // give 3 / 4: the cut lies three quarters of the way to `to`.
        const float t = depth(from) / (depth(from) - depth(to));
        _corners.push_back(
            {glm::mix(from.position, to.position, t), glm::mix(from.texCoord, to.texCoord, t), from.color});
    }
    // The new corners were appended behind the old ones, which go now; a polygon wholly outside
    // leaves none.
    _corners.erase(_corners.begin() + firstCorner, _corners.begin() + end);
}

void Renderer::sortPolygons(int first) {
    // `order` makes the sort stable without the buffer that std::stable_sort allocates.
    std::sort(_polygons.begin() + first, _polygons.end(), [](const Polygon& a, const Polygon& b) {
        return std::tie(a.globalZ, a.order) < std::tie(b.globalZ, b.order);
    });
}

void Renderer::collect(Size area, DrawList& list, Mark from) {
    sortPolygons(from.polygon);
    // Maps 0 up to the area's size onto -1 to 1, in place: with a width of 640, x 480 becomes 480
    // * 2 / 640 - 1 = 0.5.
    const Vec2 toDevice{2 / area.width, 2 / area.height};
    for (auto corner = _corners.begin() + from.corner; corner != _corners.end(); ++corner) {
        corner->position = corner->position * toDevice - 1.0f;
    }

    const Polygon* lead = nullptr;
    for (const Polygon& polygon : std::span(_polygons).subspan(from.polygon)) {
        if (!polygon.isQuad()) continue;
        // Blending does not split a batch, since an opaque quad comes out the same with blending
        // on, its alpha being 1.
        if (!lead || polygon.texture.get() != lead->texture || polygon.shader != lead->shader) {
            lead = &polygon;
            list.batches.push_back({.texture = polygon.texture, .shader = polygon.shader});
        }
        Batch& batch = list.batches.back();
        batch.blended |= polygon.blended;
        batch.shrunk |= polygon.shrunk;
        batch.whole |= !polygon.shrunk;
        // A fan around the first corner, which suits convex polygons: 5 corners give the triangles
        // (0, 1, 2), (0, 2, 3) and (0, 3, 4), so 9 vertices.
        for (int i = polygon.firstCorner + 2; i < polygon.firstCorner + polygon.cornerCount; ++i) {
            list.triangles.push_back(_corners[polygon.firstCorner]);
            list.triangles.push_back(_corners[i - 1]);
            list.triangles.push_back(_corners[i]);
            batch.vertexCount += 3;
        }
    }
    drop(from);
}

int Renderer::draw(const DrawList& list) {
    if (list.triangles.empty()) return 0;

    // The vertices stay in our memory: the driver streams them, and never has to wait for a buffer that is in use.
    const Vertex& base = list.triangles.front();
    // GL takes these as addresses in memory only while no buffer is bound to GL_ARRAY_BUFFER, and
    // reads them at each draw call, so `list` must not change until the loop is done.
    glVertexAttribPointer(Shader::kPosition, 2, GL_FLOAT, GL_FALSE, sizeof(Vertex), &base.position);
    glVertexAttribPointer(Shader::kTexCoord, 2, GL_FLOAT, GL_FALSE, sizeof(Vertex), &base.texCoord);
    glVertexAttribPointer(Shader::kColor, 4, GL_UNSIGNED_BYTE, GL_TRUE, sizeof(Vertex), base.color.data());
    for (const auto attribute : {Shader::kPosition, Shader::kTexCoord, Shader::kColor}) {
        glEnableVertexAttribArray(attribute);
    }
    // The source is added as it is, since `vertexColor` has already multiplied by alpha.
    glBlendFunc(GL_ONE, GL_ONE_MINUS_SRC_ALPHA);

    int firstVertex = 0;
    // Batches stand in the order of their vertices, so a running sum finds where each begins.
    for (const Batch& batch : list.batches) {
        batch.shader ? batch.shader->use() : Shader::standard().use();
        if (batch.whole) batch.texture->showWhole();
        batch.texture->bind(batch.shrunk);
        batch.blended ? glEnable(GL_BLEND) : glDisable(GL_BLEND);
        glDrawArrays(GL_TRIANGLES, firstVertex, batch.vertexCount);
        firstVertex += batch.vertexCount;
    }
    return static_cast<int>(list.batches.size());
}

void Renderer::DrawList::clear() {
    triangles.clear();
    batches.clear();
}

} // namespace engine

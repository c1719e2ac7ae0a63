/*
 * Draws small scenes and checks them by pixel colour, number of draw calls and log text, from
 * stacking, clips and caches to render targets, shaders, damaged files and particles. Both
 * fixtures build on Canvas, whose white texture lets blocks share a draw call, while a picture of
 * its own makes a node countable. Taking a shot draws a frame, and cached layers change from
 * drawing directly to showing a picture over successive frames, so the number and order of shots
 * in a test matter. The replaced operator new feeds the counter that one test compares around
 * resting frames.
 */
#include <dlfcn.h>

#include "engine/draw/CachedLayer.h"
#include "engine/draw/ClipNode.h"
#include "engine/draw/Label.h"
#include "engine/draw/ParticleSystem.h"
#include "engine/draw/RenderTarget.h"
#include "engine/draw/Renderer.h"
#include "engine/draw/SpriteSheets.h"
#include "engine/platform/Window.h"
#include "engine/scene/Director.h"
#include "tests/engine/Canvas.h"

using namespace engine;

namespace {

// One counter for each thread, so that allocations on other threads do not disturb the test, and
// the increment needs no lock.
thread_local long allocations = 0;

} // namespace

// Counts, and leaves the work to the operator that it hides, which may be a sanitizer's.
// NOLINTNEXTLINE(misc-new-delete-overloads)
void* operator new(std::size_t size) {
    // Looked up once, at the first allocation. RTLD_NEXT skips this definition and finds the next
    // one of the same mangled name, which stands for operator new with an unsigned long; calling
    // new here instead would recurse.
    static const auto hidden = reinterpret_cast<void* (*)(std::size_t)>(dlsym(RTLD_NEXT, "_Znwm"));
    ++allocations;
    return hidden(size);
}

namespace {

constexpr Color kGrey{128, 128, 128};
// The tests compare the whole log with these lines, newline included, so a changed wording in the
// engine has to be changed here too.
constexpr const char* kNestedPart = "A cached part in a cached layer or part is drawn by its parent\n";
constexpr const char* kCoveredPart =
    "A cached part that something drawn between it and its layer overlaps is drawn by its parent\n";

class Drawing : public Canvas {
protected:
    /// The four quarters as the frames "red.png", "green.png", "blue.png" and "white.png".
    void loadSheet() {
        // The sheet names quarters.png as its texture, so the picture is written next to it before
        // the sheet is loaded.
        quarters();
        writeFile("sheet.plist", sheet(frame("red.png", 0, 0) + frame("green.png", 50, 0) + frame("blue.png", 0, 50) +
                                       frame("white.png", 50, 50)));
        SpriteSheets::load(path("sheet.plist"));
    }

    static std::string sheet(const std::string& frames) {
        return "<plist><dict><key>texture</key><string>quarters.png</string><key>frames</key><dict>" + frames +
               "</dict></dict></plist>";
    }

    // The origin counts from the top left of the picture, so x 50, y 0 is the upper right quarter.
    // The size is fixed at 50 x 50.
    static std::string frame(const std::string& name, int x, int y) {
        const auto entry = [](const std::string& key, int value) {
            return "<key>" + key + "</key><integer>" + std::to_string(value) + "</integer>";
        };
        return "<key>" + name + "</key><dict>" + entry("x", x) + entry("y", y) + entry("width", 50) +
               entry("height", 50) + "</dict>";
    }

    Sprite* addAtOrigin(const std::string& name) {
        auto* sprite = scene->add(Sprite::create(name));
        // Puts the lower left corner on the position, so that the sprite starts at the origin of
        // the scene.
        sprite->setAnchor({0, 0});
        return sprite;
    }

    ClipNode* addClip(Node* parent, Rect stencil) {
        auto* clip = parent->add(make<ClipNode>());
        clip->setStencil(stencil);
        return clip;
    }

    int drawCalls() {
        // The count belongs to the frame drawn here. Asking therefore moves the caches on by one
        // frame, and two calls in a row may differ.
        driver().shot();
        return driver().drawCalls();
    }

    static int pixelsApart(const Image& some, const Image& others) {
        // Pictures of unequal size give -1, which fails a check for 0 just as differing pixels do.
        if (some.pixels.size() != others.pixels.size()) return -1;
        int apart = 0;
        // Compares all four bytes of a pixel, so a difference in alpha alone counts as well.
        for (std::size_t i = 0; i < some.pixels.size(); i += 4) {
            apart += !std::equal(some.pixels.begin() + i, some.pixels.begin() + i + 4, others.pixels.begin() + i);
        }
        return apart;
    }
};

TEST_F(Drawing, LocalZOrdersTheTreeAndGlobalZOverridesIt) {
    auto* parent = scene->add(block(kRed));
    // A negative local Z puts a child behind its own parent.
    auto* below = parent->add(block(kGreen), -1);
    EXPECT_EQ(colorAt({50, 50}), kRed);

    // Forty equal keys are enough for an unstable sort to be likely to show. The blue one is added
    // last and has to end on top.
    for (int i = 0; i < 40; ++i) parent->add(block(i < 39 ? kWhite : kBlue));
    EXPECT_EQ(colorAt({50, 50}), kBlue) << "ties go in order of adding";

    // Everything else has global Z 0, so 1 lifts this child above the parent and the forty others
    // despite its local Z of -1.
    below->setGlobalZ(1);
    EXPECT_EQ(colorAt({50, 50}), kGreen);

    parent->setGlobalZ(2);
    EXPECT_EQ(colorAt({50, 50}), kRed) << "global Z is not inherited";
}

TEST_F(Drawing, OpacityReachesChildrenOnlyWhereItCascadesAndTintNever) {
    auto* parent = scene->add(block(kRed));
    parent->add(block(kWhite, {200, 0, 100, 100}));
    parent->setOpacity(128);
    EXPECT_TRUE(isAbout(colorAt({50, 50}), {128, 0, 0}));
    EXPECT_EQ(colorAt({250, 50}), kWhite);

    // The child turns grey and not dark red: it takes the parent's opacity but not its colour.
    parent->setCascadeOpacity(true);
    EXPECT_TRUE(isAbout(colorAt({250, 50}), kGrey));
}

TEST_F(Drawing, TranslucentPicturesBlendAndAdditiveOnesAdd) {
    scene->add(block(kBlue));
    auto* glass = addAtOrigin(picture(
        "glass.png", 100, 100, [](int, int) { return kRed; }, 64));
    // An alpha of 64 leaves 255 - 64 = 191 of the blue. Added instead of blended, the same red of
    // 64 leaves the blue at 255.
    EXPECT_TRUE(isAbout(colorAt({50, 50}), {64, 0, 191}));

    glass->setBlend(Blend::Additive);
    EXPECT_TRUE(isAbout(colorAt({50, 50}), {64, 0, 255}));

    auto& renderer = Renderer::shared();
    // The fill is no node, so the frame is put together by hand between beginFrame and endFrame.
    // Half green over {64, 0, 255} gives about {32, 128, 128}.
    renderer.beginFrame(Director::shared().window()->viewport());
    renderer.render(*scene);
    renderer.fill({0, 1, 0, 0.5f});
    ASSERT_TRUE(renderer.endFrame());
    // Rows of the picture count from the top, so row 910 of 960 is height 49 in the view.
    EXPECT_TRUE(isAbout(renderer.readFrame().colorAt(50, 910), {32, 128, 128}));
}

TEST_F(Drawing, SpritesStandUprightAndFlipCutAndTile) {
    auto* sprite = addAtOrigin(quarters());
    EXPECT_EQ(litBox(), (Rect{0, 0, 100, 100}));
    // View heights count from the bottom, so y 75 is in the upper half, where red is on the left.
    EXPECT_EQ(colorAt({25, 75}), kRed);
    sprite->setFlippedX(true);
    EXPECT_EQ(colorAt({25, 75}), kGreen);
    sprite->setFlippedY(true);
    EXPECT_EQ(colorAt({25, 75}), kWhite);
    sprite->setFlippedX(false);
    sprite->setFlippedY(false);

    sprite->texture()->setWrap(Wrap::Repeat, Wrap::Clamp);
    // Three times as wide as the texture and starting at its lower half, so blue and white repeat.
    // x 225 falls on texel 25, which is blue, and x 275 on texel 75, which is white.
    sprite->setTextureRect({0, 50, 300, 50});
    EXPECT_EQ(litBox(), (Rect{0, 0, 300, 50}));
    EXPECT_EQ(colorAt({225, 25}), kBlue);
    EXPECT_EQ(colorAt({275, 25}), kWhite);
}

TEST_F(Drawing, ShrunkPicturesStaySmooth) {
    // One column in four is white, so the mean is 255 / 4, about 64. Sampling single texels at
    // this scale would give a pattern of black and white instead.
    const auto stripes = [](int x, int) { return x % 4 == 0 ? kWhite : kBlack; };
    addAtOrigin(picture("stripes.png", 512, 512, stripes))->setScale(0.11f);

    const Image shot = driver().shot();
    // The picture is about 56 pixels wide at this scale. The range stays inside it, so that its
    // edges do not count.
    for (int x = 2; x < 50; ++x) ASSERT_TRUE(isAbout(shot.colorAt(x, 940), {64, 64, 64})) << x;
}

TEST_F(Drawing, APictureShownShrunkFirstIsSharpOnceShownWhole) {
    const auto stripes = [](int x, int) { return x % 2 == 0 ? kWhite : kBlack; };
    const std::string name = picture("fine.png", 64, 64, stripes);
    // Showing it small first matters: the file is first used for a picture of about 13 pixels,
    // which must not limit the sharpness of the later one.
    addAtOrigin(name)->setScale(0.2f);
    EXPECT_TRUE(isAbout(colorAt({5, 5}), kGrey));

    // In the same draw call as the shrunk one.
    addAtOrigin(name)->setPosition({100, 0});
    const Image shot = driver().shot();
    // At scale 1 every texel falls on one pixel. Pixel 100 shows column 0, so even pixels are
    // white, with no tolerance for blurring.
    for (int x = 100; x < 164; ++x) ASSERT_EQ(shot.colorAt(x, 940), x % 2 == 0 ? kWhite : kBlack) << x;
    EXPECT_EQ(driver().drawCalls(), 1);
}

TEST_F(Drawing, AnOutlineLooksAsWholeButLeavesOutItsMiddle) {
    // A translucent frame 4 texels deep with corners of 20, and a dot in the middle that the outline says is not there.
    constexpr int kSide = 128;
    Image framed{kSide, kSide, std::vector<std::uint8_t>(4 * kSide * kSide)};
    for (int y = 0; y < kSide; ++y) {
        for (int x = 0; x < kSide; ++x) {
            // Distance to the nearest side, counted from 0.
            const int fromSide = std::min({x, y, kSide - 1 - x, kSide - 1 - y});
            // The larger of the two distances has to be below 20, so both are. The texel at (10,
            // 15) is in a corner, while (10, 60) is neither there nor in the frame and stays
            // clear.
            const bool inCorner = std::max(std::min(x, kSide - 1 - x), std::min(y, kSide - 1 - y)) < 20;
            const bool dot = std::abs(x - kSide / 2) < 6 && std::abs(y - kSide / 2) < 6;
            const std::uint8_t alpha = fromSide < 4 || inCorner || dot ? 160 : 0;
            // The dot is red and the frame white, both with alpha 160, so each shows against the
            // blue behind.
            const std::uint8_t rest = dot ? 0 : 255;
            std::ranges::copy(std::array<std::uint8_t, 4>{255, rest, rest, alpha}, &framed.pixels[4 * (y * kSide + x)]);
        }
    }
    ASSERT_TRUE(framed.savePng(path("framed.png")));
    scene->add(block(kBlue, {0, 0, 540, 960}));

    struct Case {
        float scale;
        float degrees;
        bool flipped;
    };
    // Covers the plain size, a shrunk and mirrored sprite, and one enlarged and turned, as the
    // outline has to follow each of these.
    for (const auto [scale, degrees, flipped] : {Case{1, 0, false}, Case{0.3f, 0, true}, Case{2.7f, 30, false}}) {
        auto* sprite = scene->add(Sprite::create(path("framed.png")));
        sprite->setPosition({270, 480});
        sprite->setScale(scale);
        sprite->setRotation(degrees);
        sprite->setFlippedX(flipped);
        const Image whole = driver().shot();
        // Set between two shots of the same sprite, so the outline is the only thing that differs.
        sprite->setOutline(4, 20);
        const Image outline = driver().shot();
        sprite->removeFromParent();

        // The centre must show the dot when drawn whole and plain blue with the outline. Otherwise
        // the comparison below could pass without anything having been left out.
        EXPECT_NE(whole.colorAt(270, 480), kBlue) << scale;
        EXPECT_EQ(outline.colorAt(270, 480), kBlue) << scale;
        int changed = 0;
        for (int y = 0; y < whole.height; ++y) {
            for (int x = 0; x < whole.width; ++x) {
                // The corners of the dot are nearly 8.5 texels from its middle, so a circle of 9
                // covers it at any angle. It is scaled with the sprite, and 2 pixels more allow
                // for filtering.
                const bool nearTheDot = distance(Vec2(x, y), Vec2(270, 480)) < 9 * scale + 2;
                // A turned quad is cut into triangles of its own, which may round a step differently.
                changed += !nearTheDot && !isAbout(whole.colorAt(x, y), outline.colorAt(x, y), 1);
            }
        }
        EXPECT_EQ(changed, 0) << "but for the dot, at scale " << scale;
    }
}

TEST_F(Drawing, AThousandSpritesOfOneSheetTakeOneDrawCall) {
    loadSheet();
    for (int i = 0; i < 1000; ++i) {
        auto* sprite = addAtOrigin(i % 2 == 0 ? "blue.png" : "green.png");
        // Keeps the sprites in view. The last, number 999, lands at {19, 99} and is green, which
        // is why its centre is the place looked at below.
        sprite->setPosition({i % 490, i % 900});
        // Only the last sprite is opaque, so the pure green below also proves that it is drawn on
        // top of the others.
        sprite->setOpacity(i == 999 ? kOpaque : 100);
        // These are of another texture, but nobody sees them.
        scene->add(block(kRed))->setOpacity(0);
        // Lies to the right of the view, which is 540 wide. Drawn, it would break the run of
        // sprites from one texture.
        scene->add(block(kRed, {600, 0, 10, 10}));
    }
    EXPECT_EQ(drawCalls(), 1);
    EXPECT_EQ(colorAt({19 + 25, 99 + 25}), kGreen);
}

TEST_F(Drawing, AFrameAtRestAllocatesNothing) {
    loadSheet();
    auto* clip = addClip(scene, {10, 10, 300, 300});
    // Global Z of 0, 1 and 2 in turn gives the renderer something to sort, so the check covers its
    // sorting too.
    for (int i = 0; i < 50; ++i) clip->add(Sprite::create("red.png"))->setGlobalZ(i % 3);
    scene->add(make<Label>(Font::file(kGameFont, 40), "At rest"))->setPosition({200, 200});
    scene->add(make<ParticleSystem>(Emitter::explosion(20)))->setTexture(white());
    auto* layer = scene->add(make<CachedLayer>());
    layer->add(block(kBlue, {0, 400, 100, 100}));
    layer->include(scene->add(make<CachedPart>()));
    wait(0.2);
    // Draws without taking a shot, since the picture that a shot returns would allocate memory of
    // its own.
    const auto frame = [this] {
        driver().frame();
        Director::shared().draw();
    };
    // The software renderer compiles what a draw call needs over the first frames that make it.
    for (int i = 0; i < 5; ++i) frame();

    // Read after the warm-up frames, in which buffers may still grow. The five frames that follow
    // must not add a single allocation on this thread.
    const long before = allocations;
    for (int i = 0; i < 5; ++i) frame();
    EXPECT_EQ(allocations, before);
    EXPECT_GT(before, 0) << "the counter is not in use";
}

TEST_F(Drawing, OnlyAFrameThatShowsSomethingNewIsDrawn) {
    // Draw returns whether it drew a frame, so it is both the action and the result here.
    const auto drawn = [] { return Director::shared().draw(); };
    auto* sprite = addAtOrigin(quarters());
    auto* target = scene->add(make<RenderTarget>(50, 50, RenderTarget::Mapping::PixelForPixel));
    target->setPosition({200, 0});
    auto* canvas = make<Texture>(1, 1);
    auto* shown = scene->add(Sprite::create(canvas));
    shown->place({0, 0}, {300, 0});
    shown->setScale(50);
    auto* state = make<ShaderState>(&Shader::standard());
    sprite->setShader(state);
    // The first call takes in everything added above, and the second shows that the scene is at
    // rest before the changes begin.
    EXPECT_TRUE(drawn());
    EXPECT_FALSE(drawn());

    const struct {
        const char* change;
        std::function<void()> make;
    } changes[] = {
        {"a move",
         [&] {
             sprite->setPosition({1, 0});
         }},
        {"a tint", [&] { sprite->setColor(kRed); }},
        {"a drawing into a target", [&] { target->render(*block(kGreen)); }},
        {"a cleared target", [&] { target->clear({}); }},
        {"pixels written into a texture",
         [&] {
             canvas->write(0, 0, 1, 1, std::array<std::uint8_t, 4>{255, 0, 0, 255});
         }},
        {"a filter", [&] { sprite->texture()->setFilter(Filter::Nearest); }},
        {"a uniform", [&] { state->set("gain", 1.0f); }},
        {"a picture lost", [] { Director::redraw(); }},
    };
    // Each change has to cause exactly one drawn frame: the first draw after it takes it up and
    // the second finds nothing new.
    for (const auto& [change, make] : changes) {
        make();
        EXPECT_TRUE(drawn()) << change;
        EXPECT_FALSE(drawn()) << change;
    }
    // The canvas is a single texel scaled to 50 x 50 from x 300, so the red written into it fills
    // the place looked at.
    EXPECT_EQ(colorAt({325, 25}), kRed) << "the canvas";
}

TEST_F(Drawing, ACachedLayerShowsAsOnePictureWhatKeepsStillAndAChangeAtOnce) {
    // Its own children, on two textures, and a part whose place in the tree is elsewhere.
    auto* layer = scene->add(make<CachedLayer>());
    layer->add(Sprite::create(quarters()))->setAnchor({0, 0});
    auto* red = layer->add(block(kRed, {100, 0, 100, 100}));
    auto* holder = scene->add(make<Node>());
    holder->setPosition({200, 0});
    holder->setCascadeOpacity(true);
    auto* part = holder->add(make<CachedPart>());
    part->setCascadeOpacity(true);
    part->add(block(kBlue));
    layer->include(part);
    // Over the layer, on the texture of its first child.
    scene->add(Sprite::create(quarters()))->place({0, 0}, {150, 50});

    // The layer's first child needs one call, its red block and the blue part share a second on
    // the white texture, and the sprite over the layer needs a third.
    EXPECT_EQ(drawCalls(), 3) << "drawn directly at first";
    EXPECT_EQ(drawCalls(), 2) << "the layer is one picture once it has kept still";
    // Only the red block and the part change colour, so those two are passed in. The three other
    // places have to look the same after every change.
    const auto expectShows = [&](Color atRed, Color atBlue, const char* change) {
        EXPECT_EQ(colorAt({25, 75}), kRed) << change;
        EXPECT_EQ(colorAt({75, 25}), kWhite) << change;
        EXPECT_TRUE(isAbout(colorAt({125, 25}), atRed)) << change;
        EXPECT_TRUE(isAbout(colorAt({225, 25}), atBlue)) << change;
        EXPECT_EQ(colorAt({175, 75}), kBlue) << "over the layer; " << change;
    };
    expectShows(kRed, kBlue, "at rest");
    EXPECT_FALSE(Director::shared().draw()) << "a frame that shows its picture again is not drawn";

    // The changes build on one another, so their order matters. The grey tint stays through all
    // later rows, and the opacity of 128 still holds when the parent is shown again.
    const struct {
        const char* change;
        std::function<void()> make;
        Color atRed;
        Color atBlue;
    } changes[] = {
        {"a child's tint", [&] { red->setColor(kGrey); }, kGrey, kBlue},
        {"the part's parent moved",
         [&] {
             holder->setPosition({300, 0});
         },
         kGrey, kBlack},
        {"and back",
         [&] {
             holder->setPosition({200, 0});
         },
         kGrey, kBlue},
        {"the part's parent faded", [&] { holder->setOpacity(128); }, kGrey, Color{0, 0, 128}},
        {"the part's parent hidden", [&] { holder->setVisible(false); }, kGrey, kBlack},
        {"the part's parent shown", [&] { holder->setVisible(true); }, kGrey, Color{0, 0, 128}},
    };
    for (const auto& [change, make, atRed, atBlue] : changes) {
        make();
        // This draw is the frame with the change in it, and the colour is checked before the layer
        // has had time to become a picture again.
        EXPECT_TRUE(Director::shared().draw()) << change;
        EXPECT_TRUE(isAbout(colorAt({225, 25}), atBlue)) << change << ": at once";
        expectShows(atRed, atBlue, change);
        // The shots taken by the colour checks were still frames, so the layer is a picture again
        // by now.
        EXPECT_EQ(drawCalls(), 2) << change;
    }
    red->setColor(kGreen);
    EXPECT_EQ(drawCalls(), 2) << "a change after a still frame goes into the picture";
    red->setColor(kGrey);
    EXPECT_EQ(drawCalls(), 3) << "one on the next frame as well is drawn directly";
    EXPECT_EQ(drawCalls(), 2) << "until they keep still";

    layer->exclude(part);
    // Excluding the part must not change what is seen: it keeps the faded blue that it had from
    // its parent.
    expectShows(kGrey, Color{0, 0, 128}, "the part drawn by its parent");
    part->removeFromParent();
    // This part has no parent, so there is no place at which to draw it. Including it must neither
    // fail nor show anything.
    layer->include(make<CachedPart>());
    EXPECT_EQ(colorAt({225, 25}), kBlack) << "a part that is not on stage";
}

TEST_F(Drawing, ACachedLayerShowsAChangeOfStackingAsItsNodesDrawnDirectly) {
    // Two overlapping quads of one texture, whose corners are submitted in the same order whichever lies on top.
    const struct {
        const char* change;
        std::function<void(Node* layer, Node* lower, Node* upper)> apply;
    } changes[] = {
        {"the lower one raised by global Z", [](Node*, Node* lower, Node*) { lower->setGlobalZ(1); }},
        {"the upper one lowered by local Z", [](Node*, Node*, Node* upper) { upper->setLocalZ(-1); }},
        {"a child added over them",
         [this](Node* layer, Node*, Node*) {
             layer->add(block(kBlue, {25, 25, 50, 50}));
         }},
        {"the upper one removed", [](Node*, Node*, Node* upper) { upper->removeFromParent(); }},
    };
    for (const auto& [change, apply] : changes) {
        // Each case starts with a new scene, since its change would otherwise remain for the next.
        scene = show();
        auto* layer = scene->add(make<CachedLayer>());
        auto* lower = layer->add(block(kRed));
        auto* upper = layer->add(block(kGreen, {50, 50, 100, 100}));
        // Both blocks use the white texture, so there is one call before and after caching. The
        // count cannot tell the two apart here, and the pixels have to.
        EXPECT_EQ(drawCalls(), 1) << change;
        EXPECT_EQ(drawCalls(), 1) << change << ": as a picture";
        apply(layer, lower, upper);
        // The first shot holds the change itself and the second the frame after it, so both the
        // direct drawing and the new picture are compared.
        driver().shot();
        EXPECT_EQ(pixelsApartFromTheSceneDrawnDirectly(), 0) << change;
        driver().shot();
        EXPECT_EQ(pixelsApartFromTheSceneDrawnDirectly(), 0) << change << ": as a picture again";
    }
}

TEST_F(Drawing, ACachedPartLooksAsItsParentDrawsIt) {
    // A layer under its part, which its parent draws where the layer is not drawn, and inside the clips around it.
    Ref<Node> offStage;
    const struct {
        const char* place;
        std::function<Node*(Node* layer, Node* holder)> build;
    } places[] = {
        {"in a clip",
         [this](Node*, Node* holder) {
             auto* clip = addClip(holder, {0, 0, 150, 150});
             return clip->add(make<CachedPart>());
         }},
        {"with its layer hidden",
         [](Node* layer, Node* holder) {
             layer->setVisible(false);
             return holder->add(make<CachedPart>());
         }},
        {"with its layer off stage",
         [&offStage](Node* layer, Node* holder) {
             // The reference keeps the layer alive once it has left its parent, as the loop goes
             // on to use it.
             offStage = layer;
             layer->removeFromParent();
             return holder->add(make<CachedPart>());
         }},
        {"in another layer, over what that draws",
         [this](Node*, Node* holder) {
             auto* other = holder->add(make<CachedLayer>());
             other->add(block(kRed, {50, 50, 100, 100}));
             return other->add(make<CachedPart>());
         }},
    };
    LogCapture log;
    for (const auto& [place, build] : places) {
        scene = show();
        auto* layer = scene->add(make<CachedLayer>());
        layer->add(Sprite::create(quarters()))->setAnchor({0, 0});
        auto* holder = scene->add(make<Node>());
        holder->setPosition({100, 100});
        // The cast holds because each builder returns the CachedPart that it made. A new case has
        // to do the same.
        auto* part = static_cast<CachedPart*>(build(layer, holder));
        part->add(block(kGrey, {0, 0, 300, 300}));
        layer->include(part);
        // Two shots, as a layer is drawn directly at first and may show its picture from the
        // second frame on.
        driver().shot();
        const Image held = driver().shot();
        // From here the layer has no say over the part, so this shot is the parent's own drawing,
        // against which the other is measured.
        layer->exclude(part);
        const Image direct = driver().shot();
        EXPECT_EQ(pixelsApart(held, direct), 0) << place;
    }
    // One line for the four places: only a part inside another layer is reported, while clips and
    // layers that are not drawn pass in silence.
    EXPECT_EQ(log.text(), kNestedPart);
}

TEST_F(Drawing, ATargetsPictureOfASubtreeHoldsTheCachedPartsInIt) {
    auto* layer = scene->add(make<CachedLayer>());
    layer->add(block(kRed));
    auto* holder = scene->add(make<Node>());
    auto* part = holder->add(make<CachedPart>());
    part->add(block(kGreen, {50, 50, 100, 100}));
    layer->include(part);
    // The layer is given a frame with the part included before the target draws the part's subtree
    // by itself.
    driver().shot();
    const auto drawnInto = [&] {
        // The target has the size of the view, so positions match one to one, but for its rows,
        // which count from the top: height 100 is row 959 - 100.
        const Ref<RenderTarget> target = make<RenderTarget>(540, 960, RenderTarget::Mapping::WholeView);
        target->render(*holder);
        return target->readPixels();
    };
    const Image held = drawnInto();
    // The layer is not in the subtree drawn here, so the part has to appear even though the layer
    // draws it on the screen.
    EXPECT_EQ(held.colorAt(100, 959 - 100), kGreen);
    layer->exclude(part);
    EXPECT_EQ(pixelsApart(held, drawnInto()), 0);
}

TEST_F(Drawing, ACachedPartThatSomethingDrawnBetweenItAndItsLayerOverlapsIsDrawnByItsParent) {
    // The part is a picture of its own, so that a draw call tells whether the layer holds it.
    const struct {
        // The part covers 100 to 200 both ways. A sibling at 150 overlaps it, so layer, sibling
        // and part take a call each, while one at 300 does not, and the part goes into the layer's
        // call.
        const char* place;
        bool partFirst;
        Rect sibling;
        int drawCalls;
    } places[] = {
        {"a sibling over it, drawn after the layer", false, {150, 150, 100, 100}, 3},
        {"a sibling under it, drawn before the layer", true, {150, 150, 100, 100}, 3},
        {"a sibling beside it, drawn after the layer", false, {300, 300, 100, 100}, 2},
        {"a sibling beside it, drawn before the layer", true, {300, 300, 100, 100}, 2},
    };
    LogCapture log;
    for (const auto& [place, partFirst, sibling, calls] : places) {
        scene = show();
        auto* holder = make<Node>();
        holder->setPosition({100, 100});
        auto* part = holder->add(make<CachedPart>());
        part->add(Sprite::create(quarters()))->setAnchor({0, 0});
        auto* layer = make<CachedLayer>();
        layer->add(block(kBlue));
        // The order of adding is the order of drawing, so the sibling is between the part and its
        // layer in both directions.
        for (Node* node : partFirst ? std::vector<Node*>{holder, block(kGrey, sibling), layer}
                                    : std::vector<Node*>{layer, block(kGrey, sibling), holder})
            scene->add(node);
        layer->include(part);
        // Covers the first frame, the one in which the layer may become a picture, and one that
        // shows the picture again.
        for (int frame = 0; frame < 3; ++frame) {
            driver().shot();
            EXPECT_EQ(pixelsApartFromTheSceneDrawnDirectly(), 0) << place << ", frame " << frame;
        }
        EXPECT_EQ(drawCalls(), calls) << place;
    }
    // Two of the four places overlap, and each is reported once although several frames are drawn.
    EXPECT_EQ(log.text(), std::string(kCoveredPart) + kCoveredPart);
}

TEST_F(Drawing, CachedPartsIncludedInAnotherOrderThanTheyAreDrawnLookAsTheirParentsDrawThem) {
    const struct {
        const char* places;
        std::function<std::vector<Node*>(Node* layer, Node* lower, Node* upper)> order;
    } orders[] = {
        {"both after the layer",
         [](Node* layer, Node* lower, Node* upper) {
             return std::vector{layer, lower, upper};
         }},
        {"both before it",
         [](Node* layer, Node* lower, Node* upper) {
             return std::vector{lower, upper, layer};
         }},
        {"on either side",
         [](Node* layer, Node* lower, Node* upper) {
             return std::vector{lower, layer, upper};
         }},
    };
    for (const auto& [places, order] : orders) {
        scene = show();
        auto* layer = make<CachedLayer>();
        layer->add(block(kBlue, {300, 300, 100, 100}));
        // Each on a texture of its own, so that a draw call tells what the layer holds.
        auto* lower = make<CachedPart>();
        // Sprites are centred on their position, so this one covers 100 to 200 and the upper one
        // 150 to 250. Where they overlap, the order in which they are drawn can be seen.
        lower->add(Sprite::create(picture("grey.png", 100, 100, [](int, int) { return kGrey; })))
            ->setPosition({150, 150});
        auto* upper = make<CachedPart>();
        upper->add(Sprite::create(quarters()))->setPosition({200, 200});
        for (Node* node : order(layer, lower, upper)) scene->add(node);
        // The upper part is included first, against the order of drawing. A layer that went by the
        // order of inclusion would put the lower one on top.
        layer->include(upper);
        layer->include(lower);
        for (int frame = 0; frame < 3; ++frame) {
            driver().shot();
            EXPECT_EQ(pixelsApartFromTheSceneDrawnDirectly(), 0) << places << ", frame " << frame;
        }
        EXPECT_EQ(drawCalls(), 2) << places << ": one of them held, and the other drawn by its parent";
    }
}

TEST_F(Drawing, ACachedPartIsDrawnByItsParentWhileSomethingDrawnBetweenItAndItsLayerOverlapsIt) {
    auto* layer = scene->add(make<CachedLayer>());
    layer->add(block(kBlue));
    auto* sibling = scene->add(block(kGrey, {300, 300, 100, 100}));
    auto* holder = scene->add(make<Node>());
    holder->setPosition({100, 100});
    auto* part = holder->add(make<CachedPart>());
    part->add(Sprite::create(quarters()))->setAnchor({0, 0});
    layer->include(part);
    driver().shot();
    // The second frame with nothing moved: one call for the layer with the part in it and one for
    // the sibling.
    EXPECT_EQ(drawCalls(), 2) << "held";

    // The draw calls tell whether the layer holds the part.
    const struct {
        // The part covers 100 to 200, so the sibling overlaps it at 150 and is clear of it at 300.
        Vec2 place;
        const char* where;
        int drawCalls;
    } moves[] = {
        {{150, 150}, "over the part", 3},
        {{300, 300}, "beside it again", 2},
    };
    LogCapture log;
    // The second round shows that the part can leave the layer and come back more than once.
    for (int round = 0; round < 2; ++round) {
        for (const auto& [place, where, calls] : moves) {
            sibling->setPosition(place);
            // This frame already has the sibling in its new place, so the layer must not show the
            // part out of order even once.
            driver().shot();
            EXPECT_EQ(pixelsApartFromTheSceneDrawnDirectly(), 0) << where << ": in the frame in which it comes there";
            driver().shot();
            EXPECT_EQ(pixelsApartFromTheSceneDrawnDirectly(), 0) << where << ": in the next";
            EXPECT_EQ(drawCalls(), calls) << where;
        }
    }
    // The part is covered in both rounds but reported only the first time.
    EXPECT_EQ(log.text(), kCoveredPart);
}

TEST_F(Drawing, WhatACachedPartHoldsOfOtherCachesLooksAsItsParentsDrawIt) {
    // A part held by its layer, with another cache drawn inside it, under what the part draws after that.
    const struct {
        const char* inside;
        std::function<void(CachedLayer* layer, CachedPart* outer, Node* inner)> build;
    } cases[] = {
        {"a part of the same layer, included after it",
         [](CachedLayer* layer, CachedPart*, Node* inner) { layer->include(inner->add(make<CachedPart>())); }},
        {"a part of the same layer, included before it",
         [](CachedLayer* layer, CachedPart* outer, Node* inner) {
             // Takes the outer part out and includes it again at the end, so that the inner one
             // comes before it in the layer's order.
             layer->exclude(outer);
             layer->include(inner->add(make<CachedPart>()));
             layer->include(outer);
         }},
        {"a part of another layer",
         [this](CachedLayer*, CachedPart*, Node* inner) {
             auto* other = scene->add(make<CachedLayer>());
             other->add(block(kRed, {400, 800, 100, 100}));
             other->include(inner->add(make<CachedPart>()));
         }},
        {"another layer, with a part elsewhere",
         [this](CachedLayer*, CachedPart*, Node* inner) {
             auto* other = inner->add(make<CachedLayer>());
             auto* part = scene->add(make<CachedPart>());
             part->add(block(kGreen, {400, 600, 100, 100}));
             other->include(part);
         }},
    };
    LogCapture log;
    for (const auto& [inside, build] : cases) {
        scene = show();
        auto* layer = scene->add(make<CachedLayer>());
        layer->add(block(kBlue));
        auto* holder = scene->add(make<Node>());
        holder->setPosition({100, 100});
        auto* outer = holder->add(make<CachedPart>());
        layer->include(outer);
        outer->add(block(kGrey, {0, 0, 200, 200}));
        // An empty node between the grey block and the sprite, so whatever a case puts into it has
        // to be drawn between those two.
        auto* inner = outer->add(make<Node>());
        outer->add(Sprite::create(quarters()))->place({0, 0}, {50, 50});
        build(layer, outer, inner);
        // Each case leaves its cache as the last child of inner, and the red block goes into that
        // cache. It covers 25 to 125 and the sprite over it 50 to 150, so a wrong order would
        // show.
        inner->children().back()->add(block(kRed, {25, 25, 100, 100}));
        for (int frame = 0; frame < 3; ++frame) {
            driver().shot();
            EXPECT_EQ(pixelsApartFromTheSceneDrawnDirectly(), 0) << inside << ", frame " << frame;
        }
    }
    // One line for each of the four cases, however many frames are drawn.
    EXPECT_EQ(log.text(), std::string(kNestedPart) + kNestedPart + kNestedPart + kNestedPart);
}

TEST_F(Drawing, CachedPartsThatWouldCoverEachOtherInTurnLookAsTheirParentsDrawThem) {
    // Each part would be covered just while the other is drawn in its own place, between it and its layer: the one
    // before its layer by the other's quads after it, the one after its layer by the other's quads before it.
    auto* lastLayer = make<CachedLayer>();
    lastLayer->add(block(kBlue, {400, 600, 100, 100}));
    auto* firstLayer = scene->add(make<CachedLayer>());
    firstLayer->add(block(kRed, {400, 800, 100, 100}));
    // It starts over the second part, so that only the first is held.
    auto* over = scene->add(block(kGrey, {200, 200, 100, 100}));
    auto* firstHolder = scene->add(make<Node>());
    auto* first = firstHolder->add(make<CachedPart>());
    first->add(Sprite::create(quarters()))->setAnchor({0, 0});
    auto* second = scene->add(make<Node>())->add(make<CachedPart>());
    second->add(block(kGreen, {200, 200, 100, 100}));
    // Added last, so this layer draws after the first part that it is to hold, while firstLayer
    // draws before the second. The two parts are thus moved in opposite directions.
    scene->add(lastLayer);
    lastLayer->include(first);
    firstLayer->include(second);
    LogCapture log;
    const auto expectAsDrawnDirectly = [this](const char* when) {
        for (int frame = 0; frame < 3; ++frame) {
            driver().shot();
            EXPECT_EQ(pixelsApartFromTheSceneDrawnDirectly(), 0) << when << ", frame " << frame;
        }
    };
    expectAsDrawnDirectly("one part covered");

    // Takes away what covered the second part and moves the first to 150 to 250, over the second
    // at 200 to 300. From now on each part depends on where the other is drawn.
    over->setVisible(false);
    firstHolder->setPosition({150, 150});
    expectAsDrawnDirectly("the parts over each other");
    // One report for each covered part, then the line for giving up on the checks. Its number
    // comes from the renderer's limit, so the test follows when that limit changes.
    EXPECT_EQ(log.text(), std::string(kCoveredPart) + kCoveredPart + "A frame that its checks had gathered " +
                              std::to_string(Renderer::kMostGatherings - 1) +
                              " times is gathered once more without what they judge\n");
}

TEST_F(Drawing, ANodeDrawnIntoATargetWhileAFrameIsGatheredLeavesTheFrameAsItWas) {
    // As a node might that keeps a picture of another.
    class Painter : public Node {
    public:
        Painter(RenderTarget* target, Node* subject) : _target(target), _subject(subject) {}

    protected:
        // Draws into another target in the middle of the frame, so the renderer has to set aside
        // the quads, clip and target of the frame and take them up again.
        void draw(Renderer& /*renderer*/, const DrawState& /*state*/) override { _target->render(*_subject); }

    private:
        RenderTarget* _target;
        // The subject has no parent, so the reference here is what keeps it alive. The target is a
        // plain pointer, as the scene holds it.
        Ref<Node> _subject;
    };
    scene->add(block(kRed));
    auto* clip = addClip(scene, {20, 0, 280, 300});
    auto* target = scene->add(make<RenderTarget>(100, 100, RenderTarget::Mapping::PixelForPixel));
    target->setPosition({400, 0});
    clip->add(make<Painter>(target, block(kBlue, {0, 0, 50, 50})));
    // Reaches from 200 to 500, but the clip ends at 300, so the place at 350 stays black only if
    // the clip is still in force after the painter.
    clip->add(block(kGreen, {200, 0, 300, 100}));

    EXPECT_EQ(colorAt({50, 50}), kRed) << "drawn before it";
    EXPECT_EQ(colorAt({250, 50}), kGreen) << "drawn after it";
    EXPECT_EQ(colorAt({350, 50}), kBlack) << "still in the clip";
    const Image painted = target->readPixels();
    EXPECT_EQ(painted.colorAt(25, 99 - 25), kBlue);
    // Column 10 is left of the clip's edge at 20 and would be missing if the frame's clip applied
    // inside the target.
    EXPECT_EQ(painted.colorAt(10, 99 - 25), kBlue) << "not cut by the frame's clip";
    EXPECT_EQ(alphaAt(painted, 75, 99 - 25), 0) << "nothing of the frame";
    EXPECT_EQ(colorAt({425, 25}), kBlue) << "the target shown";
}
TEST_F(Drawing, APictureThatOnlyASceneThatWentShowedIsLetGo) {
    const auto paint = [this](const char* name, Color color) {
        return picture(name, 10, 10, [color](int, int) { return color; });
    };
    const std::string gone = paint("gone.png", kRed);
    const std::string kept = paint("kept.png", kRed);
    auto* first = make<Scene>();
    first->add(Sprite::create(gone))->setAnchor({0, 0});
    show(first);
    // Drawn whole, a picture has read all of its file.
    EXPECT_EQ(colorAt({5, 5}), kRed);
    auto* next = make<Scene>();
    next->add(Sprite::create(kept))->setAnchor({0, 0});
    // The first scene goes here. Nothing shows gone.png any more, while kept.png is in use in the
    // scene that replaces it.
    show(next);
    EXPECT_EQ(colorAt({5, 5}), kRed);

    // Both files turn green on disk, so the colour tells whether a picture was read again or is
    // still the one in memory.
    paint("gone.png", kGreen);
    paint("kept.png", kGreen);
    auto* last = make<Scene>();
    last->add(Sprite::create(gone))->setAnchor({0, 0});
    last->add(Sprite::create(kept))->place({0, 0}, {20, 0});
    show(last);
    EXPECT_EQ(colorAt({5, 5}), kGreen) << "read again";
    EXPECT_EQ(colorAt({25, 5}), kRed) << "still in use when the scene before it went";
}

TEST_F(Drawing, ClipsCutTheirChildrenAndNest) {
    auto* outer = scene->add(make<ClipNode>());
    outer->setPosition({100, 100});
    auto* content = outer->add(Sprite::create(quarters()));
    content->setScale(4);
    EXPECT_EQ(litBox(), Rect{}) << "there is no stencil yet";

    // The stencil is in the clip's own coordinates, so with the clip at {100, 100} it starts at
    // {80, 70}.
    outer->setStencil({-20, -30, 70, 90});
    EXPECT_EQ(litBox(), (Rect{80, 70, 70, 90}));
    // The enlarged picture has its middle at {100, 100}, so 4 to the left and above is red, and 4
    // to the right and below is white.
    EXPECT_EQ(colorAt({96, 104}), kRed) << "the picture is cut, not squeezed";
    EXPECT_EQ(colorAt({104, 96}), kWhite);

    content->removeFromParent();
    // The inner clip starts at {130, 140}, and the outer one ends at {150, 160}. Only the 20 x 20
    // that they share may be lit.
    addClip(outer, {30, 40, 500, 500})->add(block(kRed, {-100, -100, 900, 900}));
    EXPECT_EQ(litBox(), (Rect{130, 140, 20, 20}));
}

TEST_F(Drawing, ClipsTurnAndMirror) {
    auto* clip = addClip(scene, {-50, -50, 100, 100});
    clip->setPosition({200, 200});
    clip->setRotation(45);
    clip->setScaleX(-1);
    clip->add(block(kRed, {-200, -200, 400, 400}));
    // Turned by 45 degrees, the square reaches about 70 along the axes, so 60 to the right is
    // inside. The place 45 to the right and above would be inside the square unturned, but is now
    // beyond its edge.
    EXPECT_EQ(colorAt({260, 200}), kRed);
    EXPECT_EQ(colorAt({245, 245}), kBlack);
}

TEST_F(Drawing, AClipIsSortedAsAGroup) {
    auto* clip = addClip(scene, {0, 0, 100, 100});
    // The 9 counts only among the clip's own children: it puts red over green, but not over the
    // blue block outside.
    clip->add(block(kRed))->setGlobalZ(9);
    clip->add(block(kGreen));
    scene->add(block(kBlue, {50, 0, 100, 100}));
    EXPECT_EQ(colorAt({25, 50}), kRed);
    EXPECT_EQ(colorAt({75, 50}), kBlue);
    EXPECT_EQ(colorAt({125, 50}), kBlue);

    // Raising the clip itself lifts the whole group, red on top, over the blue block.
    clip->setGlobalZ(1);
    EXPECT_EQ(colorAt({75, 50}), kRed);
}

TEST_F(Drawing, ATargetShrinksTheViewAndShowsItUpright) {
    auto* holder = scene->add(make<Node>());
    holder->setPosition({0, 480});
    auto* upperHalf = holder->add(block(kRed, {0, 0, 270, 480}));
    auto* target = scene->add(make<RenderTarget>(54, 96, RenderTarget::Mapping::WholeView));
    target->render(*upperHalf);
    // The block leaves the scene after it was drawn, so whatever is lit from here on is the
    // target's picture.
    holder->removeFromParent();

    // The view of 540 x 960 shrinks to a tenth, so a block of 270 x 480 in the upper left becomes
    // 27 x 48, starting at height 48.
    EXPECT_EQ(litBox(), (Rect{0, 48, 27, 48}));
    // Rows of the picture count from the top, so row 10 is in the red half and row 80 in the empty
    // one.
    EXPECT_EQ(target->readPixels().colorAt(10, 10), kRed);
    EXPECT_EQ(alphaAt(target->readPixels(), 10, 80), 0);
}

TEST_F(Drawing, ATargetSavesWhatItHeldWhenAsked) {
    const Ref<RenderTarget> target = make<RenderTarget>(800, 400, RenderTarget::Mapping::PixelForPixel);
    auto* glass = block({200, 100, 0}, {700, 300, 100, 100});
    glass->setOpacity(128);
    target->render(*glass);

    std::vector<bool> results;
    const auto note = [&](bool saved) { results.push_back(saved); };
    target->savePng(path("share.png"), note);
    target->savePng(path("no/such/folder.png"), note);
    // Cleared before the files are written, so share.png shows whether the contents were taken at
    // the time of asking.
    target->clear({0, 0, 1, 1});
    EXPECT_TRUE(results.empty());
    // The callbacks arrive with a frame, in the order of the requests. The folder that does not
    // exist gives false and no picture.
    driver().frame();
    EXPECT_EQ(results, (std::vector{true, false}));

    const Image saved = Image::load(path("share.png")).value_or(Image{});
    ASSERT_EQ(saved.width, 800);
    // The block starts at height 300 of 400, so row 99 is its lowest. The colour comes back in
    // full beside an alpha of 128, not darkened by it.
    EXPECT_TRUE(isAbout(saved.colorAt(700, 99), {200, 100, 0}));
    EXPECT_EQ(alphaAt(saved, 700, 99), 128);
    // One pixel to the left and one row below are empty, so the picture is neither shifted nor
    // upside down.
    EXPECT_EQ(alphaAt(saved, 699, 99), 0);
    EXPECT_EQ(alphaAt(saved, 700, 100), 0);
    // The clear did take effect on the target, although the saved file does not show it.
    EXPECT_EQ(target->readPixels().colorAt(0, 0), kBlue);
}

TEST_F(Drawing, EachNodeHasItsOwnUniforms) {
    writeFile("mix.fsh", R"(
        precision highp float;
        varying vec2 v_texCoord;
        varying vec4 v_color;
        uniform sampler2D u_texture, map;
        uniform float gain;
        uniform vec2 spot;
        uniform vec3 glow;
        uniform vec4 veil;
        void main() {
            gl_FragColor = (texture2D(map, spot) * gain + vec4(glow, 0) + veil) * texture2D(u_texture, v_texCoord);
        })");
    const auto addShaded = [&](float x, Vec2 spot, float gain) {
        auto* state = make<ShaderState>(Shader::load(path("mix.fsh")));
        state->set("map", Texture::load(quarters()));
        state->set("spot", spot);
        state->set("gain", gain);
        state->set("glow", glm::vec3{0, 0, 0.2f});
        state->set("veil", ColorF{0, 0, 0.2f, 0});
        // The shader has no uniform of this name, and setting it must not disturb the others.
        state->set("unknown", 1.0f);
        scene->add(block(kWhite, {x, 0, 100, 100}))->setShader(state);
        return state;
    };
    addShaded(0, {0.25f, 0.25f}, 1);
    // Overwrites the gain given at first, for this node only, although both nodes use the same
    // shader file.
    addShaded(100, {0.75f, 0.25f}, 1)->set("gain", 0.5f);
    scene->add(block(kGreen, {200, 0, 100, 100}));

    // Glow and veil each add 0.2 of blue, and 0.4 * 255 is 102. The map gives red at the first
    // spot and, at half gain, a green of 128 at the second.
    EXPECT_TRUE(isAbout(colorAt({50, 50}), {255, 0, 102}));
    EXPECT_TRUE(isAbout(colorAt({150, 50}), {0, 128, 102}));
    // A block without a state of its own, drawn after the shaded ones, must not inherit their
    // shader.
    EXPECT_EQ(colorAt({250, 50}), kGreen);
}

TEST_F(Drawing, DamagedAndMissingFilesAreNamedOnceAndDrawn) {
    using Use = std::function<void(const std::string&)>;
    const Use asPicture = [&](const std::string& file) { addAtOrigin(file); };
    const Use asSheet = [](const std::string& file) { SpriteSheets::load(file); };
    const Use asFont = [&](const std::string& file) { scene->add(make<Label>(Font::file(file, 20), "a")); };
    const Use asBitmapFont = [&](const std::string& file) { scene->add(make<Label>(Font::bitmap(file), "a")); };
    const Use asShader = [&](const std::string& file) {
        auto* state = make<ShaderState>(Shader::load(file));
        state->set("time", 1.0f);
        scene->add(block(kGreen))->setShader(state);
    };

    // Written before the table, which cuts its bytes for one case and names it as the page of a
    // font in another.
    quarters();
    picture("long.png", 20000, 1, [](int, int) { return kRed; });
    const struct {
        std::string name;
        std::optional<std::string> bytes;
        Use use;
    } cases[] = {
        {"absent.png", std::nullopt, asPicture},
        {"empty.png", "", asPicture},
        {"cut.png", readFile("quarters.png").substr(0, 80), asPicture},
        {"huge.png", readFile("long.png"), asPicture},
        {"absent.plist", std::nullopt, asSheet},
        {"cut.plist", sheet(frame("lost.png", 0, 0)).substr(0, 120), asSheet},
        {"gap.plist", sheet(frame("lost.png", 0, 0) + "<key>last.png</key>"), asSheet},
        {"absent.ttf", std::nullopt, asFont},
        {"noise.ttf", "not a font at all", asFont},
        {"empty.fnt", "", asBitmapFont},
        {"cut.fnt", "common lineHeight=9 base=7\npage file=\"quarters.png\"\nchar id=97 x=0 y=", asBitmapFont},
        {"absent.fsh", std::nullopt, asShader},
        {"wrong.fsh", "void main() { one; two; }", asShader},
    };
    for (const auto& [name, bytes, use] : cases) {
        // No bytes means that the file is left absent, whereas an empty string writes an empty
        // file.
        if (bytes) writeFile(name, *bytes);
        LogCapture log;
        use(path(name));
        // The log is read only after a frame, so that a fault reported in loading or in drawing
        // counts alike.
        driver().shot();
        const std::string& lines = log.text();
        EXPECT_NE(lines.find(name), std::string::npos) << name;
        // First and last occurrence are the same, so the name stands in the log exactly once.
        EXPECT_EQ(lines.find(name), lines.rfind(name)) << lines;
    }
    EXPECT_EQ(SpriteSheets::find("lost.png"), nullptr);
    // Enlarged so that anything drawn for the missing frame would cover the green block at the
    // place looked at.
    addAtOrigin("lost.png")->setScale(100);
    EXPECT_EQ(colorAt({50, 50}), kGreen) << "a sprite without its shader is drawn plainly, a missing frame not at all";
}

// Adds particle systems whose motion, size and colour are fixed, so that a test can work out the
// picture in advance.
class Particles : public Canvas {
protected:
    /// Red squares of 20 that stand still for a second.
    static Emitter still(int count) {
        Emitter emitter = Emitter::explosion(count);
        emitter.speed = emitter.startSpin = emitter.endSpin = {};
        emitter.life = {1, 0};
        emitter.startSize = emitter.endSize = {20, 0};
        emitter.startColor = emitter.endColor = {ColorF::from(kRed), {}};
        return emitter;
    }

    ParticleSystem* add(const Emitter& emitter) {
        auto* system = scene->add(make<ParticleSystem>(emitter));
        system->setTexture(white());
        system->setPosition({200, 500});
        return system;
    }
};

TEST_F(Particles, ABurstEmitsExactlyItsCountAndThenLeaves) {
    for (const int count : {0, 1, 2, 3, 7, 20, 200}) {
        Emitter emitter = still(count);
        emitter.removeWhenFinished = true;
        // The burst removes itself from the scene when it has finished, and the reference keeps it
        // alive for the checks after that.
        const Ref<ParticleSystem> burst = add(emitter);
        wait(0.15);
        // After 0.15 s all particles are out and none has yet lived its second, so the count is
        // exact.
        EXPECT_EQ(burst->particleCount(), count);
        // A burst of none has nothing to wait for and is over at once.
        EXPECT_EQ(burst->isRunning(), count > 0);
        wait(1);
        EXPECT_FALSE(burst->isRunning());
    }
}

TEST_F(Particles, RainKeepsFallingWithinItsCapacity) {
    auto* rain = add(Emitter::rain(30));
    rain->emitter.rate = 150;
    wait(9);
    // At 150 a second the rate asks for far more than 30 over nine seconds, so the count stays at
    // the capacity, and particles still there after that time show that places are used again.
    EXPECT_EQ(rain->particleCount(), 30);
    // The emitter is at height 500, so the rain must not show above it by more than its own size.
    EXPECT_LT(litBox().top(), 510);

    rain->setVisible(false);
    driver().shot();
    EXPECT_EQ(driver().drawCalls(), 0);
}

TEST_F(Particles, FlyUnderGravityWhereverTheirEmitterGoes) {
    Emitter emitter = still(1);
    // High enough that the single particle is out within the first frame, before the emitter is
    // moved.
    emitter.rate = 1000;
    emitter.life = {2, 0};
    emitter.angle = {0, 0};
    emitter.speed = {100, 0};
    emitter.gravity = {0, -400};
    emitter.endSize = {60, 0};
    emitter.endColor = {ColorF::from(kBlue), {}};
    auto* system = add(emitter);
    driver().frame();
    // The particle already out has to go on from where it started, so moving the emitter to the
    // origin must not drag it along.
    system->setPosition({0, 0});
    wait(1);

    // After one second x is 200 + 100 = 300 and y is 500 - 400 / 2 = 300. Half of its life of two
    // seconds is over, so the size is halfway from 20 to 60, a square of 40 around that point.
    EXPECT_EQ(litBox(), (Rect{280, 280, 40, 40}));
    // Halfway from red to blue, as the colour changes evenly over the life.
    EXPECT_TRUE(isAbout(colorAt({300, 300}), {128, 0, 128}));
}

TEST_F(Particles, ShowTheirPartOfTheTexture) {
    Emitter emitter = still(3);
    emitter.startColor = emitter.endColor = {ColorF::from(kWhite), {}};
    auto* system = add(emitter);
    system->setTexture(Texture::load(quarters()));
    wait(0.2);

    // The rectangle counts from the top of the texture, so y 50 is its lower half, where the left
    // quarter is blue.
    system->setTextureRect({0, 50, 50, 50});
    EXPECT_EQ(colorAt({200, 500}), kBlue);
    // All three particles stand on the same spot. Index 2 alone gets the green quarter, so green
    // shows that each has its own rectangle and that the last is on top.
    system->setParticleRects([](int index) { return Rect{index == 2 ? 50.0f : 0.0f, 0, 50, 50}; });
    EXPECT_EQ(colorAt({200, 500}), kGreen);
}

} // namespace

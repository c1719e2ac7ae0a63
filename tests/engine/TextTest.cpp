/*
 * Checks how text is measured, wrapped, drawn and typed, by holding a label's box against the
 * pixels that appear. Exact layout numbers come from a bitmap font of plain blocks, while kerning,
 * sharpness and the glyph atlas are tried with real font files. Labels enter the scene through
 * addAt, and a screenshot, the lit box or a single pixel shows the result. The typing tests add a
 * field whose delegate is the fixture itself.
 */
#include "engine/draw/RenderTarget.h"
#include "engine/draw/TextField.h"
#include "tests/engine/Canvas.h"

using namespace engine;

namespace {

class Text : public Canvas {
protected:
    static Label* label(const std::string& text, float size = 40) {
        return make<Label>(Font::file(kGameFont, size), text);
    }
    static float widthOf(const std::string& text) { return label(text)->contentSize().width; }

    Label* addAt(Vec2 corner, Label* label) {
        label->place({0, 0}, corner);
        return scene->add(label);
    }

    /// A font of solid blocks in lines of 20: "a" is 10 wide and red, "b" 20 and green, "?" 10 and blue.
    Font blocks() {
        // The three glyphs are cut from differently coloured parts of one picture, so a pixel's
        // colour tells which character was drawn. The space has no pixels and only advances by 5.
        quarters();
        writeFile("blocks.fnt",
                  "common lineHeight=20 base=16\n"
                  "page file=\"quarters.png\"\n"
                  "char id=32 x=0 y=0 width=0 height=0 xoffset=0 yoffset=0 xadvance=5\n"
                  "char id=97 x=5 y=5 width=8 height=12 xoffset=1 yoffset=2 xadvance=10\n"
                  "char id=98 x=55 y=5 width=20 height=20 xoffset=0 yoffset=0 xadvance=20\n"
                  "char id=63 x=5 y=55 width=10 height=20 xoffset=0 yoffset=0 xadvance=10\n");
        return Font::bitmap(path("blocks.fnt"));
    }

    /// Of the pixels that text touches, the share that it covers nearly in full. Blur lowers it.
    static double sharpness(const Image& image) {
        int touched = 0;
        int covered = 0;
        for (std::size_t i = 0; i < image.pixels.size(); i += 4) {
            // Red weighted by alpha, so a transparent pixel counts as dark whatever colour it
            // holds.
            const int brightness = image.pixels[i] * image.pixels[i + 3] / kOpaque;
            touched += brightness > 8;
            covered += brightness > 240;
        }
        // A picture without text scores 0 rather than dividing by zero.
        return touched == 0 ? 0 : static_cast<double>(covered) / touched;
    }
};

TEST_F(Text, WrapsAtSpacesAndLineBreaksAndWithinLongWords) {
    // A width of 0 sets no limit. "aa b" measures 20 + 5 + 20 = 45, so it fits 45 exactly, and at
    // 44 it breaks at the space into two lines of 20. Spaces at a break take no width, as "aaa  "
    // within 30 shows, but without a limit "aa " keeps its 25. "bb" within 5 still gets one letter
    // to a line, and an empty text is one line high.
    const struct {
        std::string text;
        float maxWidth;
        Size size;
    } cases[] = {
        {"", 0, {0, 20}},          {"aa b", 0, {45, 20}},     {"aa ", 0, {25, 20}},   {"a\n\nb", 0, {20, 60}},
        {"a\r\nb\n", 0, {20, 60}}, {"aa b", 45, {45, 20}},    {"aa b", 44, {20, 40}}, {"aa   aaa a", 45, {45, 40}},
        {"aaaaaaa", 30, {30, 60}}, {"a aaaaa", 30, {30, 60}}, {"bb", 5, {20, 40}},    {"aaa  ", 30, {30, 20}},
    };
    const Font font = blocks();
    for (const auto& [text, maxWidth, size] : cases) {
        auto* label = make<Label>(font, text);
        label->setMaxLineWidth(maxWidth);
        EXPECT_EQ(label->boundingBox().width, size.width) << text << " in " << maxWidth;
        EXPECT_EQ(label->boundingBox().height, size.height) << text << " in " << maxWidth;
    }
}

TEST_F(Text, SetsLinesByAlignmentHeightAndSpacing) {
    auto* label = addAt({100, 100}, make<Label>(blocks(), "a"));
    // The line spans y 100 to 120. The glyph starts 2 below its top and is 12 high, which puts its
    // lower edge at 120 - 2 - 12 = 106, and its x offset of 1 gives 101.
    EXPECT_EQ(litBox(), (Rect{101, 106, 8, 12}));

    label->setString("b\nbb\nb");
    label->setWrapWidth(100);
    label->setAlignment(Align::Centre);
    label->setLineHeight(30);
    label->setLineSpacing(5);
    // Lines lie 30 + 5 = 35 apart and the last one adds its 20, so the height is 2 * 35 + 20 = 90.
    // The width is the wrap width, not that of the longest line.
    EXPECT_EQ(label->boundingBox(), (Rect{100, 100, 100, 90}));
    EXPECT_EQ(litBox(), (Rect{130, 100, 40, 90}));
    // The middle line covers y 135 to 155 and, 40 wide, begins at x 130. The single "b" of the
    // lowest line begins at 140, so x 135 stays black there.
    EXPECT_EQ(colorAt({135, 145}), kGreen);
    EXPECT_EQ(colorAt({135, 110}), kBlack);
}

TEST_F(Text, BrokenAndUnknownCharactersShowAReplacement) {
    auto* shown = addAt({0, 0}, make<Label>(blocks(), ""));
    // A byte that UTF-8 never uses, a three-byte and a two-byte sequence cut short, and a valid
    // character that the font lacks. Each must become one "?", giving 10 + 10 = 20 in width and
    // blue from x 10 to 20.
    for (const std::string text : {"a\xFF", "a\xE2\x82", "a\xC3", "a€"}) {
        shown->setString(text);
        EXPECT_EQ(shown->contentSize().width, 20);
        EXPECT_EQ(colorAt({15, 10}), kBlue);
    }
    shown->removeFromParent();

    // A private-use code point, for which a font file is unlikely to have a glyph. Something of a
    // letter's height must appear all the same.
    addAt({0, 0}, label("\U0010FFF0"));
    EXPECT_GT(litBox().height, 20);
}

TEST_F(Text, IsKernedAndStaysInsideItsBox) {
    // The margin of half a unit keeps rounding from passing as kerning.
    EXPECT_LT(widthOf("AV"), widthOf("A") + widthOf("V") - 0.5f);

    // Of the installed fonts, Helvetica's stand-in is TrueType with a loose ascender, League Spartan CFF with a tight
    // one.
    const std::string text = "Hedge ÖÉgjy";
    for (const Font& font :
         {Font::file(kGameFont, 40), Font::system("Helvetica", 40), Font::system("League Spartan", 40)}) {
        auto* shown = addAt({100, 100}, make<Label>(font, text));
        const Rect ink = litBox();
        const Rect box = shown->boundingBox();
        // A glyph is moved to whole pixels, so that its edges may tint the pixels that the box's edges cross.
        EXPECT_TRUE(box.contains({ink.x + 1, ink.y + 1}) && box.contains({ink.right() - 1, ink.top() - 1}))
            << "inked " << ::testing::PrintToString(ink) << " in " << ::testing::PrintToString(box);
        // The box must not pass the check above merely by being much too large.
        EXPECT_GT(ink.width, 0.9f * box.width);
        EXPECT_GT(ink.height, 0.7f * box.height);
        shown->removeFromParent();
    }
}

TEST_F(Text, IsAsSharpWhenScaledAsAtItsOwnSize) {
    const std::string text = "Hill Billion 1141";
    auto* own = addAt({20, 100}, label(text, 60));
    const Image reference = driver().shot();
    own->removeFromParent();

    for (const float size : {15.0f, 240.0f}) {
        auto* scaled = addAt({20, 100}, label(text, size));
        scaled->setScale(60 / size);
        // Sizes 15 and 240 are scaled by 4 and by 0.25, so both end at the reference's 60 and must
        // match it pixel for pixel.
        EXPECT_TRUE(driver().shot().pixels == reference.pixels) << size;
        // Off the whole pixels the edges fall differently, so from here only the share of fully
        // covered pixels is compared.
        scaled->setPosition({20.4f, 100.5f});
        wait(0.2);
        EXPECT_NEAR(sharpness(driver().shot()), sharpness(reference), 0.02) << "between pixels, from " << size;
        scaled->removeFromParent();
    }

    // Size 20 at three pixels to the unit makes letters 60 pixels in size, the same as the
    // reference.
    auto* enlarged = make<RenderTarget>(1620, 2880, RenderTarget::Mapping::WholeView);
    enlarged->render(*addAt({20, 100}, label(text, 20)));
    EXPECT_NEAR(sharpness(enlarged->readPixels()), sharpness(reference), 0.02) << "at three pixels to the unit";
}

TEST_F(Text, KeepsItsPlaceAndSizeWhileItGrows) {
    auto* shown = addAt({50, 300}, label("1280", 80));
    driver().shot();
    shown->setScale(1.37f);
    // Nothing is changed between the two measurements, so they compare the text just after its
    // scale changed with the text a little later.
    const Rect growing = litBox();
    const Rect resting = litBox();
    EXPECT_LT(distance(growing.centre(), resting.centre()), 1.5f);
    EXPECT_NEAR(growing.width, resting.width, 2);
    EXPECT_NEAR(growing.height, resting.height, 2);
}

TEST_F(Text, AllSizesShareADrawCallAndSurviveAFullAtlas) {
    // Five times the size as height gives y 60, 125, 200 and 400, which keeps the texts from
    // overlapping.
    for (const float size : {12.0f, 25.0f, 40.0f, 80.0f}) addAt({10, 5 * size}, label("Pennyfold", size));
    const Image before = driver().shot();
    EXPECT_EQ(driver().drawCalls(), 1);

    // Several atlases' worth in one frame, drawn in black behind the others but submitted after them.
    auto* flood = scene->add(make<Node>());
    // Thirty sizes of eight letters make up to 240 different large glyphs.
    for (int size = 300; size < 330; ++size) {
        auto* filler = flood->add(label("ABCDEFGH", static_cast<float>(size)));
        filler->setColor(kBlack);
        filler->setGlobalZ(-1);
    }
    EXPECT_TRUE(driver().shot().pixels == before.pixels);
    EXPECT_GT(driver().drawCalls(), 1) << "the atlas never filled up";

    flood->removeFromParent();
    EXPECT_TRUE(driver().shot().pixels == before.pixels);
}

// Acts as the field's delegate and logs what it is told: the text before the change, then "+" and
// the insertion or "-" for a deletion. The answer is whatever agrees holds, so a test can refuse
// edits by clearing it.
class Typing : public Text, public TextField::Delegate {
protected:
    void SetUp() override {
        Text::SetUp();
        // The "b" is the placeholder, not the content: the field starts out empty.
        field = make<TextField>(blocks(), "b");
        field->setDelegate(this);
        addAt({0, 0}, field);
    }

    bool textFieldWillInsert(TextField& sender, std::string_view text) override {
        heard += sender.text() + "+" + std::string(text) + " ";
        return agrees;
    }
    bool textFieldWillDelete(TextField& sender) override {
        heard += sender.text() + "- ";
        return agrees;
    }
    void textFieldDidCloseKeyboard(TextField& /*sender*/) override { heard += "closed "; }

    TextField* field = nullptr;
    std::string heard;
    bool agrees = true;
};

TEST_F(Typing, ReachesTheFieldOnlyUntilALineBreak) {
    driver().type("x");
    field->closeKeyboard();
    field->openKeyboard();
    driver().type("a");
    driver().type("€");
    driver().backspace();
    driver().type("b\nc");
    driver().type("x");

    EXPECT_EQ(field->text(), "ab");
    EXPECT_FALSE(field->isKeyboardOpen());
    // The log opens with "+a", so the first "x" and the closing of a closed keyboard left no
    // trace. One backspace took the whole three-byte "€". Of "b\nc" only "b" was asked about, then
    // the line feed closed the keyboard, and "c" and the last "x" were lost.
    EXPECT_EQ(heard, "+a a+€ a€- a+b closed ");
}

TEST_F(Typing, CanBeRefused) {
    field->setText("a");
    field->openKeyboard();
    agrees = false;
    driver().type("b");
    EXPECT_EQ(field->text(), "a");
    driver().backspace();
    EXPECT_EQ(field->text(), "a");
}

TEST_F(Typing, AnEmptyFieldShowsItsPlaceholderInItsOwnColour) {
    field->setPlaceholderColor({0, 100, 0});
    field->openKeyboard();
    // The typed letter is the same as the placeholder, so its colour alone tells which of the two
    // is on show.
    driver().type("b");
    EXPECT_EQ(colorAt({10, 10}), kGreen);

    driver().backspace();
    // This second backspace meets an empty field and must do no harm.
    driver().backspace();
    EXPECT_EQ(field->text(), "");
    // text() is what was typed, getString() is what is drawn.
    EXPECT_EQ(field->getString(), "b");
    EXPECT_EQ(colorAt({10, 10}), (Color{0, 100, 0}));
}

} // namespace

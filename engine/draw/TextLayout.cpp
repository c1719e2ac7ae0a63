#include "engine/draw/TextLayout.h"

#include <algorithm>
#include <iterator>
#include <string>
#include <utility>

#include <utf8.h>

namespace engine {

namespace {

constexpr char32_t kReplacement = U'\uFFFD';
constexpr char32_t kNoBreakSpace = U'\u00A0';
/// Lets a text fit the very width that it was measured at.
constexpr float kWrapTolerance = 0.01f;

/// A run of shaped glyphs.
struct Line {
    std::size_t begin = 0;
    std::size_t end = 0;
};

/// The text between line breaks, with a stand-in for whatever the typeface cannot show.
std::vector<std::u32string> paragraphsOf(std::string_view text, const Typeface& typeface) {
    // The decoder throws at a sequence that the end of the text cuts short, but not at one that a line break does.
    const std::string closed = std::string(text) + '\n';
    const char32_t replacement = typeface.has(kReplacement) ? kReplacement : U'?';

    std::vector<std::u32string> paragraphs;
    std::u32string paragraph;
    for (const char32_t character : utf8::utf8to32(utf8::replace_invalid(closed))) {
        if (character == U'\n') {
            paragraphs.push_back(std::exchange(paragraph, {}));
        } else if (character == U'\t' || character == U' ') {
            paragraph += U' ';
        } else if (character != U'\r') {
            paragraph += character == kNoBreakSpace || typeface.has(character) ? character : replacement;
        }
    }
    return paragraphs;
}

float widthOf(Line line, const std::vector<ShapedGlyph>& glyphs) {
    float width = 0;
    for (std::size_t i = line.begin; i < line.end; ++i) width += glyphs[i].advance;
    return width;
}

/// Where the line that starts at `begin` ends: before the last spaces that fit, or else within the word.
std::size_t endOfLine(const std::vector<ShapedGlyph>& glyphs, std::size_t begin, float room) {
    std::size_t endOfWord = begin;
    float width = 0;
    for (std::size_t i = begin; i < glyphs.size(); ++i) {
        width += glyphs[i].advance;
        if (i == begin) continue;
        if (glyphs[i].isSpace) {
            if (!glyphs[i - 1].isSpace) endOfWord = i;
        } else if (width > room) {
            return endOfWord > begin ? endOfWord : i;
        }
    }
    return width > room && endOfWord > begin ? endOfWord : glyphs.size();
}

/// Breaks the paragraph that runs from `begin` to the last glyph.
void breakIntoLines(const std::vector<ShapedGlyph>& glyphs, std::size_t begin, float wrapWidth,
                    std::vector<Line>& lines) {
    do {
        const std::size_t end = wrapWidth > 0 ? endOfLine(glyphs, begin, wrapWidth + kWrapTolerance) : glyphs.size();
        lines.push_back({begin, end});
        begin = end;
        while (begin < glyphs.size() && glyphs[begin].isSpace) ++begin;
    } while (begin < glyphs.size());
}

} // namespace

TextExtent layOutText(std::string_view text, Typeface& typeface, float size, const TextFormat& format,
                      std::vector<PlacedGlyph>& glyphs) {
    std::vector<ShapedGlyph> shaped;
    std::vector<Line> lines;
    for (const std::u32string& paragraph : paragraphsOf(text, typeface)) {
        const std::size_t begin = shaped.size();
        if (!paragraph.empty()) typeface.shape(paragraph, size, shaped);
        breakIntoLines(shaped, begin, format.wrapWidth, lines);
    }

    const float ownLine = typeface.lineHeight() * size;
    const float step = format.lineHeight.value_or(ownLine) + format.lineSpacing;
    Size box{0, static_cast<float>(lines.size() - 1) * step + ownLine};
    for (const Line& line : lines) box.width = std::max(box.width, widthOf(line, shaped));
    if (format.fillsWidth && format.wrapWidth > 0) box.width = format.wrapWidth;

    glyphs.clear();
    Vec2 pen{0, box.height - typeface.ascender() * size};
    for (const Line& line : lines) {
        pen.x = format.alignment == Align::Centre ? (box.width - widthOf(line, shaped)) / 2 : 0;
        for (std::size_t i = line.begin; i < line.end; ++i) {
            if (!shaped[i].isSpace) glyphs.push_back({shaped[i].id, pen + shaped[i].offset});
            pen.x += shaped[i].advance;
        }
        pen.y -= step;
    }
    return {box, pen.x};
}

} // namespace engine

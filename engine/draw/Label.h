#pragma once

#include <string>
#include <vector>

#include "engine/core/Clock.h"
#include "engine/draw/TextLayout.h"
#include "engine/scene/Node.h"

namespace engine {

/// Which font a label is set in.
struct Font {
    /// A TrueType or OpenType asset; `size` is its em in pixels.
    static Font file(const std::string& asset, float size);
    /// The installed font that comes closest to `family`.
    static Font system(const std::string& family, float size);
    static Font bitmap(const std::string& asset);

    Typeface* typeface = nullptr;
    float size = 0;
};

/// A node that shows UTF-8 text and always has that text's size. Its anchor starts at the centre.
class Label : public Node {
public:
    Label(const Font& font, const std::string& text);

    /// An empty text has no width and the height of one line.
    virtual void setString(const std::string& text);
    const std::string& getString() const { return _text; }
    /// Where a cursor stands: at the foot of the last line, after its last character.
    Vec2 endOfText() const { return {_textEnd, 0}; }

    /// Wraps at `width`, which becomes the label's width. 0 ends that.
    void setWrapWidth(float width);
    /// Wraps at `width`, but stays as narrow as its longest line.
    void setMaxLineWidth(float width);
    void setAlignment(Align alignment);
    /// From one baseline to the next, in place of the font's own distance.
    void setLineHeight(float height);
    /// Added between the lines.
    void setLineSpacing(float spacing);

protected:
    void draw(Renderer& renderer, const DrawState& state) override;
    virtual Color textColor() const { return color(); }

private:
    void layOut();
    TextMotion trackMotion(const Transform& toWorld);

    Font _font;
    std::string _text;
    TextFormat _format;
    std::vector<PlacedGlyph> _glyphs;
    float _textEnd = 0;

    Transform _lastToWorld;
    Clock::TimePoint _lastDrawn;
    TextMotion _motion = TextMotion::Resting;
};

} // namespace engine

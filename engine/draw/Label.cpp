#include "engine/draw/Label.h"

#include <cmath>

#include "engine/draw/Renderer.h"

namespace engine {

namespace {

/// A label that was last drawn longer ago than this has appeared in its place, rather than moved there.
constexpr float kLongestFrameSeconds = 0.1f;

} // namespace

Label::Label(const Font& font, const std::string& text) : _font(font), _text(text) {
    setAnchor({0.5f, 0.5f});
    layOut();
}

void Label::setString(const std::string& text) {
    if (text == _text) return;
    _text = text;
    layOut();
}

void Label::setWrapWidth(float width) {
    _format.wrapWidth = width;
    _format.fillsWidth = true;
    layOut();
}

void Label::setMaxLineWidth(float width) {
    _format.wrapWidth = width;
    _format.fillsWidth = false;
    layOut();
}

void Label::setAlignment(Align alignment) {
    _format.alignment = alignment;
    layOut();
}

void Label::setLineHeight(float height) {
    _format.lineHeight = height;
    layOut();
}

void Label::setLineSpacing(float spacing) {
    _format.lineSpacing = spacing;
    layOut();
}

void Label::layOut() {
    const TextExtent extent = layOutText(_text, *_font.typeface, _font.size, _format, _glyphs);
    Node::setContentSize(extent.size);
    _textEnd = extent.end;
}

TextMotion Label::trackMotion(const Transform& toWorld) {
    const Clock::TimePoint now = Clock::now();
    // Drawn again in the same frame, as for a screenshot, the text looks as it did the first time.
    if (now == _lastDrawn && toWorld.columns == _lastToWorld.columns) return _motion;

    const bool drawnLately =
        std::abs(Clock::secondsBetween(std::exchange(_lastDrawn, now), now)) < kLongestFrameSeconds;
    const glm::mat3x2 before = std::exchange(_lastToWorld, toWorld).columns;

    if (!drawnLately || before == toWorld.columns) {
        _motion = TextMotion::Resting;
    } else {
        _motion = before[0] == toWorld.columns[0] && before[1] == toWorld.columns[1] ? TextMotion::Moving
                                                                                     : TextMotion::Scaling;
    }
    return _motion;
}

void Label::draw(Renderer& renderer, const DrawState& state) {
    // Glyphs may reach out of their line.
    const float margin = _font.typeface->lineHeight() * _font.size;
    const Rect reach{-margin, -margin, contentSize().width + 2 * margin, contentSize().height + 2 * margin};
    if (state.opacity <= 0 || !renderer.canShow(state.toWorld.apply(reach))) return;

    const Paint paint{.color = ColorF::from(textColor(), state.opacity), .globalZ = globalZ()};
    _font.typeface->draw(renderer, {_glyphs, _font.size, state.toWorld, trackMotion(state.toWorld)}, paint);
}

} // namespace engine

/*
 * Keeps a second label as a child behind this one and passes each new text to both. The shadow's
 * place depends on the size of the text, so it is set again after every change.
 */
#include "ui/LabelHeaderShadowed.h"

#include <cstdint>

#include "services/Saturate.h"
#include "ui/LabelHeader.h"
#include "ui/ThemeHelper.h"

using namespace engine;

LabelHeaderShadowed* LabelHeaderShadowed::create(const std::string& text, float size) {
    return make<LabelHeaderShadowed>(text, size);
}

LabelHeaderShadowed::LabelHeaderShadowed(const std::string& text, float size)
    : Label(Font::file(LabelHeader::kDisplayFont, size), text) {
    Label::setColor(ThemeHelper::ThemeColor("main"));
    setCascadeOpacity(true);

    // Keeping the font file stops the system font from standing in, whose letters would not match
    // those in front.
    shadow = add(LabelHeader::create(text, size, true), -1);
    shadow->setColor(ThemeHelper::ThemeColor("background"));
    placeShadow();
}

void LabelHeaderShadowed::setString(const std::string& text) {
    Label::setString(text);
    shadow->setString(text);
    placeShadow();
}

void LabelHeaderShadowed::setShadowOpacity(float opacity) {
    shadow->setOpacity(static_cast<std::uint8_t>(saturatingCast(opacity)));
}

void LabelHeaderShadowed::setShadowColor(Color color) { shadow->setColor(color); }

// A tenth of the text's height below its middle: at 50 high, y is 20 instead of 25.
void LabelHeaderShadowed::placeShadow() { shadow->setPosition(contentSize().at(0.5f, 0.4f)); }

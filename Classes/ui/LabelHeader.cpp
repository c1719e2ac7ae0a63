/*
 * Settles a label's font when it is created, from the shared font source and the language, and
 * then gives it the theme's colour.
 */
#include "ui/LabelHeader.h"

#include "ui/ThemeHelper.h"

using namespace engine;

std::string LabelHeader::fontSource = kDisplayFont;

LabelHeader* LabelHeader::create(const std::string& text, float size, bool keepTTF) {
    // A font source other than the display font is used in any language.
    const bool lacksGlyphs = fontSource == kDisplayFont && (languageCode() == "ru" || languageCode() == "zh");
    const Font font = lacksGlyphs && !keepTTF ? Font::system(kSystemFont, size) : Font::file(fontSource, size);
    return make<LabelHeader>(font, text);
}

LabelHeader::LabelHeader(const Font& font, const std::string& text) : Label(font, text) {
    Label::setColor(ThemeHelper::ThemeColor("main"));
}

/*
 * Turns text input into edits of `_typed`, each of which a delegate may refuse, and passes the
 * result or the placeholder to the label. Direct calls to `setText` don't ask the delegate.
 */
#include "engine/draw/TextField.h"

namespace engine {

namespace {

// In UTF-8, every byte of a character after its first has 10 as its top bits.
bool continuesCharacter(char byte) { return (static_cast<unsigned char>(byte) & 0xC0) == 0x80; }

} // namespace

TextField::TextField(const Font& font, const std::string& placeholder)
    : Label(font, placeholder), _placeholder(placeholder) {}

void TextField::setText(const std::string& text) {
    _typed = text;
    Label::setString(_typed.empty() ? _placeholder : _typed);
}

void TextField::openKeyboard() { listen(Input::Text); }

void TextField::closeKeyboard() {
    if (!isKeyboardOpen()) return;
    listen(Input::Text, false);
    if (_delegate) _delegate->textFieldDidCloseKeyboard(*this);
}

void TextField::onText(std::string_view text) {
    // Typing "ab\ncd" inserts "ab", drops the rest and closes the keyboard.
    const std::string_view line = text.substr(0, text.find_first_of("\r\n"));
    if (!line.empty() && (!_delegate || _delegate->textFieldWillInsert(*this, line)))
        setText(_typed + std::string(line));
    if (line.size() < text.size()) closeKeyboard();
}

void TextField::onBackspace() {
    if (_typed.empty()) return;
    std::size_t last = _typed.size() - 1;
    while (last > 0 && continuesCharacter(_typed[last])) --last;
    if (!_delegate || _delegate->textFieldWillDelete(*this)) setText(_typed.substr(0, last));
}

} // namespace engine

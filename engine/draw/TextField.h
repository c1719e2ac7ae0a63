#pragma once

#include <string>
#include <string_view>

#include "engine/draw/Label.h"

namespace engine {

/// A label that the player types into, without line breaks. While it is empty it shows a placeholder.
class TextField : public Label {
public:
    class Delegate {
    public:
        /// Called before the change; false refuses it.
        virtual bool textFieldWillInsert(TextField& field, std::string_view text) = 0;
        virtual bool textFieldWillDelete(TextField& field) = 0;
        virtual void textFieldDidCloseKeyboard(TextField& field) = 0;

    protected:
        ~Delegate() = default;
    };

    TextField(const Font& font, const std::string& placeholder);

    void setDelegate(Delegate* delegate);
    /// The typed text keeps the node's own colour.
    void setPlaceholderColor(Color color);

    /// What has been typed. `getString` is what is shown, which may be the placeholder.
    void setText(const std::string& text);
    const std::string& text() const;

    void openKeyboard();
    /// Also what a typed line break does. Nothing happens when the keyboard is closed.
    void closeKeyboard();
    bool isKeyboardOpen() const;
};

} // namespace engine

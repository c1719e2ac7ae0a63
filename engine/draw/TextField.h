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

    void setDelegate(Delegate* delegate) { _delegate = delegate; }
    /// The typed text keeps the node's own colour.
    void setPlaceholderColor(Color color) { _placeholderColor = color; }

    /// What has been typed. `getString` is what is shown, which may be the placeholder.
    void setText(const std::string& text);
    const std::string& text() const { return _typed; }
    void setString(const std::string& text) override { setText(text); }

    void openKeyboard();
    /// Also what a typed line break does. Nothing happens when the keyboard is closed.
    void closeKeyboard();
    bool isKeyboardOpen() const { return isListening(Input::Text); }

    void onText(std::string_view text) override;
    void onBackspace() override;

protected:
    Color textColor() const override { return _typed.empty() ? _placeholderColor : color(); }

private:
    Delegate* _delegate = nullptr;
    std::string _typed;
    std::string _placeholder;
    Color _placeholderColor{128, 128, 128};
};

} // namespace engine

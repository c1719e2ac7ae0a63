#pragma once

#include <string>
#include <vector>

#include "engine/core/Color.h"

/// A question or a notice: a title, a text, and the captions of the options to choose from.
class Message {
public:
    enum class Type {
        Plain = 0,
        /// With a turning wheel.
        Waiting = 1,
    };

    Message() : Message("Title", "") {}
    Message(std::string title, std::string text);

    void setTitle(const std::string& newTitle) { title = newTitle; }
    const std::string& getTitle() const { return title; }
    void setText(const std::string& newText) { text = newText; }
    const std::string& getText() const { return text; }
    const std::string& getSubText() const { return subText; }

    void setOptions(const std::vector<std::string>& captions) { options = captions; }
    unsigned getNumberOfOptions() const { return static_cast<unsigned>(options.size()); }
    /// "NULL" past the end.
    std::string getOptionsAtIndex(unsigned index) const;

    void setType(Type newType) { type = newType; }
    Type getType() const { return type; }
    /// A factor on the sizes of the title and the text.
    void setTextScale(float scale) { textScale = scale; }
    float getTextScale() const { return textScale; }
    /// Of the text; at first the theme colour "main".
    void setColor(engine::Color newColor) { color = newColor; }
    engine::Color getColor() const { return color; }
    /// The message's own, not its overlay's.
    void setTag(int newTag) { tag = newTag; }
    int getTag() const { return tag; }

private:
    int tag = 0;
    std::string title;
    std::string text;
    std::string subText;
    std::vector<std::string> options;
    Type type = Type::Plain;
    float textScale = 1;
    engine::Color color;
};

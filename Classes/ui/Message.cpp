/*
 * Builds a message in the theme's current main colour and checks the index when a caption is
 * looked up.
 */
#include "ui/Message.h"

#include <utility>

#include "ui/ThemeHelper.h"

Message::Message(std::string title, std::string text)
    : title(std::move(title)), text(std::move(text)), color(ThemeHelper::ThemeColor("main")) {}

std::string Message::getOptionsAtIndex(unsigned index) const {
    return index < options.size() ? options[index] : "NULL";
}

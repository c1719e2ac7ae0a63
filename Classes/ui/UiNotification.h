#pragma once

#include "engine/scene/Node.h"

namespace engine {
class Label;
class Sprite;
} // namespace engine
class LabelHeader;
struct Notification;

/// A banner: a line of text above a larger title, and perhaps an icon.
class UiNotification : public engine::Node {
public:
    static UiNotification* create(const Notification& notification, engine::Size size);
    /// Finding the system font takes longer than a frame, and the first banner tends to come in the middle of a move.
    static void preloadFont();

    UiNotification(const Notification& notification, engine::Size size);

    void setBackgroundColor(engine::Color color);
    void setLineColor(engine::Color color);

private:
    engine::Sprite* addStrip(engine::Size size, engine::Color color);

    engine::Sprite* image = nullptr;
    LabelHeader* titleLabel = nullptr;
    engine::Label* textLabel = nullptr;
    engine::Sprite* background = nullptr;
    engine::Sprite* line = nullptr;
};

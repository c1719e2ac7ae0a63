#pragma once

#include <string>
#include <vector>

#include "engine/scene/Node.h"

namespace engine {
class ClipNode;
class Label;
class Sprite;
} // namespace engine

/// A ticker of stock prices, which run out on the left and come in again on the right.
class StockLine : public engine::Node {
public:
    /// One stock: its name and price, an arrow, and its change in per cent.
    class Item : public engine::Node {
    public:
        Item(const std::string& name, int value, int change);

        /// Only the height counts; the width follows from the texts.
        void setContentSize(engine::Size size) override;

    private:
        engine::Label* addLabel(const std::string& text, engine::Color color);

        engine::Sprite* arrow = nullptr;
        engine::Label* nameLabel = nullptr;
        engine::Label* changeLabel = nullptr;
    };

    StockLine();

    /// Appends a stock with a random change.
    void pushBackInfo(const std::string& name, int value);
    /// Spaces the stocks out and closes their loop, so it comes after the last of them.
    void setContentSize(engine::Size size) override;
    /// The stocks stay: a ticker never runs empty.
    void clear() {}

private:
    void update(float seconds);

    std::vector<Item*> items;
    float appendX = 0;
    engine::ClipNode* clipNode = nullptr;
    float loopWidth = 0;
    engine::Sprite* background = nullptr;
};

#pragma once

#include <string>

#include "engine/scene/Node.h"

class LabelHeader;
namespace engine {
class Sprite;
}

/// One contact slot of the header: an icon beside a number, or the word "empty".
class OperationCell : public engine::Node {
public:
    static OperationCell* create(const std::string& iconFrame, int number);
    OperationCell(const std::string& iconFrame, int number);

    void setContact(const std::string& iconFrame, int number);
    void setEmpty(bool isEmpty);
    void setContentSize(engine::Size size) override;

private:
    LabelHeader* emptyLabel = nullptr;
    engine::Sprite* icon = nullptr;
    LabelHeader* valueLabel = nullptr;
    bool empty = false;
};

#pragma once

#include "engine/scene/Node.h"

/// A node that lifts its content with it: its children are drawn at least at its own global Z.
class SNode : public engine::Node {
public:
    using Node::addChild;
    /// Also gives the child and the child's own children this node's global Z.
    void addChild(Node* child, int localZ) override;

    /// Children that lie below `z` rise to just above it.
    void setGlobalZOrder(int z);
};

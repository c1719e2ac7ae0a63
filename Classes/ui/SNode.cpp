/*
 * Sets the global Z of a new child and its children to this node's, and can later raise direct
 * children.
 */
#include "ui/SNode.h"

void SNode::addChild(Node* child, int localZ) {
    Node::addChild(child, localZ);
    child->setGlobalZ(globalZ());
    for (const auto& grandchild : child->children()) grandchild->setGlobalZ(globalZ());
}

void SNode::setGlobalZOrder(int z) {
    setGlobalZ(z);
    for (const auto& child : children()) {
        // With z = 5, a child at 4 goes to 6, while one at 5 stays.
        if (child->globalZ() < z) child->setGlobalZ(z + 1);
    }
}

#pragma once

namespace engine {
class Node;
}

/// Short, springy motions for any node.
class SAnima {
public:
    SAnima() = delete;

    /// Shivers about the node's present scale.
    static void wobble(engine::Node* node, float delaySeconds);
    /// Jumps by `factor` times the node's height, and bounces to rest.
    static void jump(engine::Node* node, float factor);
    /// Pops up from nothing to a scale of 1.
    static void runBlobAction(engine::Node* node, float delaySeconds);
};

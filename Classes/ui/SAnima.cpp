/*
 * Queues short sequences of scalings or moves on a node, each ending exactly at its resting value.
 */
#include "ui/SAnima.h"

#include "engine/scene/Node.h"

using namespace engine;

void SAnima::wobble(Node* node, float delaySeconds) {
    // Read before the delay, and from the x axis alone.
    const float rest = node->scaleX();
    node->run(sequence(delay(delaySeconds), scaleTo(0.06f, 1.05f * rest), scaleTo(0.03f, 0.97f * rest),
                       scaleTo(0.01f, 1.02f * rest), scaleTo(0.005f, rest)));
}

void SAnima::jump(Node* node, float factor) {
    const Vec2 rest = node->position();
    // For a height of 100 and a factor of 0.5 the hops are 50, 20 and 5.
    const Vec2 leap{0, factor * node->boundingBox().height};
    node->run(sequence(moveTo(0.1f, rest + leap), moveTo(0.07f, rest), moveTo(0.03f, rest + 0.4f * leap),
                       moveTo(0.01f, rest), moveTo(0.005f, rest + 0.1f * leap), moveTo(0.002f, rest)));
}

void SAnima::runBlobAction(Node* node, float delaySeconds) {
    // Set at once, so the node stays unseen during the delay.
    node->setScale(0);
    node->run(sequence(delay(delaySeconds), scaleTo(0.1f, 1.1f), scaleTo(0.05f, 0.9f), scaleTo(0.03f, 1)));
}

/*
 * Deletes objects at their last release, and lets the pool give up the reference that each new
 * object starts with.
 */
#include "engine/core/Ref.h"

#include <vector>

namespace engine {
namespace {

std::vector<Counted*>& pool() {
    static auto* objects = new std::vector<Counted*>;
    return *objects;
}

} // namespace

void Counted::release() {
    if (--_references == 0) delete this;
}

void ReleasePool::adopt(Counted* object) { pool().push_back(object); }

void ReleasePool::drain() {
    // A destructor may make further objects.
    while (!pool().empty()) {
        auto* object = pool().back();
        // Popped before the release, as a destructor may add to the pool.
        pool().pop_back();
        object->release();
    }
}

} // namespace engine

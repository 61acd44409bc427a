/*
 * Holds the colliders of the current engine context as a list of references, appended in the order
 * they were enabled.
 */
#include "engine/Physics/PhysicsWorld.h"

#include <algorithm>

#include "engine/Core/Context.h"
#include "engine/Physics/Collider.h"

namespace engine {
namespace {

struct PhysicsState {
    std::vector<Ref<Collider>> colliders;
};

PhysicsState& State() { return Context::Current().Get<PhysicsState>(); }

}  // namespace

void PhysicsWorld::Add(Collider& collider) {
    auto& list = State().colliders;
    // A collider added twice keeps its one entry and its place, so no query reports it twice.
    if (std::find(list.begin(), list.end(), &collider) == list.end()) list.emplace_back(collider);
}

void PhysicsWorld::Remove(Collider& collider) {
    auto& list = State().colliders;
    // Destroyed entries read as null; drop them on the way.
    std::erase_if(list, [&](const Ref<Collider>& r) { return !r || r.get() == &collider; });
}

const std::vector<Ref<Collider>>& PhysicsWorld::Colliders() { return State().colliders; }

}  // namespace engine

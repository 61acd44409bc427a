#pragma once
// PhysicsWorld: the colliders that take part in queries, kept in the engine context.
// Colliders add and remove themselves; the queries in Physics.h read the list.
#include <vector>

#include "engine/Scene/Ref.h"

namespace engine {

class Collider;

class PhysicsWorld {
public:
    static void Add(Collider& collider);
    static void Remove(Collider& collider);
    // In order of enabling; an entry may read as null or inactive mid-frame, so check it.
    static const std::vector<Ref<Collider>>& Colliders();
};

}  // namespace engine

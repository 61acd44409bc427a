/*
 * Enters a collider in PhysicsWorld on enable, removes it on disable.
 */
#include "engine/Physics/Collider.h"

#include "engine/Physics/PhysicsWorld.h"

namespace engine {

void Collider::OnEnable() { PhysicsWorld::Add(*this); }
void Collider::OnDisable() { PhysicsWorld::Remove(*this); }

}  // namespace engine

/*
 * Takes a handle slot at construction and gives it back at destruction.
 */
#include "engine/Scene/Object.h"

#include "engine/Scene/HandleTable.h"

namespace engine {

Object::Object() : selfHandle(HandleTable::Register(this)) {}

Object::~Object() { HandleTable::Release(selfHandle); }

}  // namespace engine

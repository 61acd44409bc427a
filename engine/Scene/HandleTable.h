#pragma once
// HandleTable: the slots behind Ref. A released slot gets a new generation before reuse, and a
// handle from another context's table never resolves.
#include <cstddef>
#include <cstdint>

#include "engine/Scene/Object.h"

namespace engine {

class HandleTable {
public:
    static Handle Register(Object* object);  // a fresh slot for a new object
    static void Release(Handle handle);      // the object is gone; every Ref to it reads null
    static Object* Resolve(Handle handle);   // the live object, or null
    static size_t LiveCount();               // objects alive in the current context
};

}  // namespace engine

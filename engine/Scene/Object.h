#pragma once
// Object: the base of everything a Ref can point at (scene objects and components).
//
// Each object holds a slot in the world's handle table for as long as it lives; a Ref stores
// the slot and its generation, so a destroyed object reads as null and a reused slot does not
// bring an old Ref back.
#include <cstdint>

namespace engine {

struct Handle {
    uint32_t index = 0;
    uint32_t generation = 0;  // 0 never names a live object
    uint32_t context = 0;     // the serial of the context whose table gave it out
};

class Object {
public:
    Object();
    virtual ~Object();
    Object(const Object&) = delete;
    Object& operator=(const Object&) = delete;

    Handle handle() const { return selfHandle; }

private:
    Handle selfHandle;
};

}  // namespace engine

/*
 * Maps handles to live objects through a vector of slots, so a stale handle is detected by
 * comparing numbers, without touching the object. Context serial, index and generation must all
 * match. Release raises the generation before the index goes on the free list, so the next object
 * in that slot gets a different handle.
 */
#include "engine/Scene/HandleTable.h"

#include <vector>

#include "engine/Core/Context.h"

namespace engine {

namespace {
struct Slot {
    Object* object = nullptr;
    // Starts at 1 because a default Handle has generation 0 and must not match a slot.
    uint32_t generation = 1;
};
struct HandleState {
    uint32_t context = Context::Current().Serial();
    std::vector<Slot> slots;
    std::vector<uint32_t> freeSlots;
    size_t live = 0;
};
HandleState& State() { return Context::Current().Get<HandleState>(); }
}  // namespace

Handle HandleTable::Register(Object* object) {
    HandleState& s = State();
    uint32_t index = 0;
    if (!s.freeSlots.empty()) {
        index = s.freeSlots.back();
        s.freeSlots.pop_back();
    } else {
        index = static_cast<uint32_t>(s.slots.size());
        s.slots.push_back({});
    }
    s.slots[index].object = object;
    ++s.live;
    return {index, s.slots[index].generation, s.context};
}

void HandleTable::Release(Handle handle) {
    if (!Context::HasCurrent()) return;  // the context went first; nothing left to point at us
    HandleState& s = State();
    if (handle.context != s.context || handle.index >= s.slots.size()) return;
    Slot& slot = s.slots[handle.index];
    // A second release of the same handle stops here; otherwise the index would be on the free
    // list twice and two objects would share a slot.
    if (slot.generation != handle.generation || slot.object == nullptr) return;
    slot.object = nullptr;
    ++slot.generation;
    // The counter wraps to 0 after its largest value, and 0 is reserved for handles that name
    // nothing.
    if (slot.generation == 0) slot.generation = 1;
    s.freeSlots.push_back(handle.index);
    --s.live;
}

Object* HandleTable::Resolve(Handle handle) {
    if (handle.generation == 0 || !Context::HasCurrent()) return nullptr;
    HandleState& s = State();
    if (handle.context != s.context || handle.index >= s.slots.size()) return nullptr;
    const Slot& slot = s.slots[handle.index];
    return slot.generation == handle.generation ? slot.object : nullptr;
}

size_t HandleTable::LiveCount() { return State().live; }

}  // namespace engine

#include "engine/Core/Context.h"

#include <cstdio>
#include <cstdlib>

namespace engine {

namespace {
Context* current = nullptr;
uint32_t lastSerial = 0;  // process-wide, so no two contexts share a serial
size_t slotCount = 0;     // state types seen so far
}  // namespace

Context::Context() : previous(current), serial(++lastSerial) { current = this; }

Context::~Context() {
    // Newest first, so a state may rely on the ones created before it. A state's destructor may
    // still reach older states, so each slot is cleared only as its owner goes.
    while (!created.empty()) {
        void* state = created.back().get();
        created.pop_back();
        for (void*& slot : slots)
            if (slot == state) slot = nullptr;
    }
    current = previous;
}

Context& Context::Current() {
    if (current == nullptr) {
        std::fputs("ENGINE: no engine::Context is alive; create one first (tests get one per test "
                   "from tests/support/TestMain.cpp)\n", stderr);
        std::abort();
    }
    return *current;
}

bool Context::HasCurrent() { return current != nullptr; }

size_t Context::NextSlot() { return slotCount++; }

void* Context::Create(size_t slot, std::shared_ptr<void> state) {
    if (slot >= slots.size()) slots.resize(slot + 1, nullptr);
    slots[slot] = state.get();
    created.push_back(std::move(state));
    return slots[slot];
}

}  // namespace engine

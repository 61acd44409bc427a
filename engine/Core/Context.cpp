#include "engine/Core/Context.h"

#include <cstdio>
#include <cstdlib>

namespace engine {

namespace {
Context* current = nullptr;
}

Context::Context() : previous(current) { current = this; }

Context::~Context() {
    // Newest first, so a state may rely on the ones created before it.
    while (!states.empty()) states.pop_back();
    index.clear();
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

}  // namespace engine

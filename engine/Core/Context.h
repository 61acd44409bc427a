#pragma once
// Engine context: the one place the engine keeps its state.
//
// The program (or a test fixture) creates a Context; the static facades (Time, Random, Clock,
// Log, the scene world ...) forward to the innermost live one. Each module keeps its own state
// struct in the context, created on first use, so modules stay independent of each other.
// Every state type has a process-wide slot number, so reaching a state is an index, not a search.
#include <cstddef>
#include <cstdint>
#include <memory>
#include <vector>

namespace engine {

class Context {
public:
    Context();   // becomes the current context
    ~Context();  // destroys module states newest first, restores the previous context
    Context(const Context&) = delete;
    Context& operator=(const Context&) = delete;

    static Context& Current();  // the innermost live context; aborts with a message when none
    static bool HasCurrent();   // true while some Context object is alive

    // Unique per context over the process's life: things handed out by one context (scene
    // handles) can tell they came from an earlier one.
    uint32_t Serial() const { return serial; }

    // The module state of type T, default-constructed on first use.
    template <class T>
    T& Get() {
        const size_t slot = SlotOf<T>;
        if (slot < slots.size() && slots[slot]) return *static_cast<T*>(slots[slot]);
        return *static_cast<T*>(Create(slot, std::make_shared<T>()));
    }

private:
    static size_t NextSlot();
    template <class T>
    static inline const size_t SlotOf = NextSlot();
    void* Create(size_t slot, std::shared_ptr<void> state);

    Context* previous = nullptr;
    uint32_t serial = 0;
    std::vector<void*> slots;                    // by slot number; null until first use
    std::vector<std::shared_ptr<void>> created;  // owners, in creation order
};

}  // namespace engine

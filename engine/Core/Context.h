#pragma once
// Engine context: the one place the engine keeps its state.
//
// The program (or a test fixture) creates a Context; the static facades (Time, Random, Clock,
// Log, the scene world ...) forward to the innermost live one. Each module keeps its own state
// struct in the context, created on first use, so modules stay independent of each other.
#include <memory>
#include <typeindex>
#include <unordered_map>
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

    // The module state of type T, default-constructed on first use.
    template <class T>
    T& Get() {
        auto it = index.find(typeid(T));
        if (it != index.end()) return *static_cast<T*>(states[it->second].get());
        auto holder = std::shared_ptr<void>(std::make_shared<T>());
        index.emplace(typeid(T), states.size());
        states.push_back(holder);
        return *static_cast<T*>(holder.get());
    }

private:
    Context* previous = nullptr;
    std::unordered_map<std::type_index, size_t> index;
    std::vector<std::shared_ptr<void>> states;
};

}  // namespace engine

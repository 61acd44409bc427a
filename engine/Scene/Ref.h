#pragma once
// Ref<T>: a weak, generation-checked handle to a scene object or component.
//
// Every stored reference to a scene thing is a Ref. Once the target is destroyed the Ref reads
// as null (operator bool, get(), ->), even when its slot has been reused by a newer object.
#include <type_traits>

#include "engine/Scene/HandleTable.h"

namespace engine {

template <class T>
class Ref {
public:
    Ref() = default;
    Ref(std::nullptr_t) {}
    Ref(T* target) {  // NOLINT: implicit, so a T* can be stored where a Ref is kept
        if (target) handle = static_cast<const Object*>(target)->handle();
    }
    Ref(T& target) : Ref(&target) {}
    template <class U>
        requires std::is_base_of_v<T, U>
    Ref(const Ref<U>& other) : Ref(other.get()) {}

    T* get() const {
        Object* object = HandleTable::Resolve(handle);
        return object ? static_cast<T*>(object) : nullptr;
    }
    T* operator->() const { return get(); }
    T& operator*() const { return *get(); }
    explicit operator bool() const { return get() != nullptr; }

    void Reset() { handle = {}; }
    bool operator==(const Ref& other) const { return get() == other.get(); }
    bool operator==(const T* other) const { return get() == other; }
    bool operator==(std::nullptr_t) const { return get() == nullptr; }

private:
    Handle handle;
};

}  // namespace engine

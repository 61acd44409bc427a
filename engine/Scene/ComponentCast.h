#pragma once
// ComponentCast: the component look-ups' cast. Whether a concrete component type is a T never
// changes, so each answer is found once by dynamic_cast and kept in a table per T, indexed by
// the concrete type's number; after that a look-up is an index and, for component types, a
// static_cast. Cross casts to interfaces still go through dynamic_cast, but only on a yes.
#include <cstdint>
#include <typeinfo>
#include <vector>

#include "engine/Core/Context.h"

namespace engine {

class Component;

class ComponentType {
public:
    template <class T>
    static uint32_t Of() { return Number<T>; }  // 1, 2, ...; 0 is "not known"
    static uint32_t Of(const Component& c);  // the number c was added as
    static bool Is(const Component& c, uint32_t number);  // its dynamic type is that type

private:
    static uint32_t Register(const std::type_info& type);
    template <class T>
    static inline const uint32_t Number = Register(typeid(T));
};

template <class T>
class ComponentCast {
public:
    // The context's table for T (tests get fresh ones with their context).
    static ComponentCast& Table() { return Context::Current().Get<ComponentCast>(); }

    // c as a T, or null; `type` is the concrete type number the component was added with.
    T* operator()(Component* c, uint32_t type) {
        if (type == 0) return dynamic_cast<T*>(c);
        if (type >= known.size()) known.resize(type + 1, Unknown);
        int8_t& answer = known[type];
        if (answer == Unknown) {
            bool is = dynamic_cast<T*>(c) != nullptr;
            // Only a fully built object tells the truth about its type.
            if (!ComponentType::Is(*c, type)) return is ? dynamic_cast<T*>(c) : nullptr;
            answer = is ? Yes : No;
        }
        if (answer == No) return nullptr;
        if constexpr (requires { static_cast<T*>(c); }) return static_cast<T*>(c);
        else return dynamic_cast<T*>(c);
    }

private:
    static constexpr int8_t Unknown = 0, Yes = 1, No = -1;
    std::vector<int8_t> known;  // by concrete type number
};

}  // namespace engine

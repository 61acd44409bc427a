#include "engine/Scene/ComponentCast.h"

#include "engine/Scene/Component.h"

namespace engine {

namespace {
// Type facts of the program, the same in every context: number - 1 -> type.
std::vector<const std::type_info*>& Types() {
    static std::vector<const std::type_info*> types;
    return types;
}
}  // namespace

uint32_t ComponentType::Register(const std::type_info& type) {
    Types().push_back(&type);
    return static_cast<uint32_t>(Types().size());
}

uint32_t ComponentType::Of(const Component& c) { return c.concreteType; }

bool ComponentType::Is(const Component& c, uint32_t number) {
    return number > 0 && number <= Types().size() && typeid(c) == *Types()[number - 1];
}

}  // namespace engine

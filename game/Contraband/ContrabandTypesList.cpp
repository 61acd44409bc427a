#include "game/Contraband/ContrabandTypesList.h"

#include <string>

#include "engine/Core/Log.h"

ContrabandDefinition ContrabandTypesList::Get(ContrabandType type) const {
    for (const auto& element : elements)
        if (element.type == type) return element;
    engine::Log::Warning("Didn't find contraband type: " + TypeName(type));
    return ContrabandDefinition{};
}

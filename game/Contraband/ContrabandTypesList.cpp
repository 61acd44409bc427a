/*
 * Looks up a contraband definition by scanning the list, and names the missing kind in the log
 * when the scan fails.
 */
#include "game/Contraband/ContrabandTypesList.h"

#include <string>

#include "engine/Core/Log.h"

namespace {

// A value outside the enum falls past the switch and is written as its number, so 7 gives "7".
std::string TypeName(ContrabandType type) {
    switch (type) {
        case ContrabandType::None: return "None";
        case ContrabandType::Cash: return "Cash";
        case ContrabandType::Alcohol: return "Alcohol";
        case ContrabandType::Tobacco: return "Tobacco";
        case ContrabandType::Drugs: return "Drugs";
        case ContrabandType::Count: return "Count";
    }
    return std::to_string(static_cast<int>(type));
}

}  // namespace

ContrabandDefinition ContrabandTypesList::Get(ContrabandType type) const {
    for (const auto& element : elements)
        if (element.type == type) return element;
    engine::Log::Warning("Didn't find contraband type: " + TypeName(type));
    return ContrabandDefinition{};
}

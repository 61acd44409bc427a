#include "Contraband/ContrabandTypesList.h"

#include "engine/Core/Log.h"

ContrabandDefinition ContrabandTypesList::Get(ContrabandType type) const {
    for (const ContrabandDefinition& definition : elements)
        if (definition.type == type) return definition;
    engine::Log::Warning("Didn't find contraband type: " + TypeName(type));
    return ContrabandDefinition{};
}

std::string ContrabandTypesList::TypeName(ContrabandType type) {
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

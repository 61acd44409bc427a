#include "game/Contraband/ContrabandType.h"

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

#pragma once
// VehicleTemplateInfo: what the traveller generator reads of a vehicle template.
#include <string>
#include <vector>

#include "game/Contraband/ContrabandType.h"
#include "game/NPC/VehicleType.h"

struct VehicleTemplateInfo {
    struct Placement {
        ContrabandType type = ContrabandType::None;
        std::string name;  // object name of the placement in the template
    };

    std::string name;     // the template's object name
    int colorCount = 0;   // number of paint choices
    VehicleType type = VehicleType::Car;
    int maxWeight = 0;
    std::vector<Placement> placements;

    // Clears result and fills it with the placements of that type, in template order.
    void GetContrabandPlacementsOfType(ContrabandType contrabandType, std::vector<Placement>& result) const;
    bool operator==(const VehicleTemplateInfo& other) const { return name == other.name; }
};

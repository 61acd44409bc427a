/*
 * Filters a template's placements by contraband type into a vector the caller owns and can reuse
 * between calls.
 */
#include "game/NPC/VehicleTemplateInfo.h"

void VehicleTemplateInfo::GetContrabandPlacementsOfType(ContrabandType contrabandType,
                                                        std::vector<Placement>& result) const {
    result.clear();
    for (const Placement& placement : placements)
        if (placement.type == contrabandType) result.push_back(placement);
}

/*
 * Looks up the type of each carried line and fails on the first prohibited category; lines of
 * unknown type are skipped, and without a cargo list everybody passes.
 */
#include "game/Regulations/CargoCategoryCondition.h"

#include <algorithm>

#include "game/Cargo/CargoTypesList.h"

bool CargoCategoryCondition::IsCompliant(const NPCData& npc) const {
    if (!cargoList) return true;
    for (const CargoData& line : npc.cargoData) {
        const auto type = cargoList->Get(line.typeId);
        if (!type) continue;
        if (std::find(prohibitedCategories.begin(), prohibitedCategories.end(), type->category) !=
            prohibitedCategories.end())
            return false;
    }
    return true;
}

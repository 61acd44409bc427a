/*
 * Holds the declared quantities of one country's travellers against the limits, taking the type
 * from the carried line and the number from the declaration at the same index.
 */
#include "game/Regulations/CargoLimitCondition.h"

#include "game/Cargo/CargoTypesList.h"

bool CargoLimitCondition::IsCompliant(const NPCData& npc) const {
    if (!country || npc.countryId != country->id) return true;
    // Nothing carried, nothing over the limit: such a traveller has no cargo list to show.
    if (npc.cargoData.empty()) return true;
    const DocumentField field = npc.FindField(DocumentFieldType::CargoList);
    if (field.type == DocumentFieldType::None) return false;
    // Both lists are walked together, so the shorter one ends the loop.
    for (size_t i = 0; i < npc.cargoData.size() && i < field.cargoQuantities.size(); ++i) {
        const CargoType* type = cargoTypes ? cargoTypes->Find(npc.cargoData[i].typeId).get() : nullptr;
        if (!type) continue;
        // The limit itself is allowed: with a limit of 5, 5 passes and 6 fails.
        for (const Limit& limit : limits)
            if (limit.cargoType == type && limit.count < field.cargoQuantities[i]) return false;
    }
    return true;
}

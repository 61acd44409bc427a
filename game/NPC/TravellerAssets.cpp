/*
 * Connects the traveller asset classes with the type names used in content files. The registration
 * has to run before any of these assets is loaded, since a name can only be resolved once it is
 * known.
 */
#include "game/NPC/TravellerAssets.h"

#include "game/NPC/NPCDataGenerator.h"
#include "game/Regulations/AgeCondition.h"
#include "game/Regulations/CargoCategoryCondition.h"
#include "game/Regulations/CargoLimitCondition.h"
#include "game/Regulations/EntryReasonCondition.h"
#include "game/Regulations/NoCargoCondition.h"
#include "game/Regulations/ProhibitedProffesionCondition.h"
#include "game/Regulations/RegulationDefinition.h"
#include "game/Regulations/RegulationsList.h"
#include "game/Regulations/VaccineCondition.h"
#include "engine/Resources/Resources.h"

void RegisterTravellerAssetTypes() {
    using engine::Resources;
    // The base condition is registered under its own name beside the specific ones.
    Resources::RegisterType<RegulationCondition>("RegulationCondition");
    Resources::RegisterType<AgeCondition>("AgeCondition");
    Resources::RegisterType<CargoCategoryCondition>("CargoCategoryCondition");
    Resources::RegisterType<CargoLimitCondition>("CargoLimitCondition");
    Resources::RegisterType<EntryReasonCondition>("EntryReasonCondition");
    Resources::RegisterType<NoCargoCondition>("NoCargoCondition");
    // The string is the lookup key, so its spelling has to match the content files; changing it
    // here alone would break the link.
    Resources::RegisterType<ProhibitedProffesionCondition>("ProhibitedProffesionCondition");
    Resources::RegisterType<VaccineCondition>("VaccineCondition");
    Resources::RegisterType<RegulationDefinition>("RegulationDefinition");
    Resources::RegisterType<RegulationsList>("RegulationsList");
    Resources::RegisterType<NPCDataGenerator>("NPCDataGenerator");
}

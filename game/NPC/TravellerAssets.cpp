#include "NPC/TravellerAssets.h"

#include "NPC/NPCDataGenerator.h"
#include "Regulations/AgeCondition.h"
#include "Regulations/CargoCategoryCondition.h"
#include "Regulations/CargoLimitCondition.h"
#include "Regulations/EntryReasonCondition.h"
#include "Regulations/NoCargoCondition.h"
#include "Regulations/ProhibitedProffesionCondition.h"
#include "Regulations/RegulationDefinition.h"
#include "Regulations/RegulationsList.h"
#include "Regulations/VaccineCondition.h"
#include "engine/Resources/Resources.h"

void RegisterTravellerAssetTypes() {
    using engine::Resources;
    Resources::RegisterType<RegulationCondition>("RegulationCondition");
    Resources::RegisterType<AgeCondition>("AgeCondition");
    Resources::RegisterType<CargoCategoryCondition>("CargoCategoryCondition");
    Resources::RegisterType<CargoLimitCondition>("CargoLimitCondition");
    Resources::RegisterType<EntryReasonCondition>("EntryReasonCondition");
    Resources::RegisterType<NoCargoCondition>("NoCargoCondition");
    Resources::RegisterType<ProhibitedProffesionCondition>("ProhibitedProffesionCondition");
    Resources::RegisterType<VaccineCondition>("VaccineCondition");
    Resources::RegisterType<RegulationDefinition>("RegulationDefinition");
    Resources::RegisterType<RegulationsList>("RegulationsList");
    Resources::RegisterType<NPCDataGenerator>("NPCDataGenerator");
}

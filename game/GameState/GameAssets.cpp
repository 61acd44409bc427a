#include "GameState/GameAssets.h"

#include <filesystem>

#include "Buildings/BuildingDefinition.h"
#include "Buildings/BuildingsList.h"
#include "Cargo/CargoType.h"
#include "Cargo/CargoTypesList.h"
#include "Contraband/ContrabandTypesList.h"
#include "Documents/CountryData.h"
#include "Documents/CountryDataList.h"
#include "Documents/DocumentDefinition.h"
#include "Documents/DocumentsList.h"
#include "Equipment/ItemDefinition.h"
#include "Equipment/ItemsList.h"
#include "GameState/GameConfig.h"
#include "NPC/TravellerAssets.h"
#include "PlayerLevelData.h"
#include "Quests/Quest.h"
#include "Quests/QuestsList.h"
#include "Smugglers/SmugglerDefinition.h"
#include "Smugglers/SmugglersList.h"
#include "engine/Resources/Resources.h"
#include "shop/ShopCatalog.h"

namespace {

// Folders of content/ that hold data assets; the others (localization, sound recipes ...) do not.
const char* const AssetFolders[] = {"config",    "shop",       "buildings", "equipment", "cargo",
                                    "contraband", "countries", "documents", "smugglers", "quests",
                                    "regulations", "npc",        "levels"};

}  // namespace

void RegisterGameAssetTypes() {
    using engine::Resources;
    Resources::RegisterType<GameConfig>("GameConfig");
    Resources::RegisterType<ShopCatalog>("ShopCatalog");
    Resources::RegisterType<BuildingDefinition>("BuildingDefinition");
    Resources::RegisterType<BuildingsList>("BuildingsList");
    Resources::RegisterType<ItemDefinition>("ItemDefinition");
    Resources::RegisterType<ItemsList>("ItemsList");
    Resources::RegisterType<CargoType>("CargoType");
    Resources::RegisterType<CargoTypesList>("CargoTypesList");
    Resources::RegisterType<ContrabandTypesList>("ContrabandTypesList");
    Resources::RegisterType<CountryData>("CountryData");
    Resources::RegisterType<CountryDataList>("CountryDataList");
    Resources::RegisterType<DocumentDefinition>("DocumentDefinition");
    Resources::RegisterType<DocumentsList>("DocumentsList");
    Resources::RegisterType<SmugglerDefinition>("SmugglerDefinition");
    Resources::RegisterType<SmugglersList>("SmugglersList");
    Resources::RegisterType<Quest>("Quest");
    Resources::RegisterType<QuestsList>("QuestsList");
    Resources::RegisterType<PlayerLevelData>("PlayerLevelData");
    RegisterTravellerAssetTypes();
}

int LoadGameContent(const std::string& contentDir) {
    RegisterGameAssetTypes();
    int loaded = 0;
    for (const char* folder : AssetFolders) {
        std::filesystem::path path = std::filesystem::path(contentDir) / folder;
        std::error_code error;
        if (std::filesystem::is_directory(path, error)) loaded += engine::Resources::LoadFolder(path.string());
    }
    return loaded;
}

/*
 * Links the type names used in content files to C++ classes, then loads the files. LoadGameContent
 * is the entry point: it registers the types, walks a fixed list of folders and adds up what each
 * one loaded. A new asset class needs a registration, and a new folder needs an entry in the list,
 * or its files are not loaded from here.
 */
#include "game/GameState/GameAssets.h"

#include <filesystem>

#include "game/Buildings/BuildingDefinition.h"
#include "game/Buildings/BuildingsList.h"
#include "game/Cargo/CargoType.h"
#include "game/Cargo/CargoTypesList.h"
#include "game/Contraband/ContrabandTypesList.h"
#include "game/Documents/CountryData.h"
#include "game/Documents/CountryDataList.h"
#include "game/Documents/DocumentDefinition.h"
#include "game/Documents/DocumentsList.h"
#include "game/Equipment/ItemDefinition.h"
#include "game/Equipment/ItemsList.h"
#include "game/GameState/GameConfig.h"
#include "game/NPC/TravellerAssets.h"
#include "game/PlayerLevelData.h"
#include "game/Quests/Quest.h"
#include "game/Quests/QuestsList.h"
#include "game/Quests/CareerQuests.h"
#include "game/Smugglers/SmugglerDefinition.h"
#include "game/Smugglers/SmugglersList.h"
#include "game/Tutorial/TutorialSequence.h"
#include "game/Tutorial/TutorialTravellers.h"
#include "game/Tutorial/TutorialsList.h"
#include "engine/Resources/Resources.h"
#include "game/ADS/InHouseAdsList.h"
#include "game/shop/ShopCatalog.h"

namespace {

// Folders of content/ that hold data assets; the others (localization, sound recipes ...) do not.
const char* const AssetFolders[] = {"config",    "shop",       "buildings", "equipment", "cargo",
                                    "contraband", "countries", "documents", "smugglers", "quests",
                                    "regulations", "npc",        "levels",    "tutorial"};

}  // namespace

// The string is the name content files give in "type", so it is part of the file format: the C++
// class can be renamed freely, but a changed string no longer matches existing files.
void RegisterGameAssetTypes() {
    using engine::Resources;
    Resources::RegisterType<GameConfig>("GameConfig");
    Resources::RegisterType<ShopCatalog>("ShopCatalog");
    Resources::RegisterType<InHouseAdsList>("InHouseAdsList");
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
    Resources::RegisterType<CareerQuests>("CareerQuests");
    Resources::RegisterType<PlayerLevelData>("PlayerLevelData");
    Resources::RegisterType<TutorialSequence>("TutorialSequence");
    Resources::RegisterType<TutorialsList>("TutorialsList");
    Resources::RegisterType<TutorialTravellers>("TutorialTravellers");
    // The traveller assets keep their own list of types, so additions of that kind belong there.
    RegisterTravellerAssetTypes();
}

int LoadGameContent(const std::string& contentDir) {
    // Types must be known before any folder is read, since a file names its class only by the
    // registered string.
    RegisterGameAssetTypes();
    int loaded = 0;
    for (const char* folder : AssetFolders) {
        std::filesystem::path path = std::filesystem::path(contentDir) / folder;
        std::error_code error;
        // A folder that is missing or cannot be examined is skipped without an error and adds
        // nothing to the count. With 3 assets in one folder, 5 in another and the rest absent, the
        // result is 8.
        if (std::filesystem::is_directory(path, error)) loaded += engine::Resources::LoadFolder(path.string());
    }
    return loaded;
}

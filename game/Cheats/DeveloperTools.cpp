#include "game/Cheats/DeveloperTools.h"

#include <filesystem>

#include "game/Cheats/Cheats.h"
#include "game/Cheats/CheatsNPCList.h"
#include "game/Cheats/DevConsole/DevConsole.h"
#include "game/UI/Console/DevConsoleTemplate.h"
#include "game/NPC/NPCDataGenerator.h"
#include "game/Regulations/RegulationsList.h"
#include "engine/Platform/Application.h"
#include "engine/Resources/Resources.h"
#include "engine/Scene/SceneObject.h"
#include "engine/Scene/Template.h"

int InitDeveloperTools(const std::string& contentDir) {
    // Comes before LoadFolder, so the type is known when the folder's assets are read.
    engine::Resources::RegisterType<CheatsNPCList>("CheatsNPCList");
    std::filesystem::path folder = std::filesystem::path(contentDir) / "cheats";
    std::error_code error;
    // The overload with an error_code returns false for a missing folder instead of throwing,
    // which gives 0.
    return std::filesystem::is_directory(folder, error) ? engine::Resources::LoadFolder(folder.string()) : 0;
}

void AddDeveloperTools() {
    auto& cheats = engine::SceneObject::Create("Cheats").AddComponent<Cheats>();
    cheats.npcGenerator = engine::Resources::Load<NPCDataGenerator>("NPCDataGenerator");
    cheats.regulations = engine::Resources::Load<RegulationsList>("RegulationsList");
    cheats.cheatNPC = engine::Resources::Load<CheatsNPCList>("CheatsNPCList");
    // Gives the cheats an empty list when none was loaded.
    if (!cheats.cheatNPC) cheats.cheatNPC = std::make_shared<CheatsNPCList>();
    // One console per run: it survives scene changes, and a second one removes itself.
    if (!DevConsole::instance()) engine::Instantiate(DevConsoleTemplate::Make());
}

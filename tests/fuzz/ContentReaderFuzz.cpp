// Any bytes as content files (split at lines "---"): each file loads or is skipped with a message,
// links resolve or drop their asset, and nothing crashes.
#include <unistd.h>

#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <string>
#include <string_view>

#include "engine/Core/Context.h"
#include "engine/Resources/Resources.h"
#include "game/Buildings/BuildingDefinition.h"
#include "game/Buildings/BuildingsList.h"
#include "game/Contraband/ContrabandTypesList.h"
#include "game/Equipment/ItemDefinition.h"
#include "game/Equipment/ItemsList.h"
#include "game/GameState/GameConfig.h"
#include "game/PlayerLevelData.h"
#include "game/Quests/CareerQuests.h"
#include "game/Quests/Quest.h"
#include "game/Quests/QuestsList.h"

namespace fs = std::filesystem;

namespace {

const fs::path& Folder() {
    static const fs::path folder = fs::temp_directory_path() / ("checkpoint-fuzz-content-" + std::to_string(::getpid()));
    return folder;
}

void RegisterTypes() {
    using engine::Resources;
    Resources::RegisterType<GameConfig>("GameConfig");
    Resources::RegisterType<BuildingDefinition>("BuildingDefinition");
    Resources::RegisterType<BuildingsList>("BuildingsList");
    Resources::RegisterType<ItemDefinition>("ItemDefinition");
    Resources::RegisterType<ItemsList>("ItemsList");
    Resources::RegisterType<ContrabandTypesList>("ContrabandTypesList");
    Resources::RegisterType<Quest>("Quest");
    Resources::RegisterType<QuestsList>("QuestsList");
    Resources::RegisterType<CareerQuests>("CareerQuests");
    Resources::RegisterType<PlayerLevelData>("PlayerLevelData");
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    std::string_view text(reinterpret_cast<const char*>(data), size);
    std::error_code error;
    fs::remove_all(Folder(), error);
    fs::create_directories(Folder(), error);
    int files = 0;
    for (size_t start = 0; start <= text.size() && files < 8; ++files) {
        size_t end = text.find("\n---\n", start);
        if (end == std::string_view::npos) end = text.size();
        std::ofstream(Folder() / ("asset" + std::to_string(files) + ".json"), std::ios::binary)
            << text.substr(start, end - start);
        start = end + 5;
    }
    engine::Context context;
    RegisterTypes();
    engine::Resources::LoadFolder(Folder().string());
    for (const auto& asset : engine::Resources::All())
        if (!asset) std::abort();
    return 0;
}

// Loading the save: a long-played record (queue, running inspection, full warehouse, prison and
// transport, every quest, the day's smugglers) written by the game and read back as at start-up.
// Besides the time, each load's allocations and its peak heap above what was live before it.
#include <benchmark/benchmark.h>
#include <malloc.h>

#include <atomic>
#include <cstdlib>
#include <filesystem>
#include <memory>
#include <new>
#include <string>
#include <unistd.h>

#include "game/GameState/GameAssets.h"
#include "game/NPC/NPCDataGenerator.h"
#include "game/Utility/Save/SaveData.h"
#include "game/Utility/Save/SaveUtility.h"
#include "engine/Core/Clock.h"
#include "engine/Core/Context.h"
#include "engine/Core/Log.h"
#include "engine/Core/Random.h"
#include "engine/Platform/Application.h"
#include "engine/Resources/Resources.h"
#include "HeapCounter.h"
#include "tests/game/NPC/TravellerSceneSide.h"


namespace {

std::vector<StorageSlot> Slots(int count) {
    std::vector<StorageSlot> slots;
    for (int i = 0; i < count; ++i) {
        bool inmate = i % 3 == 0;
        slots.push_back({inmate ? SlotOccupation::Inmate : SlotOccupation::Contraband,
                         inmate ? ContrabandType::None : static_cast<ContrabandType>(1 + i % 4)});
    }
    return slots;
}

std::shared_ptr<InspectionResult> RunningInspection(const NPCData& npc) {
    auto result = std::make_shared<InspectionResult>();
    result->isInit = true;
    result->documentFields = npc.GetUniqueFieldsToCheck();
    for (const auto& field : result->documentFields) {
        auto row = std::make_shared<FieldComparison>();
        row->fieldName = "field_" + std::to_string(static_cast<int>(field.type));
        row->isCorrect = !field.isMismatched;
        result->documentComparison.push_back(std::move(row));
    }
    for (const auto& line : npc.cargoData) {
        auto row = std::make_shared<FieldComparison>();
        row->fieldName = "cargo_" + std::to_string(line.typeId);
        row->isCorrect = true;
        result->cargoComparison.push_back(std::move(row));
    }
    result->allContraband = {"Cash", "Drugs", "Tobacco"};
    return result;
}

// A record as after a long game: `travellers` of them queued and in the day's roster.
SaveData LongPlayedSave(NPCDataGenerator& generator, int travellers) {
    SaveData save;
    save.VERSION = 3;
    save.daysPlayed = 412;
    save.lastPlayedDate = Date{2026, 12, 26};
    save.money = 1'234'567;
    save.experience = 987'654;
    save.energy = 73.25f;
    save.tutorialSequenceIndex = 40;
    for (int i = 0; i < 40; ++i) save.showedTutorialViews.push_back("TutorialView_" + std::to_string(i));
    for (int i = 0; i < travellers; ++i) {
        auto entry = std::make_shared<QueueEntry>();
        entry->isInit = true;
        entry->npcData = std::make_shared<NPCData>(generator.CreateNew(-1, i % 4 == 0));
        save.npcQueue.push_back(std::move(entry));
    }
    save.inspectedNpc = save.npcQueue.front();
    save.inspectionResult = RunningInspection(*save.inspectedNpc->npcData);
    save.contrabandStorage = Slots(240);
    save.prisonStorage = Slots(120);
    save.transportStorage = Slots(120);
    for (int i = 0; i < 14; ++i) {
        auto building = std::make_shared<Building>();
        building->definitionId = 100 + i;
        building->currentLevel = i % 5;
        save.buildings.push_back(std::move(building));
    }
    for (int i = 0; i < 10; ++i) {
        auto item = std::make_shared<Item>();
        item->definitionId = 200 + i;
        item->level = i % 4;
        item->durability = 37.5f + static_cast<float>(i);
        save.equipment.push_back(std::move(item));
    }
    for (int i = 0; i < travellers; ++i) {
        SmugglerData smuggler;
        smuggler.type = static_cast<SmugglerType>(1 + i % 2);
        smuggler.spawnIndex = i;
        smuggler.definitionId = 300 + i % 6;
        smuggler.number = 1000 + i;
        smuggler.npcData = std::make_shared<NPCData>(generator.CreateNew(-1, true));
        save.smugglers.push_back(std::move(smuggler));
    }
    for (int i = 0; i < 600; ++i) {
        auto quest = std::make_shared<QuestData>();
        quest->id = i;
        quest->progress = i * 7 % 50;
        quest->isFinished = i % 3 == 0;
        quest->rewardCollected = i % 6 == 0;
        quest->isCareerQuest = i % 10 == 0;
        save.questData.push_back(std::move(quest));
    }
    for (int i = 0; i < 30; ++i) save.inHouseAdsIndeces.push_back(i);
    return save;
}

// The game's content, a data folder with the saved record in it, removed again at the end.
class SavedGame {
public:
    explicit SavedGame(int travellers)
        : dataDir(std::filesystem::temp_directory_path() / ("checkpoint-bench-save-" + std::to_string(::getpid()))) {
        engine::Log::SetEchoToStderr(false);
        engine::Clock::SetFixed(*engine::Clock::ParseIso8601("2026-12-26T10:00:00Z"));
        engine::Random::InitState(5);
        std::filesystem::remove_all(dataDir);
        std::filesystem::create_directories(dataDir);
        engine::Application::SetPersistentDataPath(dataDir.string());
        LoadGameContent(CHECKPOINT_CONTENT_DIR);
        auto generator = engine::Resources::Load<NPCDataGenerator>("NPCDataGenerator");
        if (!generator) return;
        TravellerSceneSide::FillIn(*generator);
        ok = SaveUtility::SaveData(FileName, LongPlayedSave(*generator, travellers));
        std::error_code ec;
        fileBytes = static_cast<double>(std::filesystem::file_size(dataDir / FileName, ec));
    }
    ~SavedGame() {
        std::error_code ec;
        std::filesystem::remove_all(dataDir, ec);
    }
    SavedGame(const SavedGame&) = delete;
    SavedGame& operator=(const SavedGame&) = delete;

    static constexpr const char* FileName = "save.dat";
    bool ok = false;
    double fileBytes = 0;

private:
    engine::Context context;
    std::filesystem::path dataDir;
};

void BM_LoadSave(benchmark::State& state) {
    SavedGame game(static_cast<int>(state.range(0)));
    if (!game.ok) {
        state.SkipWithError("the record could not be written");
        return;
    }
    long long made = 0;
    long long peak = 0;
    long long kept = 0;
    for (auto _ : state) {
        long long allocationsBefore = HeapCounter::allocations.load();
        long long live = HeapCounter::liveBytes.load();
        HeapCounter::peakBytes.store(live);
        auto saved = SaveUtility::GetSavedData<SaveData>(SavedGame::FileName);
        benchmark::DoNotOptimize(saved.data.npcQueue.data());
        if (!saved.ok || !saved.problems.empty()) {
            state.SkipWithError("the record did not read back whole");
            return;
        }
        made += HeapCounter::allocations.load() - allocationsBefore;
        peak = std::max(peak, HeapCounter::peakBytes.load() - live);
        kept = HeapCounter::liveBytes.load() - live;
    }
    double loads = static_cast<double>(state.iterations());
    state.counters["fileKiB"] = game.fileBytes / 1024.0;
    state.counters["allocs/load"] = static_cast<double>(made) / loads;
    state.counters["peakKiB"] = static_cast<double>(peak) / 1024.0;
    state.counters["recordKiB"] = static_cast<double>(kept) / 1024.0;  // what the loaded record holds
    state.counters["peak/file"] = static_cast<double>(peak) / game.fileBytes;
    state.SetBytesProcessed(static_cast<int64_t>(game.fileBytes * loads));
}
// A full day's queue and roster, and a record grown far past what a player reaches.
BENCHMARK(BM_LoadSave)->Arg(12)->Arg(200)->Unit(benchmark::kMillisecond);

}  // namespace

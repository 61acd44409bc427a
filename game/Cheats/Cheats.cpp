#include "game/Cheats/Cheats.h"

#include <algorithm>
#include <iterator>
#include <vector>

#include "game/Cheats/CheatsNPCList.h"
#include "game/Cheats/DevConsole/ConsoleCommandTable.h"
#include "game/Cheats/DevConsole/DevConsole.h"
#include "game/GameState/Events.h"
#include "game/GameState/GameState.h"
#include "game/NPC/NPCDataGenerator.h"
#include "game/Regulations/RegulationsList.h"
#include "game/UI/BaseView.h"
#include "game/UI/Hud/VehiclesQueueView.h"
#include "game/Utility/MathUtility.h"
#include "game/Utility/Save/SaveData.h"
#include "game/Utility/TimeUtility.h"
#include "game/VehicleQueueControler.h"
#include "engine/Core/Log.h"
#include "engine/Scene/SceneObject.h"
#include "engine/Scene/World.h"
#include "engine/UI/Button.h"

namespace {

void Refuse(const std::string& message) { DevConsole::Log("[ERROR] " + message); }

}  // namespace

// Accepts 0 to Count() - 1. The choice goes both into the live list and, as an id with the time of
// the change, into the save data, so the two agree.
void Cheats::SetRegulation(int index) {
    if (!regulations || index < 0 || index >= regulations->Count()) {
        Refuse("SetRegulation: no regulation at index " + std::to_string(index));
        return;
    }
    std::shared_ptr<RegulationDefinition> regulation = (*regulations)[index];
    if (!regulation) return;
    regulations->currentRegulation = regulation;
    GameState::saveData().currentRegulationId = regulation->id;
    GameState::saveData().lastRegulationChange = TimeUtility::Now();
}

void Cheats::AddNpcToQueue(int carIndex) {
    // A missing generator counts as no vehicles, so the check below refuses the request before the
    // generator is used.
    int vehicles = npcGenerator ? static_cast<int>(npcGenerator->vehicles.size()) : 0;
    // With 3 vehicles, -1 to 2 are accepted. The separate zero test is needed because -1 would
    // pass the range check even with nothing to choose from.
    if (carIndex < -1 || carIndex >= vehicles || vehicles == 0) {
        Refuse("AddNpcToQueue: no vehicle at index " + std::to_string(carIndex));
        return;
    }
    auto entry = std::make_shared<QueueEntry>();
    entry->isInit = true;
    entry->npcData = std::make_shared<NPCData>(npcGenerator->CreateNew(carIndex, false));
    GameState::saveData().npcQueue.push_back(entry);
    // In a scene without a queue controller the entry still stays in the saved queue.
    if (auto* queue = engine::World::FindObjectOfType<VehicleQueueControler>()) queue->SpawnNext();
    Events::OnQueueStateChanged.Raise();
}

void Cheats::RecordNPC(const std::string& name) {
    const auto& inspected = GameState::saveData().inspectedNpc;
    // Recording needs a running inspection with its data; otherwise nothing is added.
    if (!inspected || !inspected->isInit || !inspected->npcData || !cheatNPC) return;
    // An unnamed recording takes the present list size as its key, so with 4 entries already there
    // it becomes "4".
    std::string key = name.empty() ? std::to_string(cheatNPC->npcs.size()) : name;
    cheatNPC->npcs.push_back({key, inspected->npcData});
}

void Cheats::RestoreNPC(const std::string& name) {
    if (!cheatNPC) return;
    const CheatsNPCList::CheatedNPC* found = nullptr;
    for (const auto& npc : cheatNPC->npcs)
        if (npc.key == name) {
            found = &npc;
            break;
        }
    if (!found || !found->data) return;
    auto* queue = engine::World::FindObjectOfType<VehicleQueueControler>();
    if (!queue) {
        Refuse("RestoreNPC: there is no vehicle queue in this scene");
        return;
    }
    const auto& inspected = GameState::saveData().inspectedNpc;
    if (inspected && inspected->isInit) ReplaceRunningInspection(*queue);
    auto entry = std::make_shared<QueueEntry>();
    entry->isInit = true;
    entry->npcData = found->data;
    auto& queueEntries = GameState::saveData().npcQueue;
    queueEntries.insert(queueEntries.begin(), entry);
    queue->SpawnNext();
    queue->MoveCarToInspection();
    if (auto* screen = engine::World::FindObjectOfType<VehiclesQueueView>()) {
        if (screen->openGateBtn) screen->openGateBtn->sceneObject().SetActive(false);
        if (screen->startInspectionBtn) screen->startInspectionBtn->sceneObject().SetActive(true);
    }
}

// The running inspection's screens close first, so none of them keeps the record or the
// camera of a vehicle that is about to go.
void Cheats::ReplaceRunningInspection(VehicleQueueControler& queue) {
    // The checkpoint screen is found on the stack: a view opened over it hides it, and a hidden
    // object is not found in the scene.
    const auto& views = GameState::activeViews();
    auto checkpoint = std::find_if(views.begin(), views.end(),
                                   [](const auto& view) { return dynamic_cast<VehiclesQueueView*>(view.get()) != nullptr; });
    std::vector<engine::Ref<BaseView>> above(checkpoint == views.end() ? views.begin() : std::next(checkpoint), views.end());
    for (auto it = above.rbegin(); it != above.rend(); ++it)
        if (*it) (*it)->CloseView(true);
    queue.AbandonInspection();
}

void Cheats::ListRecordedNPC() {
    if (!cheatNPC) return;
    for (const auto& npc : cheatNPC->npcs) DevConsole::Log(npc.key);
}

void Cheats::AddMoney(int amount) { GameState::AddMoney(amount); }
void Cheats::AddPremium(int amount) { GameState::AddPremiumMoney(amount); }
// Experience stops at 0: the first level starts there and its progress is measured from it.
void Cheats::AddExp(int amount) {
    SaveData& save = GameState::saveData();
    const int gain = MathUtility::RoundToInt(GameState::bonusMultipliers().expMultiplier * static_cast<float>(amount));
    if (MathUtility::SaturatingAdd(save.experience, gain) >= 0) {
        GameState::AddExp(amount);
        return;
    }
    const int old = save.experience;
    save.experience = 0;
    Events::ExpChanged(old, 0);
}

void Cheats::AddEnergy(int amount) { GameState::AddEnergy(static_cast<float>(amount)); }

// Sets only the day's spawn counter to zero; entries already waiting in the saved queue remain.
// The event lets listeners react to the new count.
void Cheats::ResetQueue() {
    GameState::saveData().dailySpawnedCount = 0;
    Events::OnQueueStateChanged.Raise();
}

// Echoes its arguments to the engine log and the console, which shows whether parsing and order
// are right: 1, 2 and 3 print as "1, 2, 3".
void Cheats::TEST(int a, int b, int c) {
    std::string line = std::to_string(a) + ", " + std::to_string(b) + ", " + std::to_string(c);
    engine::Log::Info(line);
    DevConsole::Log(line);
}

void Cheats::RegisterConsoleCommands(ConsoleCommandRegistry& registry) {
    using P = ConsoleParameterDecl;
    auto each = [&registry](const char* method, std::vector<ConsoleParameterDecl> params,
                            std::function<void(Cheats&, const ConsoleArgs&)> run) {
        registry.OnEach<Cheats>("Cheats", method, ConsoleCommandAttribute(), std::move(params), std::move(run));
    };
    each("SetRegulation", {P::Int("index")}, [](Cheats& c, const ConsoleArgs& a) { c.SetRegulation(a.Int(0)); });
    each("AddNpcToQueue", {P::Int("carIndex")}, [](Cheats& c, const ConsoleArgs& a) { c.AddNpcToQueue(a.Int(0)); });
    each("RecordNPC", {P::Text("name")}, [](Cheats& c, const ConsoleArgs& a) { c.RecordNPC(a.Text(0)); });
    each("RestoreNPC", {P::Text("name")}, [](Cheats& c, const ConsoleArgs& a) { c.RestoreNPC(a.Text(0)); });
    each("ListRecordedNPC", {}, [](Cheats& c, const ConsoleArgs&) { c.ListRecordedNPC(); });
    each("AddMoney", {P::Int("amount")}, [](Cheats& c, const ConsoleArgs& a) { c.AddMoney(a.Int(0)); });
    each("AddPremium", {P::Int("amount")}, [](Cheats& c, const ConsoleArgs& a) { c.AddPremium(a.Int(0)); });
    each("AddExp", {P::Int("amount")}, [](Cheats& c, const ConsoleArgs& a) { c.AddExp(a.Int(0)); });
    each("AddEnergy", {P::Int("amount")}, [](Cheats& c, const ConsoleArgs& a) { c.AddEnergy(a.Int(0)); });
    each("ResetQueue", {}, [](Cheats& c, const ConsoleArgs&) { c.ResetQueue(); });
    each("TEST", {P::Int("a"), P::Int("b"), P::Int("c")},
         [](Cheats& c, const ConsoleArgs& a) { c.TEST(a.Int(0), a.Int(1), a.Int(2)); });
}

#include "game/VehicleQueueControler.h"

#include "game/GameState/Events.h"
#include "game/GameState/GameConfig.h"
#include "game/GameState/GameState.h"
#include "game/Utility/TimeUtility.h"
#include "game/Vehicles/VehicleObject.h"
#include "game/Vehicles/VehicleSplineRider.h"
#include "engine/Core/Log.h"
#include "engine/Scene/SceneObject.h"
#include "engine/Scene/World.h"

namespace {

std::string TravellerName(const QueueEntry& entry) { return entry.npcData ? entry.npcData->name : std::string("?"); }
// Why no vehicle could be made for the entry: its name is not in the list, or its template is unusable.
std::string Missing(const QueueEntry& entry, bool found) {
    const std::string name = entry.npcData ? entry.npcData->vehicleName : std::string();
    if (found) return "vehicle template \"" + name + "\" cannot be built";
    return "no vehicle \"" + name + "\" in the vehicle list";
}

}  // namespace

// --- Frame hooks ------------------------------------------------------------------------------

void VehicleQueueControler::Awake() {
    inspectionFinished = Events::OnInspectionFinished.Subscribe(
        [this](const std::shared_ptr<InspectionResult>& result) { FinishInspection(result); });
}

void VehicleQueueControler::Start() { RestoreState(); }

void VehicleQueueControler::Update() { UpdateQueue(); }

// The subscription captures this, so it has to end before the object goes; otherwise the event
// would call into a destroyed controller.
void VehicleQueueControler::OnDestroy() { inspectionFinished.Reset(); }

// --- Spawn step -------------------------------------------------------------------------------

void VehicleQueueControler::UpdateQueue() {
    SaveData& save = GameState::saveData();
    // The capacity counts waiting entries alone, as the inspected one has already left the queue.
    const bool canSpawn = save.dailySpawnedCount < GameState::QueueDailyLimit() &&
                          static_cast<int>(save.npcQueue.size()) < GameState::QueueMaxCapacity() &&
                          !TutorialRunning();
    if (!canSpawn) {
        // The countdown stands still at a full interval while spawning is blocked.
        RestartSpawnInterval();
        return;
    }
    // A time equal to now still waits: with 1000 stored, tick 1000 returns and tick 1001 spawns.
    // The next interval starts from the current time, so a long absence brings one vehicle, not
    // one for each interval missed.
    if (save.nextVehicleTimestamp >= TimeUtility::Now()) return;

    auto entry = std::make_shared<QueueEntry>();
    entry->isInit = true;
    // The count before the increment is the index: with 3 spawned, index 3 is asked for and the
    // count becomes 4. Null leaves the traveller to the generator.
    entry->npcData = GameState::GetSmugglerNPCBySpawnIndex(save.dailySpawnedCount);
    if (!entry->npcData) {
        if (!npcGenerator) {
            engine::Log::Error("QUEUE: no traveller generator set; no vehicle comes");
            // Without the restart the time would stay in the past and the error would be logged on
            // every frame.
            RestartSpawnInterval();
            return;
        }
        entry->npcData = std::make_shared<NPCData>(npcGenerator->CreateNew(-1, false));
    }
    save.npcQueue.push_back(entry);
    save.dailySpawnedCount += 1;
    // Read after the increment: the interval that follows the new spawn index.
    RestartSpawnInterval();
    SpawnNext();
    Events::OnQueueStateChanged.Raise();
}

// Takes effect in a later Update, and only if spawning is allowed then; otherwise UpdateQueue
// overwrites the time with a full interval.
void VehicleQueueControler::SpeedUp() { GameState::saveData().nextVehicleTimestamp = TimeUtility::Now(); }

bool VehicleQueueControler::TutorialRunning() { return static_cast<bool>(GameState::tutorialManager()); }

void VehicleQueueControler::RestartSpawnInterval() {
    GameState::saveData().nextVehicleTimestamp = TimeUtility::AddSecondsToNow(GameConfig::Instance().NextSpawnInterval());
}

// --- Queue actions ----------------------------------------------------------------------------

void VehicleQueueControler::SpawnNext() {
    // A front entry that has a vehicle is left alone, so this may be called after any change to
    // the queue. If A and B wait and A's vehicle cannot be made, A is removed, B gets its vehicle
    // and the event is raised once, after the loop.
    auto& queue = GameState::saveData().npcQueue;
    bool dropped = false;
    while (!queue.empty()) {
        QueueEntry& head = *queue.front();
        if (head.vehicleInstance) break;
        const engine::Template* source = head.npcData ? GetVehicleWithName(head.npcData->vehicleName) : nullptr;
        if (npcGenerator && source) npcGenerator->ValidateNPCData(*head.npcData);
        VehicleObject* vehicle = source ? CreateVehicle(*source, *head.npcData, nullptr) : nullptr;
        if (!vehicle) {
            // A vehicle no longer in the list would fail at every start: the traveller leaves.
            engine::Log::Error("QUEUE: " + Missing(head, source != nullptr) + "; traveller " + TravellerName(head) +
                               " leaves the queue");
            // head refers into this entry and may dangle once it is erased, so the log line comes
            // first.
            queue.erase(queue.begin());
            dropped = true;
            continue;
        }
        head.vehicleInstance = vehicle;
        StartRoad(head, RoadSegment::Start, false);
        break;
    }
    if (dropped) Events::OnQueueStateChanged.Raise();
}

void VehicleQueueControler::MoveCarToInspection() {
    SaveData& save = GameState::saveData();
    if (save.npcQueue.empty()) return;
    if (save.inspectedNpc && save.inspectedNpc->isInit) {
        // Two vehicles would share the inspection point and the inspected one would be lost.
        engine::Log::Warning("QUEUE: a vehicle is already at the inspection point; the gate stays shut");
        return;
    }
    std::shared_ptr<QueueEntry> head = save.npcQueue.front();
    OpenGate(enterAnimations);
    StartRoad(*head, RoadSegment::Driveway, false);
    save.inspectedNpc = head;
    save.npcQueue.erase(save.npcQueue.begin());
    if (cargoPlace.SpawnCargo && head->npcData) cargoPlace.SpawnCargo(head->npcData->cargoData);
    Events::OnQueueStateChanged.Raise();
    SpawnNext();
}

void VehicleQueueControler::FinishInspection(const std::shared_ptr<InspectionResult>& result) {
    if (cargoPlace.DestroySpawnedCargo) cargoPlace.DestroySpawnedCargo();
    SaveData& save = GameState::saveData();
    // A null result counts as None and takes the default branch, so the vehicle is not moved.
    const InspectionDecision decision = result ? result->playerDecision : InspectionDecision::None;
    if (save.inspectedNpc) {
        switch (decision) {
            case InspectionDecision::TurnBack:
                // StartRoad reaches the vehicle through the entry, so it must run before
                // inspectedNpc is cleared below.
                StartRoad(*save.inspectedNpc, RoadSegment::TurnAway, true);
                OpenGate(turnAroundAnimations);
                break;
            case InspectionDecision::LetIn:
                StartRoad(*save.inspectedNpc, RoadSegment::LetIn, true);
                OpenGate(exitAnimations);
                break;
            default:  // Arrest: the vehicle stands until the result screen removes it
                break;
        }
    }
    save.inspectedNpc = nullptr;
    save.inspectionResult = nullptr;
    save.dailyCheckedCount += 1;
}

void VehicleQueueControler::AbandonInspection() {
    SaveData& save = GameState::saveData();
    if (!save.inspectedNpc) return;
    if (cargoPlace.DestroySpawnedCargo) cargoPlace.DestroySpawnedCargo();
    if (VehicleObject* vehicle = save.inspectedNpc->vehicleInstance.get()) engine::World::Destroy(&vehicle->sceneObject());
    save.inspectedNpc = nullptr;
    save.inspectionResult = nullptr;
}

void VehicleQueueControler::AddNPCToQueue(const NPCData& npc) {
    // Goes past the countdown, the daily limit and the capacity, and leaves dailySpawnedCount as
    // it is. The entry owns a copy, so npc need not outlive the call.
    auto entry = std::make_shared<QueueEntry>();
    entry->isInit = true;
    entry->npcData = std::make_shared<NPCData>(npc);
    GameState::saveData().npcQueue.push_back(entry);
    SpawnNext();
    Events::OnQueueStateChanged.Raise();
}

// --- Restore step -----------------------------------------------------------------------------

void VehicleQueueControler::RestoreState() {
    // The waiting queue comes first and does not depend on the inspected entry, so the early
    // returns below do not cost it its front vehicle.
    SpawnNext();
    SaveData& save = GameState::saveData();
    if (!save.inspectedNpc || !save.inspectedNpc->isInit) {
        // An entry without isInit counts as none; it is replaced by null so that a check of the
        // pointer is enough later.
        save.inspectedNpc = nullptr;
        return;
    }
    QueueEntry& inspected = *save.inspectedNpc;
    const engine::Template* source = inspected.npcData ? GetVehicleWithName(inspected.npcData->vehicleName) : nullptr;
    if (source && npcGenerator) npcGenerator->ValidateNPCData(*inspected.npcData);
    engine::SceneObject* parent = spawnPoint ? &spawnPoint->sceneObject() : nullptr;
    VehicleObject* vehicle = source ? CreateVehicle(*source, *inspected.npcData, parent) : nullptr;
    if (!vehicle) {
        // Without its vehicle the inspection cannot go on; it is dropped with its record.
        engine::Log::Error("QUEUE: " + Missing(inspected, source != nullptr) + "; the inspection of " +
                           TravellerName(inspected) + " is dropped");
        save.inspectedNpc = nullptr;
        save.inspectionResult = nullptr;
        return;
    }
    // The vehicle is put straight at the inspection point instead of driving there, and its rider,
    // if it has one, is marked as being on the driveway.
    if (inspectionPoint) {
        vehicle->transform().SetPosition(inspectionPoint->position());
        vehicle->transform().SetRotation(inspectionPoint->rotation());
    }
    VehicleSplineRider* rider = vehicle->splineRider.get();
    if (rider) {
        rider->spline = spline;
        rider->currentSegment = RoadSegment::Driveway;
    }
    inspected.vehicleInstance = vehicle;
    if (cargoPlace.SpawnCargo) cargoPlace.SpawnCargo(inspected.npcData->cargoData);
    // As if it had just arrived: the HUD offers the inspection at once.
    Events::CarFinishedRiding.Raise(rider, RoadSegment::Driveway);
}

// --- Helpers ----------------------------------------------------------------------------------

const engine::Template* VehicleQueueControler::GetVehicleWithName(const std::string& name) const {
    // The first valid template with that name wins. The pointer goes into the vehicles list and
    // holds only while the list is unchanged.
    for (const engine::Template& source : vehicles)
        if (source.IsValid() && source.name() == name) return &source;
    return nullptr;
}

VehicleObject* VehicleQueueControler::CreateVehicle(const engine::Template& source, NPCData& npc,
                                                    engine::SceneObject* parent) {
    engine::SceneObject& clone = engine::Instantiate(source, parent);
    auto* vehicle = clone.GetComponent<VehicleObject>();
    if (!vehicle) {
        engine::Log::Error("QUEUE: vehicle template \"" + source.name() + "\" has no VehicleObject on its root");
        // The clone already exists at this point and has to be removed, since the caller gets null
        // and could not do it.
        engine::World::Destroy(&clone);
        return nullptr;
    }
    vehicle->Init(npc);
    if (vehicle->splineRider) vehicle->splineRider->spline = spline;
    return vehicle;
}

void VehicleQueueControler::StartRoad(const QueueEntry& entry, RoadSegment road, bool destroyAtEnd) {
    // Does nothing when the entry has no vehicle or the vehicle has no rider, so callers need not
    // check.
    VehicleObject* vehicle = entry.vehicleInstance.get();
    if (vehicle && vehicle->splineRider) vehicle->splineRider->StartDriveSplineAtIdx(road, destroyAtEnd);
}

void VehicleQueueControler::OpenGate(const engine::Ref<MainGateAnimation>& gate) {
    if (gate) gate->Open();
}

#pragma once
// VehicleQueueControler: the checkpoint loop between inspections. A spawn timer adds travellers
// to the waiting queue; only the head has a vehicle in the scene, driving up to the gate. The
// open-gate action sends the head to the inspection point; the end of the inspection sends the
// vehicle away by the player's decision. After a restart the scene is rebuilt from the save.
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "game/Cargo/CargoData.h"
#include "game/Documents/NPCData.h"
#include "game/MainGateAnimation.h"
#include "game/NPC/NPCDataGenerator.h"
#include "game/Utility/Save/InspectionResult.h"
#include "game/Vehicles/QueueEntry.h"
#include "game/Vehicles/RoadSegment.h"
#include "engine/Core/Signal.h"
#include "engine/Resources/AssetRef.h"
#include "engine/Scene/Component.h"
#include "engine/Scene/Ref.h"
#include "engine/Scene/Template.h"
#include "engine/Scene/Transform.h"
#include "engine/Splines/SplineContainer.h"

class VehicleObject;

class VehicleQueueControler : public engine::Component {
public:
    // The scene's cargo place: unloads the inspected traveller's cargo and clears it again.
    struct CargoPlaceLink {
        std::function<void(const std::vector<CargoData>&)> SpawnCargo;
        std::function<void()> DestroySpawnedCargo;
    };

    engine::AssetRef<NPCDataGenerator> npcGenerator;
    std::vector<engine::Template> vehicles;  // the vehicle list: a template per vehicleName
    engine::Ref<engine::Transform> spawnPoint;       // parent of a restored inspected vehicle
    engine::Ref<engine::Transform> inspectionPoint;  // where a vehicle stands for inspection
    engine::Ref<engine::SplineContainer> spline;     // road i is RoadSegment i
    engine::Ref<MainGateAnimation> enterAnimations;
    engine::Ref<MainGateAnimation> exitAnimations;
    engine::Ref<MainGateAnimation> turnAroundAnimations;
    CargoPlaceLink cargoPlace;

    // --- Actions ------------------------------------------------------------------------------
    void SpawnNext();             // gives the head a vehicle when it has none
    void MoveCarToInspection();   // the open-gate action; nothing while a vehicle is inspected
    void FinishInspection(const std::shared_ptr<InspectionResult>& result);  // OnInspectionFinished
    // The inspected vehicle and its unloaded cargo leave the scene undecided; no check is counted.
    void AbandonInspection();
    void AddNPCToQueue(const NPCData& npc);  // outside the timer, the count and the capacity
    void SpeedUp();               // the next frame may spawn

    // --- Steps the frame hooks run --------------------------------------------------------------
    void UpdateQueue();   // the spawn step, every frame
    void RestoreState();  // the restore step, on the first frame

    const engine::Template* GetVehicleWithName(const std::string& name) const;  // null when absent

protected:
    void Awake() override;
    void Start() override;
    void Update() override;
    void OnDestroy() override;

private:
    static bool TutorialRunning();
    static void RestartSpawnInterval();
    VehicleObject* CreateVehicle(const engine::Template& source, NPCData& npc, engine::SceneObject* parent);
    static void StartRoad(const QueueEntry& entry, RoadSegment road, bool destroyAtEnd);
    static void OpenGate(const engine::Ref<MainGateAnimation>& gate);

    engine::Subscription inspectionFinished;
};

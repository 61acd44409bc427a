#pragma once
// The smallest checkpoint scene the queue needs: four short straight roads, the spawn and
// inspection points, three gates, vehicle templates for the generator's vehicle names, and a
// cargo place that records what it is asked to do. Travellers come from the real content.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include <glm/gtc/quaternion.hpp>

#include "game/GameState/Events.h"
#include "game/GameState/GameConfig.h"
#include "game/GameState/GameState.h"
#include "game/MainGateAnimation.h"
#include "game/Utility/TimeUtility.h"
#include "game/VehicleQueueControler.h"
#include "game/Vehicles/VehicleObject.h"
#include "game/Vehicles/VehicleSplineRider.h"
#include "engine/Platform/Backend.h"
#include "engine/Core/Log.h"
#include "engine/Loop/Frame.h"
#include "engine/Scene/SceneObject.h"
#include "engine/Scene/Template.h"
#include "engine/Scene/World.h"
#include "engine/Splines/Spline.h"
#include "game/NPC/TravellerContentFixture.h"
#include "support/FixedStepBackend.h"

// Remembers the traveller each clone was dressed for.
class RecordingVehicle : public VehicleObject {
public:
    // Does not call the base Init, so initialising a clone here only records the name and the
    // call.
    void Init(NPCData& data) override {
        travellerName = data.name;
        ++initCalls;
    }
    std::string travellerName;
    int initCalls = 0;
};

// Ten frames make one second, so Frames(30) in a test means three seconds.
struct TenthSecondBackend : FixedStepBackend {
    TenthSecondBackend() : FixedStepBackend(0.1f) {}
};

class QueueScene : public TravellerContentFixture {
public:
    // Public because the free function RoadEnd in the inspection test reads it.
    static constexpr float RoadLength = 3.0f;

protected:

    void SetUp() override {
        TravellerContentFixture::SetUp();
        GameConfig& config = GameConfig::Instance();
        // Small enough that two waiting entries fill the queue and three spawns use up the day.
        config.baseQueueCapacity = 2;
        config.baseQueueDailyLimit = 3;
        config.spawnIntervals = {10.0f, 20.0f, 30.0f, 40.0f};
        // Tests that want a spawn move this back themselves; their frame waits last seconds, far
        // below an hour.
        GameState::saveData().nextVehicleTimestamp = TimeUtility::AddSecondsToNow(3600.0f);  // nothing due

        auto& roads = engine::SceneObject::Create("Roads");
        roads.transform().localPosition = {0.0f, 0.0f, 20.0f};
        auto& container = roads.AddComponent<engine::SplineContainer>();
        // The four roads lie on top of each other, so tests tell them apart by the rider's segment
        // and not by position.
        for (int i = 0; i < 4; ++i) container.AddSpline(Straight(RoadLength));
        inspection = &engine::SceneObject::Create("InspectionPoint");
        inspection->transform().localPosition = {50.0f, 0.0f, 10.0f};
        // The quarter turn tells a vehicle that took over the point's rotation from one that was
        // only moved there.
        inspection->transform().localRotation = glm::angleAxis(glm::radians(90.0f), glm::vec3{0.0f, 1.0f, 0.0f});
        spawn = &engine::SceneObject::Create("SpawnPoint");
        spawn->transform().localPosition = {-5.0f, 0.0f, 0.0f};

        auto& object = engine::SceneObject::Create("Queue");
        queue = &object.AddComponent<VehicleQueueControler>();
        queue->npcGenerator = generator;
        queue->spawnPoint = &spawn->transform();
        queue->inspectionPoint = &inspection->transform();
        queue->spline = &container;
        queue->enterAnimations = &Gate("EnterGate");
        queue->exitAnimations = &Gate("ExitGate");
        queue->turnAroundAnimations = &Gate("TurnGate");
        // A traveller's vehicleName has to match one of these to get a vehicle; the tests use
        // "Bicycle" as a name with no template.
        for (const char* name : {"Sedan", "Lorry", "Van"}) queue->vehicles.push_back(VehicleTemplate(name));
        // Each call appends one element, so the outer size counts calls and the inner size counts
        // cargo lines.
        queue->cargoPlace.SpawnCargo = [this](const std::vector<CargoData>& lines) { cargoSpawned.push_back(lines); };
        queue->cargoPlace.DestroySpawnedCargo = [this] { ++cargoDestroyed; };

        queueChanges = Events::OnQueueStateChanged.Subscribe([this] { ++queueChanged; });
        arrivals = Events::CarFinishedRiding.Subscribe(
            [this](VehicleSplineRider* rider, RoadSegment segment) { arrived.push_back({rider, segment}); });
        errorLog = engine::Log::OnMessage().Subscribe([this](engine::LogType type, const std::string& line) {
            if (type == engine::LogType::Error) errors.push_back(line);
        });
    }
    void TearDown() override {
        TravellerContentFixture::TearDown();
    }

    static engine::Spline Straight(float length) {
        // Handles of a third of the length space the control points evenly (0, 1, 2, 3 for length
        // 3), so the curve is straight and its parameter grows evenly with distance.
        const glm::vec3 third{length / 3.0f, 0.0f, 0.0f};
        return engine::Spline({engine::BezierKnot{{0.0f, 0.0f, 0.0f}, -third, third},
                               engine::BezierKnot{{length, 0.0f, 0.0f}, -third, third}});
    }
    static MainGateAnimation& Gate(const std::string& name) {
        auto& root = engine::SceneObject::Create(name);
        auto& barrier = engine::SceneObject::Create("Barrier", &root);
        auto& gate = root.AddComponent<MainGateAnimation>();
        gate.gateTransforms = {&barrier.transform()};
        gate.openTween.duration = 1.0f;
        gate.closeTween.duration = 1.0f;
        return gate;
    }
    static engine::Template VehicleTemplate(const std::string& name) {
        // The name is captured by copy because the builder runs later, when the referenced
        // argument may be gone.
        return engine::Template(name, [name](engine::SceneObject* parent) -> engine::SceneObject& {
            auto& root = engine::SceneObject::Create(name, parent);
            root.transform().localPosition = {1.0f, 0.0f, 1.0f};
            auto& vehicle = root.AddComponent<RecordingVehicle>();
            auto& rider = root.AddComponent<VehicleSplineRider>();
            rider.speed = 10.0f;
            rider.acceleration = 20.0f;
            vehicle.splineRider = &rider;
            return root;
        });
    }

    // A generated traveller in a vehicle of the given template name.
    std::shared_ptr<NPCData> Traveller(const std::string& vehicleName = "Sedan") {
        auto npc = std::make_shared<NPCData>(generator->CreateNew(-1, false));
        // Overrides whatever the generator picked, so the test decides which template is looked
        // up.
        npc->vehicleName = vehicleName;
        npc->name = "Traveller " + std::to_string(++travellers);
        return npc;
    }
    // Has a traveller but no vehicle instance, like an entry just loaded from a save; the queue
    // has to build the vehicle itself.
    std::shared_ptr<QueueEntry> Entry(const std::string& vehicleName = "Sedan") {
        auto entry = std::make_shared<QueueEntry>();
        entry->isInit = true;
        entry->npcData = Traveller(vehicleName);
        return entry;
    }
    static RecordingVehicle* VehicleOf(const std::shared_ptr<QueueEntry>& entry) {
        // The unchecked cast holds because each template in this scene adds a RecordingVehicle. An
        // entry without a vehicle gives null.
        return entry ? static_cast<RecordingVehicle*>(entry->vehicleInstance.get()) : nullptr;
    }
    static VehicleSplineRider* RiderOf(const std::shared_ptr<QueueEntry>& entry) {
        RecordingVehicle* vehicle = VehicleOf(entry);
        return vehicle ? vehicle->splineRider.get() : nullptr;
    }
    static size_t VehiclesInScene() { return engine::World::FindObjectsOfType<RecordingVehicle>(true).size(); }
    void Frames(int n) {
        for (int i = 0; i < n; ++i) engine::Frame::Run(backend);
    }

    struct Arrival {
        // Kept for comparing addresses only: a vehicle that leaves is destroyed at the end of its
        // road, before the test reads the list.
        VehicleSplineRider* rider;
        RoadSegment segment;
    };

    TenthSecondBackend backend;
    VehicleQueueControler* queue = nullptr;
    engine::SceneObject* inspection = nullptr;
    engine::SceneObject* spawn = nullptr;
    std::vector<std::vector<CargoData>> cargoSpawned;
    int cargoDestroyed = 0;
    int queueChanged = 0;
    int travellers = 0;
    std::vector<Arrival> arrived;
    std::vector<std::string> errors;
    engine::Subscription queueChanges;
    engine::Subscription arrivals;
    engine::Subscription errorLog;
};

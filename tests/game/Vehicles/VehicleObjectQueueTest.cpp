// The checkpoint world with the queue: a traveller's truck is built from its template, drives
// up, and its cargo is unloaded at the cargo place with the same placement names as on the truck.
#include <gtest/gtest.h>

#include <memory>
#include <set>
#include <string>

#include "game/Cargo/CargoPlace.h"
#include "game/Cargo/CargoStack.h"
#include "game/GameState/Events.h"
#include "game/GameState/GameConfig.h"
#include "game/GameState/GameState.h"
#include "game/Scenes/CheckpointWorld.h"
#include "game/Scenes/VehicleTemplates.h"
#include "game/VehicleQueueControler.h"
#include "game/Vehicles/Vehicle.h"
#include "game/Vehicles/VehicleSplineRider.h"
#include "engine/Backends/Headless/HeadlessBackend.h"
#include "engine/Loop/Frame.h"
#include "engine/Resources/Resources.h"

using namespace engine;

namespace {

class CheckpointQueue : public testing::Test {
protected:
    // The cargo type, its list and the config are registered as resources first; then the world is
    // built, and last the queue is connected to the parts of that world.
    void SetUp() override {
        apples->id = 1;
        apples->stackPrefab = "CargoStack_Apples";
        apples->name = "Apples";
        list->name = "CargoTypesList";
        list->elements.emplace_back(apples);
        Resources::Add(apples);
        Resources::Add(list);
        Resources::Add(std::make_shared<GameConfig>());
        parts = CheckpointWorld::Build();
        auto& queueObject = SceneObject::Create("Queue");
        queue = &queueObject.AddComponent<VehicleQueueControler>();
        CheckpointWorld::ConnectQueue(parts, *queue);
    }

    // A truck with one cargo line of three crates. The flags and the records run in parallel by
    // crate index, so only the middle crate, index 1, carries tobacco, and its record sits at the
    // same index.
    NPCData Trucker() const {
        NPCData npc;
        npc.vehicleName = "Truck_Box";
        CargoData line;
        line.typeId = 1;
        line.count = 3;
        line.contrabandType = ContrabandType::Tobacco;
        line.contrabandPlacement = {false, true, false};
        line.contrabandData = {nullptr, std::make_shared<ContrabandData>(), nullptr};
        npc.cargoData = {line};
        return npc;
    }

    std::shared_ptr<CargoType> apples = std::make_shared<CargoType>();
    std::shared_ptr<CargoTypesList> list = std::make_shared<CargoTypesList>();
    CheckpointWorld::Parts parts;
    VehicleQueueControler* queue = nullptr;
    HeadlessBackend backend;
};

TEST_F(CheckpointQueue, TheTruckAndTheCargoPlaceShareTheCargoPlacementNames) {
    queue->AddNPCToQueue(Trucker());
    ASSERT_EQ(GameState::saveData().npcQueue.size(), 1u);
    // The entry holds the vehicle through a more general type, so a cast is needed to reach the
    // driver, the rider and the cargo points.
    auto* truck = dynamic_cast<Vehicle*>(GameState::saveData().npcQueue[0]->vehicleInstance.get());
    ASSERT_NE(truck, nullptr);
    ASSERT_NE(truck->Driver(), nullptr);
    // A few frames let the drive that was started by queueing get under way.
    for (int i = 0; i < 3; ++i) Frame::Run(backend);
    EXPECT_TRUE(truck->splineRider->driving());

    queue->MoveCarToInspection();
    // The cargo is unloaded within the call above, so no frame is needed before asking for it.
    const auto unloaded = parts.cargoPlace->GetContrabandsInCargo();
    ASSERT_EQ(unloaded.size(), 1u);
    // The 1 is the flagged crate, counted from zero.
    EXPECT_EQ(unloaded[0]->name(), CargoStack::PlacementName(0, 1, 2));
    EXPECT_EQ(unloaded[0]->visibleInCamera.get(), parts.cargoPlace->camera.get());

    std::set<std::string> onTruck;
    // Inactive objects are left out of this search, so the set holds just the pieces that are
    // showing on the truck. Its equality with the single unloaded name shows that both stacks put
    // the piece in the same place.
    for (Contraband* c : truck->cargoSpawnPoints[0]->sceneObject().GetComponentsInChildren<Contraband>()) onTruck.insert(c->name());
    EXPECT_EQ(onTruck, std::set<std::string>{unloaded[0]->name()});
    // The pointers are compared: the placement must hold the traveller's own record, not an equal
    // copy, so a change made through one is seen through the other.
    EXPECT_EQ(parts.cargoPlace->FindContraband(unloaded[0]->name())->data,
              GameState::saveData().inspectedNpc->npcData->cargoData[0].contrabandData[1]);
}

}  // namespace

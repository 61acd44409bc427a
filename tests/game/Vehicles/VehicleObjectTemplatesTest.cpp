// The authored vehicle, driver and cargo templates hold together: unique placements of every
// type and visibility, a camera for every offered mode, and a clone that dresses and drives.
#include <gtest/gtest.h>

#include <map>
#include <set>
#include <string>

#include "game/Cargo/CargoInteraction.h"
#include "game/Cargo/CargoObject.h"
#include "game/Scenes/CargoTemplates.h"
#include "game/Scenes/CheckpointWorld.h"
#include "game/Scenes/DriverTemplates.h"
#include "game/Scenes/VehicleTemplates.h"
#include "game/Vehicles/Vehicle.h"
#include "engine/Backends/Headless/HeadlessBackend.h"
#include "engine/Loop/Frame.h"
#include "engine/Physics/BoxCollider.h"
#include "engine/Scene3D/MeshFilter.h"

using namespace engine;

namespace {

TEST(VehicleTemplatesContent, TwoCarsAndTwoTrucks) {
    std::map<VehicleType, int> kinds;
    std::set<std::string> names;
    // Works on the descriptions alone, without creating a vehicle for play.
    for (const VehicleTemplateInfo& info : VehicleTemplates::DescribeAll()) {
        ++kinds[info.type];
        names.insert(info.name);
        EXPECT_GT(info.colorCount, 0) << info.name;
        EXPECT_GT(info.maxWeight, 0) << info.name;
    }
    // Indexing the map gives 0 for a kind that never occurred, so a missing kind fails here like a
    // wrong count.
    EXPECT_EQ(kinds[VehicleType::Car], 2);
    EXPECT_EQ(kinds[VehicleType::Truck], 2);
    // The set drops duplicates, so four entries prove that the four names differ. Travellers refer
    // to a vehicle by this name.
    EXPECT_EQ(names.size(), 4u);
}

TEST(VehicleTemplatesContent, PlacementsAreUniqueCoverEveryTypeAndFaceIntoTheirHidingPlace) {
    for (const Template& t : VehicleTemplates::All()) {
        // Reads the component from the template itself, so the checks apply to the authored
        // content before it is cloned and dressed.
        Vehicle* vehicle = t.InspectComponent<Vehicle>();
        ASSERT_NE(vehicle, nullptr) << t.name();
        std::set<std::string> names;
        std::set<std::pair<ContrabandType, Contraband::Visibility>> kinds;
        for (const auto& placement : vehicle->GetCachedContrabandsList()) {
            // The insertion reports false for a name already present. Names must be unique within
            // a vehicle because a traveller's contraband record finds its placement by name.
            EXPECT_TRUE(names.insert(placement->name()).second) << t.name() << " " << placement->name();
            kinds.insert({placement->type, placement->visibility});
            EXPECT_EQ(placement->sceneObject().layer(), VehicleTemplates::ContrabandLayer);
            EXPECT_NE(placement->GetComponent<BoxCollider>(), nullptr);
            // This check stops the test, since the camera is dereferenced just below.
            ASSERT_TRUE(placement->visibleInCamera) << placement->name();
            if (placement->visibility == Contraband::Visibility::Hidden) {
                // The beam from the placement's camera travels along its forward axis.
                const glm::vec3 beam = placement->transform().position() - placement->visibleInCamera->transform().position();
                // A positive dot product means less than 90 degrees between the beam and the
                // placement's forward axis, so the beam goes into the hiding place and not out of
                // it.
                EXPECT_GT(glm::dot(beam, placement->transform().forward()), 0.0f) << t.name() << " " << placement->name();
            }
        }
        // Four types in two visibilities make eight combinations, and a vehicle must offer each of
        // them at least once.
        for (ContrabandType type : {ContrabandType::Cash, ContrabandType::Alcohol, ContrabandType::Tobacco, ContrabandType::Drugs})
            for (auto visibility : {Contraband::Visibility::Visible, Contraband::Visibility::Hidden})
                EXPECT_TRUE(kinds.count({type, visibility})) << t.name() << " " << static_cast<int>(type);
        const VehicleCameras& cameras = *vehicle->cameras;
        // The loop goes over pointers, so the camera lists are not copied.
        for (const auto* group : {&cameras.outsideCameras, &cameras.insideCameras, &cameras.engineCameras, &cameras.otherCameras})
            EXPECT_FALSE(group->empty()) << t.name();
        EXPECT_TRUE(cameras.outsideCameras.front()->HasDolly()) << t.name();
        EXPECT_EQ(vehicle->plates.size(), 2u);
        EXPECT_TRUE(vehicle->leftArmTarget && vehicle->rightArmTarget && vehicle->characterHolder);
        // The cargo points are asked of trucks only; cars have no such requirement here.
        if (vehicle->type == VehicleType::Truck) {
            EXPECT_EQ(vehicle->cargoSpawnPoints.size(), 3u);
            EXPECT_TRUE(vehicle->bigCargoSpawnPoint);
        }
    }
}

TEST(VehicleTemplatesContent, ACloneDressesItselfAndTakesTheDriversPortrait) {
    // The layers are named before the clone is made, as this test does not build the checkpoint
    // world.
    CheckpointWorld::NameLayers();
    const Template car = VehicleTemplates::All().front();
    const VehicleTemplateInfo info = VehicleTemplates::Describe(car);
    NPCData npc;
    npc.vehicleName = info.name;
    // The last colour is the highest index that is still valid.
    npc.vehicleColorIndex = info.colorCount - 1;
    npc.bodyIndex = 1;
    npc.hairIndex = 0;
    npc.glassesIndex = 1;
    npc.vehicleRegistrationNumber = "ABC  1234AB";
    auto piece = std::make_shared<ContrabandData>();
    // The record points to its placement by name alone. Using the last placement shows that the
    // lookup does not simply stop at the first one.
    piece->name = info.placements.back().name;
    npc.contrabandData = {piece};

    auto* vehicle = Instantiate<Vehicle>(car);
    vehicle->Init(npc);
    ASSERT_EQ(vehicle->activeContrabands.size(), 1u);
    EXPECT_EQ(vehicle->activeContrabands[0]->name(), piece->name);
    EXPECT_EQ(vehicle->plates[0]->text->text(), "ABC  1234AB");
    ASSERT_TRUE(vehicle->photoMaker);
    ASSERT_NE(vehicle->Driver(), nullptr);
    EXPECT_EQ(vehicle->Driver()->glassesHolder->childCount(), 1u);

    HeadlessBackend backend;
    // The portrait needs frames to be rendered, after which the photo maker switches its object
    // off.
    for (int i = 0; i < 3; ++i) Frame::Run(backend);
    EXPECT_FALSE(vehicle->photoMaker->sceneObject().activeSelf());  // the photo was taken
}

// A stack comes in one of two forms: a single heap with an interaction, or separate crates. The
// heap is looked for first and decides which set of checks applies.
TEST(CargoTemplatesContent, EveryStackShowsWhatTheGeneratorCounts) {
    for (const auto& [name, stack] : CargoTemplates::Stacks()) {
        SceneObject& root = stack.Inspect();
        // Passing true includes inactive objects, so crates that start hidden are counted too.
        const auto crates = root.GetComponentsInChildren<CargoObject>(true);
        auto* heap = root.GetComponentInChildren<CargoInteraction>(true);
        if (heap) {
            EXPECT_TRUE(crates.empty()) << name;
            const auto* filter = heap->GetComponent<MeshFilter>();
            ASSERT_TRUE(filter && filter->mesh) << name;
            // The heap's mesh has to carry exactly one blend shape to be reshaped by.
            EXPECT_EQ(filter->mesh->BlendShapeCount(), 1) << name;
            EXPECT_TRUE(heap->renderer && heap->interactionView.IsValid()) << name;
            // A heap has no crates, so the checks below would not fit it.
            continue;
        }
        EXPECT_EQ(static_cast<int>(crates.size()), CargoTemplates::CratesPerStack) << name;
        for (CargoObject* crate : crates) {
            EXPECT_FALSE(crate->tween.animations.empty()) << name;
            // The set is new for each crate, so every crate must hold four different types by
            // itself; two placements of one type count once.
            std::set<ContrabandType> types;
            for (Contraband* c : crate->GetComponentsInChildren<Contraband>(true)) types.insert(c->type);
            EXPECT_EQ(types.size(), 4u) << name;
        }
    }
}

}  // namespace

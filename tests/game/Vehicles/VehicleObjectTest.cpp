// Dressing a vehicle clone from its traveller: paint copies, placements, taken-out pieces,
// the driver and a truck's cargo stacks.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "game/Cargo/CargoObject.h"
#include "game/Cargo/CargoStack.h"
#include "game/Vehicles/Vehicle.h"
#include "engine/Scene/SceneObject.h"
#include "engine/Scene/World.h"
#include "engine/Scene3D/MeshRenderer.h"

using namespace engine;

namespace {

// Builds a traveller's contraband record, which is tied to a placement by its name.
std::shared_ptr<ContrabandData> Piece(const std::string& name, bool takenOut = false) {
    auto data = std::make_shared<ContrabandData>();
    data->name = name;
    data->wasTakenOut = takenOut;
    return data;
}

// The smallest driver that can be seated: an object with an NPCObject and no arms, face or
// clothes.
Template DriverModel() {
    return Template("Driver", [](SceneObject* parent) -> SceneObject& {
        auto& root = SceneObject::Create("Driver", parent);
        root.AddComponent<NPCObject>();
        return root;
    });
}

// A stack of the given number of crates, each with one Drugs placement inside. The placements
// share the name "Inside", so a test can see that they are renamed when the stack is filled. The
// count is captured by value because the builder runs later, when the vehicle is dressed.
Template Crates(int count) {
    return Template("CargoStack_Test", [count](SceneObject* parent) -> SceneObject& {
        auto& root = SceneObject::Create("CargoStack_Test", parent);
        root.AddComponent<CargoStack>();
        for (int i = 0; i < count; ++i) {
            auto& crate = SceneObject::Create("Crate", &root);
            crate.AddComponent<CargoObject>();
            auto& inside = SceneObject::Create("Inside", &crate);
            inside.AddComponent<Contraband>().type = ContrabandType::Drugs;
        }
        return root;
    });
}

// A vehicle with five Drugs placements, one Cash placement and one painted body part.
class VehicleSetUp : public testing::Test {
protected:
    void SetUp() override {
        vehicle.contrabandHolder = &holder.transform();
        vehicle.characterHolder = &seat.transform();
        for (int i = 0; i < 5; ++i) AddPlacement("Drugs" + std::to_string(i), ContrabandType::Drugs);
        AddPlacement("Cash0", ContrabandType::Cash);
        // The renderer has two slots, but only the first material is listed as body paint below.
        // That lets a test tell a replaced slot from one that must stay.
        body.AddComponent<MeshRenderer>().materials = {paint, trim};
        vehicle.bodyMaterials = {paint};
        vehicle.colors = {Color::White(), Color{1.0f, 0.0f, 0.0f, 1.0f}};
        vehicle.npcObjs = {DriverModel()};
    }

    void AddPlacement(const std::string& name, ContrabandType type) {
        auto& object = SceneObject::Create(name, &holder);
        object.AddComponent<Contraband>().type = type;
    }

    // The result is used without a check, so the name must be one that SetUp() added.
    Contraband* Placement(const std::string& name) { return holder.FindChild(name)->GetComponent<Contraband>(); }

    // The root comes first, as the objects below are created as its children and the vehicle
    // component sits on it.
    SceneObject& root = SceneObject::Create("Car");
    Vehicle& vehicle = root.AddComponent<Vehicle>();
    SceneObject& holder = SceneObject::Create("Contraband", &root);
    SceneObject& seat = SceneObject::Create("Seat", &root);
    SceneObject& body = SceneObject::Create("Body", &root);
    std::shared_ptr<Material> paint = std::make_shared<Material>();
    std::shared_ptr<Material> trim = std::make_shared<Material>();
    NPCData npc;
};

TEST_F(VehicleSetUp, TwoPiecesActivateExactlyTheirPlacements) {
    // The records are listed in the reverse order of the placements, so the result shows which of
    // the two orders counts.
    npc.contrabandData = {Piece("Drugs3"), Piece("Drugs1")};
    vehicle.Init(npc);

    ASSERT_EQ(vehicle.activeContrabands.size(), 2u);
    EXPECT_EQ(vehicle.activeContrabands[0].get(), Placement("Drugs1"));  // in placement order
    EXPECT_EQ(vehicle.activeContrabands[1].get(), Placement("Drugs3"));
    for (const char* name : {"Drugs0", "Drugs2", "Drugs4", "Cash0"})
        EXPECT_FALSE(Placement(name)->sceneObject().activeSelf()) << name;
    EXPECT_TRUE(Placement("Drugs1")->sceneObject().activeSelf());
    EXPECT_EQ(Placement("Drugs3")->data, npc.contrabandData[0]);  // the record itself, not a copy
}

TEST_F(VehicleSetUp, APieceTakenOutStaysListedButHidden) {
    // The record is marked as taken out. The vehicle still lists its placement, so the piece
    // remains known, but its object is switched off.
    npc.contrabandData = {Piece("Cash0", true)};
    vehicle.Init(npc);

    ASSERT_EQ(vehicle.activeContrabands.size(), 1u);
    EXPECT_EQ(vehicle.activeContrabands[0].get(), Placement("Cash0"));
    EXPECT_FALSE(Placement("Cash0")->sceneObject().activeSelf());
}

TEST_F(VehicleSetUp, CachedPlacementsIncludeInactiveOnesAndAreQueriedByTypeAndName) {
    Placement("Drugs2")->sceneObject().SetActive(false);
    EXPECT_EQ(vehicle.GetCachedContrabandsList().size(), 6u);

    // The list starts with an entry of the wrong type. The size of five below shows that the call
    // replaces the contents instead of adding to them.
    std::vector<Ref<Contraband>> drugs{Placement("Cash0")};
    vehicle.GetContrabandPlacementsOfType(ContrabandType::Drugs, drugs);
    ASSERT_EQ(drugs.size(), 5u);
    // Drugs2 was switched off above, yet it keeps its place in the order.
    EXPECT_EQ(drugs[2].get(), Placement("Drugs2"));

    EXPECT_EQ(vehicle.FindContraband("Cash0"), Placement("Cash0"));
    EXPECT_EQ(vehicle.FindContraband("Nowhere"), nullptr);
}

TEST_F(VehicleSetUp, PaintCopiesReplaceOnlyTheBodyMaterial) {
    npc.vehicleColorIndex = 1;
    vehicle.Init(npc);

    ASSERT_EQ(vehicle.CachedMaterials().size(), 1u);
    // The copy belongs to this vehicle alone. Painting the shared material instead would recolour
    // the template and its other clones.
    const auto& copy = vehicle.CachedMaterials()[0];
    ASSERT_NE(copy, nullptr);
    EXPECT_NE(copy, paint);
    EXPECT_EQ(copy->name, "Material_Instance");
    EXPECT_EQ(copy->color(), (Color{1.0f, 0.0f, 0.0f, 1.0f}));
    EXPECT_EQ(paint->color(), Color::White());  // the template keeps its paint
    const auto& materials = body.GetComponent<MeshRenderer>()->materials;
    // The slot that held the listed body material now holds the copy, while the trim, which is not
    // listed, keeps its material.
    EXPECT_EQ(materials[0], copy);
    EXPECT_EQ(materials[1], trim);
}

TEST_F(VehicleSetUp, NoColoursOrABadIndexKeepTheTemplatePaint) {
    // Index 7 is out of range both for an empty colour list and for one of two colours. In either
    // case no copy is made and the renderer keeps the shared paint.
    for (int colorCount : {0, 2}) {
        vehicle.colors.resize(static_cast<size_t>(colorCount), Color::White());
        npc.vehicleColorIndex = 7;
        vehicle.Init(npc);
        EXPECT_TRUE(vehicle.CachedMaterials().empty()) << colorCount;
        EXPECT_EQ(body.GetComponent<MeshRenderer>()->materials[0], paint) << colorCount;
    }
}

TEST_F(VehicleSetUp, TheDriverSitsOnTheSeatWithItsHandsOnTheWheel) {
    auto& left = SceneObject::Create("Left", &root);
    // Only the left target is set, so the driver must take that one over and leave the right one
    // empty.
    vehicle.leftArmTarget = &left.transform();
    vehicle.Init(npc);

    NPCObject* driver = vehicle.Driver();
    ASSERT_NE(driver, nullptr);
    EXPECT_EQ(driver->sceneObject().parent(), &seat);
    EXPECT_EQ(driver->leftArmTarget.get(), &left.transform());
    EXPECT_FALSE(driver->rightArmTarget);

    vehicle.SetDriverModelActive(false);
    // The call switches off the seat that holds the driver, so the driver disappears along with
    // it.
    EXPECT_FALSE(seat.activeSelf());
}

TEST_F(VehicleSetUp, ATruckBuildsOneStackPerLineOnItsSpawnPoint) {
    auto cargo = std::make_shared<CargoTypesList>();
    auto boxes = std::make_shared<CargoType>();
    boxes->id = 3;
    boxes->stackPrefab = "CargoStack_Test";
    // The line's typeId finds this type, its stackPrefab finds the stack template by name, and the
    // clone is placed under the spawn point.
    cargo->elements.emplace_back(boxes);
    vehicle.cargoList = cargo;
    vehicle.stackTemplates = {{"CargoStack_Test", Crates(3)}};
    auto& point = SceneObject::Create("Point0", &root);
    vehicle.cargoSpawnPoints = {&point.transform()};

    CargoData line;
    line.typeId = 3;
    // The template has three crates but the line asks for two, with one flag and one record for
    // each of the two.
    line.count = 2;
    line.contrabandType = ContrabandType::Drugs;
    line.contrabandPlacement = {false, true};
    line.contrabandData = {nullptr, Piece("")};
    npc.cargoData = {line};
    vehicle.Init(npc);

    ASSERT_EQ(point.childCount(), 1u);
    const auto placements = point.GetChild(0)->GetComponentsInChildren<Contraband>(true);
    // The search includes inactive objects, so the third crate's placement is still found although
    // the line does not use it.
    ASSERT_EQ(placements.size(), 3u);
    EXPECT_FALSE(placements[0]->sceneObject().activeSelf());
    EXPECT_TRUE(placements[1]->sceneObject().activeSelf());
    // The placement was called "Inside" in the template. Its new name carries the crate's index,
    // 1, which keeps it apart from the same placement in other crates.
    EXPECT_EQ(placements[1]->name(), CargoStack::PlacementName(0, 1, 0));
}

}  // namespace

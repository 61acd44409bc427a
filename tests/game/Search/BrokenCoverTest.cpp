// A broken surface looks broken: once a hidden piece's health is gone, its cover is torn (the
// door's trim keeps its upper part, the air box loses its lid, a crate's false floor goes), and
// only that cover; an intact piece leaves its cover whole.
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "game/Contraband/BrokenCover.h"
#include "game/Scenes/CargoTemplates.h"
#include "game/Scenes/CheckpointWorld.h"
#include "game/Scenes/VehicleTemplates.h"
#include "game/Vehicles/Vehicle.h"
#include "engine/Loop/Frame.h"
#include "engine/Scene/World.h"
#include "support/FixedStepBackend.h"

namespace {

using engine::SceneObject;

BrokenCover* CoverOf(const SceneObject& root, const std::string& name) {
    SceneObject* cover = root.FindChild(name);
    return cover ? cover->GetComponent<BrokenCover>() : nullptr;
}

TEST(BrokenCover, TheCoverOfABrokenPieceIsTornAndTheOthersStayWhole) {
    CheckpointWorld::NameLayers();
    FixedStepBackend backend{1.0f / 60.0f};
    const engine::Template sedan = VehicleTemplates::All().front();
    auto* vehicle = engine::Instantiate<Vehicle>(sedan);
    engine::World::RunPendingStarts();
    Contraband* door = vehicle->FindContraband("DoorPanel_Alcohol");
    ASSERT_NE(door, nullptr);
    for (const auto& c : vehicle->GetCachedContrabandsList()) {
        c->sceneObject().SetActive(c.get() == door || c->name() == "EngineBay_Alcohol");
        c->Init(std::make_shared<ContrabandData>());
    }
    BrokenCover* trim = CoverOf(vehicle->sceneObject(), "Cover_DoorPanel");
    BrokenCover* airBox = CoverOf(vehicle->sceneObject(), "Cover_EngineBay");
    ASSERT_NE(trim, nullptr);
    ASSERT_NE(airBox, nullptr);
    const float top = trim->transform().position().y + trim->transform().lossyScale().y * 0.5f;
    const float height = trim->transform().lossyScale().y;

    door->data->health = 25.0f;
    engine::Frame::Run(backend);
    EXPECT_FALSE(trim->IsBroken());  // damaged is not broken

    door->data->health = 0.0f;
    engine::Frame::Run(backend);
    EXPECT_TRUE(trim->IsBroken());
    EXPECT_FALSE(airBox->IsBroken());
    EXPECT_LT(trim->transform().lossyScale().y, height * 0.5f);
    EXPECT_NEAR(trim->transform().position().y + trim->transform().lossyScale().y * 0.5f, top, 1e-4f);  // hangs from its top
    engine::World::DestroyImmediate(&vehicle->sceneObject());
}

TEST(BrokenCover, ACratesFalseFloorGoesOnceThePieceUnderItIsBroken) {
    const auto stacks = CargoTemplates::Stacks();
    SceneObject& stack = engine::Instantiate(stacks.at("CargoStack_Apples"));
    engine::World::RunPendingStarts();
    FixedStepBackend backend{1.0f / 60.0f};
    SceneObject& crate = *stack.FindChild("Crate0");
    BrokenCover* floor = CoverOf(crate, "Cover_Floor");
    ASSERT_NE(floor, nullptr);
    ASSERT_FALSE(floor->behind.empty());
    for (const auto& piece : floor->behind) piece->Init(std::make_shared<ContrabandData>());
    floor->behind.front()->data->health = -5.0f;
    engine::Frame::Run(backend);
    EXPECT_FALSE(floor->sceneObject().activeSelf());
    engine::World::DestroyImmediate(&stack);
}

}  // namespace

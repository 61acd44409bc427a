/*
 * Drives the base's camera switching and the building models without the full frame loop. Scenes
 * are put together inside a World::BuildScope, so fields can be filled in before the components
 * use them. The camera tests record what the controller hands to its callbacks. The model test
 * changes a building's level, raises BuildingLeveledUp and reads which child of the model is
 * active.
 */
#include <gtest/gtest.h>

#include "game/Buildings/BuildingsController.h"
#include "game/Buildings/BulidingObject.h"
#include "engine/Core/Time.h"
#include "engine/Scene/World.h"
#include "game/Progression/ProgressionFixture.h"

namespace {

class BuildingSceneTest : public ProgressionTest {
protected:
    void TearDown() override {
        // The objects are destroyed first, so that models drop their event handlers before the
        // base fixture is taken down.
        engine::World::Clear();
        ProgressionTest::TearDown();
    }
    // One step of 1/60 second. Pending starts run before updates, so a component added since the
    // last frame is started before its first update.
    static void Frame() {
        engine::Time::BeginFrame(1.0f / 60.0f);
        engine::World::RunPendingStarts();
        engine::World::RunUpdate();
    }
    static std::vector<bool> Looks(const engine::SceneObject& model) {
        std::vector<bool> active;
        for (size_t i = 0; i < model.childCount(); ++i) active.push_back(model.GetChild(i)->activeSelf());
        return active;
    }
};

}  // namespace

TEST_F(BuildingSceneTest, CamerasCycleWithWrappingAtBothEnds) {
    BuildingsController* controller = nullptr;
    std::vector<std::string> shown;
    {
        engine::World::BuildScope build;
        auto& holder = engine::SceneObject::Create("Cameras");
        for (const char* name : {"Front", "Yard", "Prison"}) engine::SceneObject::Create(name, &holder);
        holder.GetChild(1)->SetActive(false);  // inactive cameras count too
        controller = &engine::SceneObject::Create("Base").AddComponent<BuildingsController>();
        controller->cameraHolder = &holder;
        controller->setActiveCamera = [&](engine::SceneObject& camera) { shown.push_back(camera.name()); };
        controller->setDefaultCamera = [&] { shown.push_back("default"); };
    }
    EXPECT_EQ(GameState::buildingsConroller().get(), controller);
    ASSERT_EQ(controller->cameras.size(), 3u);

    controller->ShowCameraAtIndex(0);
    // With three cameras, a step back from index 0 wraps to 2, and a step on from 2 wraps to 0.
    // The indices shown are 0, 2, 0, 1, 2, 0.
    controller->SwitchCamera(-1);
    controller->SwitchCamera(+1);
    controller->SwitchCamera(+1);
    controller->SwitchCamera(+1);
    controller->SwitchCamera(+1);
    controller->ResetCamera();
    EXPECT_EQ(shown, (std::vector<std::string>{"Front", "Prison", "Front", "Yard", "Prison", "Front", "default"}));
    EXPECT_EQ(controller->cameraIndex, 0);

    shown.clear();
    // The last valid index is 2.
    controller->ShowCameraAtIndex(7);  // no such camera: nothing shown
    EXPECT_TRUE(shown.empty());
}

TEST_F(BuildingSceneTest, ControllerWithoutCamerasDoesNotWrap) {
    BuildingsController* controller = nullptr;
    {
        engine::World::BuildScope build;
        controller = &engine::SceneObject::Create("Base").AddComponent<BuildingsController>();
    }
    int shown = 0;
    controller->setActiveCamera = [&](engine::SceneObject&) { ++shown; };
    // With no cameras there is no index to wrap to: both directions must leave the index at 0 and
    // call nothing.
    controller->SwitchCamera(+1);
    controller->SwitchCamera(-1);
    EXPECT_EQ(shown, 0);
    EXPECT_EQ(controller->cameraIndex, 0);
}

TEST_F(BuildingSceneTest, ModelShowsTheLookOfItsVisualStage) {
    auto def = MakeBuildingDefinition(1, "bld_prison_name", BuildingBonusType::PrisonSlot, 4);
    for (auto& level : def->levels) level.updateVisuals = false;
    // The flag in record 1 belongs to the step that leaves level 1, so the look changes on
    // reaching level 2. At level 1 only record 0 has been passed and the first look stays. At
    // level 3 the count of passed flags is still one, so the second look stays.
    def->levels[1].updateVisuals = true;
    auto other = MakeBuildingDefinition(2, "bld_road_name", BuildingBonusType::DailyQueueLimit, 3);
    auto building = AddBuilding(def);
    auto otherBuilding = AddBuilding(other);

    engine::SceneObject* model = nullptr;
    {
        engine::World::BuildScope build;
        model = &engine::SceneObject::Create("Prison");
        engine::SceneObject::Create("Look0", model);
        engine::SceneObject::Create("Look1", model);
        model->AddComponent<BulidingObject>().buildingDef = def;
    }
    Frame();
    // The model was given just the definition. It finds the saved building that belongs to it once
    // it has started.
    EXPECT_EQ(model->GetComponent<BulidingObject>()->building, building);
    EXPECT_EQ(Looks(*model), (std::vector<bool>{true, false}));

    struct Case {
        int level;
        std::vector<bool> looks;
    };
    for (const Case& c : std::vector<Case>{{1, {true, false}}, {2, {false, true}}, {3, {false, true}}}) {
        building->currentLevel = c.level;
        Events::BuildingLeveledUp.Raise(otherBuilding);  // any building's level-up refreshes
        EXPECT_EQ(Looks(*model), c.looks) << c.level;
    }

    // A destroyed model must leave the event, or the next level-up would call into an object that
    // is gone.
    engine::World::DestroyImmediate(model);
    EXPECT_EQ(Events::BuildingLeveledUp.HandlerCount(), 0u);
}

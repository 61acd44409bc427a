// The base screen: it holds the base cameras while open, shows the button group of the camera in
// view, and its building buttons follow their buildings and open their screens.
#include "game/UI/Infrastructure/InfrastructureView.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "game/UI/BaseScreenFixture.h"
#include "game/UI/Infrastructure/BuildingButton.h"
#include "game/UI/Building/BuildingView.h"
#include "game/Buildings/BuildingsController.h"
#include "game/Buildings/BuildingsList.h"
#include "game/UI/Infrastructure/InfrastructureTemplate.h"
#include "engine/Scene/World.h"

namespace {

class InfrastructureViewTest : public BaseScreenTest {
protected:
    void SetUp() override {
        BaseScreenTest::SetUp();
        list = std::make_shared<BuildingsList>();
        int id = 1;
        for (const char* key : {"bld_canteen_name", "bld_road_name", "bld_warehouse_name", "bld_prison_name"}) {
            auto def = MakeBuildingDefinition(id++, key, BuildingBonusType::None, 3);
            def->name = std::string(key).substr(4, std::string(key).size() - 9);  // "canteen" ...
            defs.push_back(def);
            list->elements.emplace_back(def);
            AddBuilding(def);
        }
        defs[2]->bonusType = BuildingBonusType::StorageSlot;
        defs[3]->bonusType = BuildingBonusType::PrisonSlot;
        engine::World::BuildScope build;
        auto& holder = engine::SceneObject::Create("Cameras");
        for (const auto& def : defs) engine::SceneObject::Create("Camera_" + def->name, &holder);
        auto& controller = engine::SceneObject::Create("Base").AddComponent<BuildingsController>();
        controller.cameraHolder = &holder;
        controller.setActiveCamera = [this](engine::SceneObject& camera) { shown.push_back(camera.name()); };
        controller.setDefaultCamera = [this] { shown.push_back("default"); };
    }

    InfrastructureView& Open() {
        auto* view = engine::Instantiate<InfrastructureView>(InfrastructureTemplate::Screen(list));
        Frames();
        return *view;
    }
    static std::vector<int> ActiveGroups(const InfrastructureView& view) {
        std::vector<int> active;
        for (size_t i = 0; i < view.buttons->childCount(); ++i)
            if (view.buttons->GetChild(i)->activeSelf()) active.push_back(static_cast<int>(i));
        return active;
    }
    BuildingButton* ButtonOf(const InfrastructureView& view, int group) {
        return view.buttons->GetChild(static_cast<size_t>(group))->GetComponentInChildren<BuildingButton>(true);
    }

    std::shared_ptr<BuildingsList> list;
    std::vector<std::shared_ptr<BuildingDefinition>> defs;
    std::vector<std::string> shown;
};

TEST_F(InfrastructureViewTest, CyclesTheCamerasWithTheirGroupsAndHandsBackTheDefaultCamera) {
    InfrastructureView& view = Open();
    ASSERT_EQ(view.buttons->childCount(), 4u);
    EXPECT_EQ(ActiveGroups(view), std::vector<int>{0});

    view.PrevCamera();  // from the first camera to the last
    EXPECT_EQ(ActiveGroups(view), std::vector<int>{3});
    view.NextCamera();
    view.NextCamera();
    EXPECT_EQ(ActiveGroups(view), std::vector<int>{1});
    EXPECT_EQ(shown, (std::vector<std::string>{"Camera_canteen", "Camera_prison", "Camera_canteen", "Camera_road"}));

    view.CloseView(false);
    Frames();
    EXPECT_EQ(shown.back(), "default");
}

TEST_F(InfrastructureViewTest, WarehouseAndPrisonEntriesAreHiddenUntilTheirScreenIsSetAndThenSayWhichToShow) {
    auto* unset = engine::Instantiate<InfrastructureView>(InfrastructureTemplate::Screen(list));
    unset->warehouseViewPrefab = engine::Template();  // the shipped screen sets it; here it is missing
    Frames();
    InfrastructureView& bare = *unset;
    EXPECT_TRUE(Shown(bare.itemsEntry));
    EXPECT_FALSE(Shown(bare.warehouseEntry));
    EXPECT_FALSE(Shown(bare.prisonEntry));
    bare.ShowPrisonView();  // inert while unset
    bare.CloseView(false);
    Frames();

    auto* view = engine::Instantiate<InfrastructureView>(InfrastructureTemplate::Screen(list));
    view->warehouseViewPrefab = engine::Template("Warehouse", [](engine::SceneObject* parent) -> engine::SceneObject& {
        return engine::SceneObject::Create<engine::UI::RectTransform>("Warehouse", parent);
    });
    std::vector<bool> opened;
    view->initWarehouseView = [&](engine::SceneObject& screen, bool showPrison) {
        EXPECT_EQ(screen.name(), "Warehouse(Clone)");
        opened.push_back(showPrison);
    };
    Frames();
    EXPECT_TRUE(view->warehouseEntry->activeSelf());
    EXPECT_TRUE(view->prisonEntry->activeSelf());
    EXPECT_TRUE(view->prisonEntry->IsChildOf(*view->buttons->GetChild(3)));  // in the prison's group
    view->ShowWarehouseView();
    view->ShowPrisonView();
    EXPECT_EQ(opened, (std::vector<bool>{false, true}));
}

TEST_F(InfrastructureViewTest, BuildingButtonFollowsItsBuildingAndOpensItsScreen) {
    InfrastructureView& view = Open();
    view.NextCamera();  // a group's buttons wake when it is first shown
    Frames();
    BuildingButton* button = ButtonOf(view, 1);
    ASSERT_TRUE(button);
    auto road = GameState::GetBuilding(defs[1].get());
    EXPECT_EQ(button->building, road);
    EXPECT_EQ(TextOf(button->nameText), "Access road");
    EXPECT_EQ(TextOf(button->levelText), "1");

    GameState::GetBuilding(defs[0].get())->FinishUpgrade();  // another building
    EXPECT_EQ(TextOf(button->levelText), "1");
    road->FinishUpgrade();
    EXPECT_EQ(TextOf(button->levelText), "2");

    button->ShowBulidingView();
    auto* screen = dynamic_cast<BuildingView*>(BaseView::Top());
    ASSERT_TRUE(screen);
    EXPECT_EQ(screen->building, road);
    EXPECT_EQ(TextOf(screen->nameLabel), "Access road");
}

}  // namespace

// The slide-in tools panel: a button per saved tool, and in and out by its own width.
#include "game/UI/Tools/EquipmentPanel.h"

#include <gtest/gtest.h>

#include "game/UI/BaseScreenFixture.h"
#include "engine/Scene/World.h"
#include "engine/UI/Image.h"

namespace {

class EquipmentPanelTest : public BaseScreenTest {};

TEST_F(EquipmentPanelTest, BindsAButtonPerSavedToolInOrderAndSlidesOutByItsWidth) {
    auto knife = AddItem(MakeItemDefinition(1, "Knife", ItemType::Knife, 2));
    auto axe = AddItem(MakeItemDefinition(2, "Axe", ItemType::Axe, 2));
    EquipmentPanel* panel = nullptr;
    engine::SceneObject* showButton = nullptr;
    {
        engine::World::BuildScope build;
        auto& root = engine::SceneObject::Create<engine::UI::RectTransform>("Panel");
        root.GetTransform<engine::UI::RectTransform>()->sizeDelta = {300, 600};
        showButton = &engine::SceneObject::Create<engine::UI::RectTransform>("ShowButton");
        panel = &root.AddComponent<EquipmentPanel>();
        panel->showButton = showButton;
        panel->itemsHolder = &engine::SceneObject::Create<engine::UI::RectTransform>("Items", &root);
        panel->itemObj = engine::Template("Tool", [](engine::SceneObject* parent) -> engine::SceneObject& {
            auto& button = engine::SceneObject::Create<engine::UI::RectTransform>("Tool", parent);
            button.AddComponent<EquipmentItem_UI>();
            return button;
        });
    }
    Frames();
    ASSERT_EQ(panel->ButtonCount(), 2);
    ASSERT_EQ(panel->itemsHolder->childCount(), 2u);
    EXPECT_EQ(panel->itemsHolder->GetChild(0)->GetComponent<EquipmentItem_UI>()->item, knife);
    EXPECT_EQ(panel->itemsHolder->GetChild(1)->GetComponent<EquipmentItem_UI>()->item, axe);

    auto* rect = panel->sceneObject().GetTransform<engine::UI::RectTransform>();
    panel->Hide();
    EXPECT_FLOAT_EQ(rect->anchoredPosition.x, -300.0f);
    EXPECT_TRUE(showButton->activeSelf());
    panel->Show();
    EXPECT_FLOAT_EQ(rect->anchoredPosition.x, 0.0f);
    EXPECT_FALSE(showButton->activeSelf());
}

}  // namespace

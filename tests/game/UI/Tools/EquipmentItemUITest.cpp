// The tool button shows the picture of its tool's level and its wear.
#include "game/UI/Tools/EquipmentItem_UI.h"

#include <gtest/gtest.h>

#include "engine/Scene/SceneObject.h"
#include "engine/UI/RectTransform.h"
#include "engine/UI/SpriteFactory.h"
#include "game/Equipment/ItemsList.h"
#include "game/Progression/ProgressionFixture.h"

namespace {

class EquipmentItemUITest : public ProgressionTest {};

TEST_F(EquipmentItemUITest, ShowsTheToolOfItsLevelAndKeepsThePlaceholderWithoutArt) {
    auto& object = engine::SceneObject::Create<engine::UI::RectTransform>("ToolButton");
    auto& button = object.AddComponent<EquipmentItem_UI>();
    auto& icon = engine::SceneObject::Create<engine::UI::RectTransform>("Icon", &object).AddComponent<engine::UI::Image>();
    auto placeholder = engine::UI::SpriteFactory::Triangle(16);
    icon.sprite = placeholder;
    button.icon = &icon;

    auto knife = MakeItemDefinition(1, "Knife", ItemType::Knife, 2);
    knife->levels[0].sprite = "";
    button.Init(AddItem(knife));
    EXPECT_EQ(icon.sprite, placeholder);

    auto axe = MakeItemDefinition(2, "Axe", ItemType::Axe, 2);
    axe->levels[0].sprite = "item_axe_1";
    button.Init(AddItem(axe));
    ASSERT_NE(icon.sprite, placeholder);
    ASSERT_TRUE(icon.sprite);
    EXPECT_EQ(icon.sprite->name, "item_axe_1");
}

TEST_F(EquipmentItemUITest, DurabilityBarColourFollowsTheThirdsAndABrokenToolKeepsItsColour) {
    auto& object = engine::SceneObject::Create<engine::UI::RectTransform>("ToolButton");
    auto& button = object.AddComponent<EquipmentItem_UI>();
    auto& bar = engine::SceneObject::Create<engine::UI::RectTransform>("Bar", &object).AddComponent<engine::UI::Image>();
    auto& broken = engine::SceneObject::Create<engine::UI::RectTransform>("Broken", &object);
    button.durability = &bar;
    button.brokenIndicator = &broken;
    const engine::Color good{0, 1, 0, 1}, medium{1, 1, 0, 1}, bad{1, 0, 0, 1}, before{0, 0, 1, 1};
    button.goodDurabilityColor = good;
    button.mediumDurabilityColor = medium;
    button.badDurabilityColor = bad;
    auto def = MakeItemDefinition(1, "Knife", ItemType::Knife, 1);
    def->levels[0].maxDurability = 100;
    auto tool = AddItem(def);

    struct Case {
        float durability;
        engine::Color color;
        bool broken;
    };
    // 33 of 100 as a float widened to double lies just above 0.33.
    for (Case c : std::vector<Case>{{100, good, false}, {67, good, false}, {66, medium, false}, {33, medium, false},
                                    {32, bad, false}, {1, bad, false}, {0, before, true}}) {
        SCOPED_TRACE(c.durability);
        bar.color = before;
        tool->durability = c.durability;
        button.Init(tool);
        EXPECT_EQ(bar.color, c.color);
        EXPECT_FLOAT_EQ(bar.fillAmount, c.durability / 100.0f);
        EXPECT_EQ(broken.activeSelf(), c.broken);
    }
}

}  // namespace

// The tool button shows the picture of its tool's level and its wear.
#include "game/Equipment/EquipmentItem_UI.h"

#include <gtest/gtest.h>

#include "engine/Scene/SceneObject.h"
#include "engine/UI/RectTransform.h"
#include "engine/UI/SpriteFactory.h"
#include "game/Equipment/ItemsList.h"
#include "game/Progression/ProgressionFixture.h"

namespace {

class EquipmentItemUITest : public ProgressionTest {};

// One button is initialised twice with different tools, so the second Init must replace what the
// first one left.
TEST_F(EquipmentItemUITest, ShowsTheToolOfItsLevelAndKeepsThePlaceholderWithoutArt) {
    auto& object = engine::SceneObject::Create<engine::UI::RectTransform>("ToolButton");
    auto& button = object.AddComponent<EquipmentItem_UI>();
    auto& icon = engine::SceneObject::Create<engine::UI::RectTransform>("Icon", &object).AddComponent<engine::UI::Image>();
    // A sprite made in memory, whose pointer serves to tell whether Init replaced the picture.
    auto placeholder = engine::UI::SpriteFactory::Triangle(16);
    icon.sprite = placeholder;
    button.icon = &icon;

    auto knife = MakeItemDefinition(1, "Knife", ItemType::Knife, 2);
    knife->levels[0].sprite = "";
    button.Init(AddItem(knife));
    // The knife leaves the sprite set beforehand in place, so the button does not lose its
    // picture.
    EXPECT_EQ(icon.sprite, placeholder);

    auto axe = MakeItemDefinition(2, "Axe", ItemType::Axe, 2);
    axe->levels[0].sprite = "item_axe_1";
    button.Init(AddItem(axe));
    // First shows that the placeholder is gone, then that the new sprite is not null; both are
    // assertions because the name is read through the pointer afterwards.
    ASSERT_NE(icon.sprite, placeholder);
    ASSERT_TRUE(icon.sprite);
    EXPECT_EQ(icon.sprite->name, "item_axe_1");
}

}  // namespace

// Each building of the base looks like itself and like its picture: a wall colour and a feature
// of its own, and the building screen's picture painted in the same wall colour.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "game/Buildings/BuildingLook.h"
#include "game/Buildings/BuildingsList.h"
#include "game/GameState/GameAssets.h"
#include "game/UI/Documents/DocumentSprites.h"
#include "engine/Render/Texture2D.h"
#include "engine/Resources/Resources.h"
#include "game/UI/Hud/HudFixture.h"

namespace {

class BuildingLookTest : public HudFixture {
protected:
    void SetUp() override {
        HudFixture::SetUp();
        LoadGameContent(CHECKPOINT_SOURCE_DIR "/content");
    }
};

TEST_F(BuildingLookTest, EveryBuildingHasItsOwnLookAndItsPictureMatchesIt) {
    auto list = engine::Resources::Load<BuildingsList>("BuildingsList");
    ASSERT_TRUE(list && list->Count() > 1);
    std::vector<std::pair<std::string, engine::Color>> walls;
    std::vector<BuildingLook::Feature> features;
    for (int i = 0; i < list->Count(); ++i) {
        auto def = (*list)[i];
        ASSERT_TRUE(def);
        const engine::Color wall = BuildingLook::Wall(def->name);
        for (const auto& [other, colour] : walls) EXPECT_NE(colour, wall) << def->name << " and " << other;
        const auto feature = BuildingLook::FeatureOf(def->name);
        EXPECT_NE(feature, BuildingLook::Feature::None) << def->name;
        for (auto f : features) EXPECT_NE(f, feature) << def->name;
        walls.emplace_back(def->name, wall);
        features.push_back(feature);
        // The picture of its first level, painted in the building's wall colour beside the door.
        ASSERT_FALSE(def->levels.empty());
        auto picture = DocumentSprites::Get(def->levels[0].icon);
        ASSERT_TRUE(picture && picture->texture) << def->levels[0].icon;
        const engine::Color shown = picture->texture->GetPixel(24, 110);
        EXPECT_NEAR(shown.r, wall.r, 0.01f) << def->name;
        EXPECT_NEAR(shown.g, wall.g, 0.01f) << def->name;
        EXPECT_NEAR(shown.b, wall.b, 0.01f) << def->name;
    }
}

}  // namespace

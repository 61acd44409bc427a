// The level-up screen's claim over a small level table, tool and building lists of the test's
// own, and the HUD's level panel following the experience.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "game/UI/Level/LevelUpTemplate.h"
#include "game/UI/Level/LevelPanel.h"
#include "game/UI/Level/LevelUpView.h"
#include "game/GameState/GameStateFixture.h"
#include "game/UI/Hud/HudFixture.h"

namespace {

// The tables are built by hand in SetUp, so the amounts, unlocks and levels expected below can be
// traced to its rows.
class LevelUp : public HudFixture {
protected:
    void SetUp() override {
        HudFixture::SetUp();
        // Levels end at 100, 200, 300 and 400 experience.
        levels->levelData = {{100, 350, 0, "level_1"}, {200, 0, 5, "level_2"}, {300, 700, 10, "level_3"}, {400, 0, 0, "level_4"}};
        tool = std::make_shared<ItemDefinition>();
        tool->name = "Knife";
        // The needed level goes into the name to keep the steps apart. The last step has 0 and
        // appears in neither claim below.
        for (int needed : {2, 3, 0}) {
            ItemDefinition::ItemLevel level;
            level.name = "item_knife_" + std::to_string(needed);
            level.levelUpSprite = "item_knife_big";
            level.neededLevel = needed;
            tool->levels.push_back(level);
        }
        items->elements.emplace_back(tool);
        building = std::make_shared<BuildingDefinition>();
        building->name = "Warehouse";
        building->buildingName = "bld_warehouse_name";
        // The level shown is the index plus 2: index 1 needs level 2 and reads "lvl 3", index 2
        // needs level 3 and reads "lvl 4".
        for (int needed : {1, 2, 3, 0}) {
            BuildingLevel level;
            level.neededLevel = needed;
            level.icon = "bld_warehouse_icon_" + std::to_string(needed);
            building->levels.push_back(level);
        }
        buildings->elements.emplace_back(building);
        // The handler writes into this fixture through the captured this, so the subscription must
        // not outlive it.
        levelUps = Events::OnLevelUp.Subscribe([this](int r) { raised.push_back(r); });
    }
    void TearDown() override {
        // Unsubscribing comes first, so nothing raised while the world is cleared reaches the
        // fixture.
        levelUps.Reset();
        engine::World::Clear();
        HudFixture::TearDown();
    }

    // The lists must be set before Frames, because the claim has been made by the time it returns.
    // The reference is of use only while the view stays open; where nothing is due, the caller
    // drops it.
    LevelUpView& Open() {
        auto* view = engine::Instantiate<LevelUpView>(LevelUpTemplate::Screen());
        view->levelData = levels;
        view->itemsList = items;
        view->buildingsList = buildings;
        Frames();
        return *view;
    }
    static std::vector<std::string> Lines(const LevelUpView& view) {
        std::vector<std::string> lines;
        // Rows switched off are left out, so the expected lists hold only what the player sees.
        for (LevelUpRewardPanel* line : *view.RewardPanels())
            if (line->sceneObject().activeSelf()) lines.push_back(line->label->text() + ": " + line->rewardText->text());
        return lines;
    }

    std::shared_ptr<PlayerLevelData> levels = std::make_shared<PlayerLevelData>();
    std::shared_ptr<ItemsList> items = std::make_shared<ItemsList>();
    std::shared_ptr<BuildingsList> buildings = std::make_shared<BuildingsList>();
    std::shared_ptr<ItemDefinition> tool;
    std::shared_ptr<BuildingDefinition> building;
    // The table indexes passed to OnLevelUp, in order. They count from 0, so 0 stands for reaching
    // level 2.
    std::vector<int> raised;
    engine::Subscription levelUps;
};

}  // namespace

TEST_F(LevelUp, TwoThresholdsAtOnceAreClaimedOnePerOpening) {
    SaveData& save = GameState::saveData();
    save.experience = 250;  // past 100 and 200: level 3
    const int money = save.money, premium = save.premiumMoney;

    LevelUpView& first = Open();
    EXPECT_EQ(first.ClaimedIndex(), 0);
    EXPECT_EQ(save.nextLevelRewardIndex, 1);
    EXPECT_EQ(save.money, money + 350);
    EXPECT_EQ(save.premiumMoney, premium);
    EXPECT_EQ(TextOf(first.levelText), "You reached level 2");
    // Level 2 unlocks the knife's first step and the warehouse's second (shown level 3).
    EXPECT_EQ(Lines(first), (std::vector<std::string>{"Reward: x 350", "Unlocked: Hunting knife",
                                                      "Unlocked: Warehouse level 3"}));
    EXPECT_EQ(raised, std::vector<int>{0});
    first.CloseView(false);
    Frames();

    LevelUpView& second = Open();
    EXPECT_EQ(second.ClaimedIndex(), 1);
    EXPECT_EQ(save.nextLevelRewardIndex, 2);
    EXPECT_EQ(save.money, money + 350);
    EXPECT_EQ(save.premiumMoney, premium + 5);
    EXPECT_EQ(Lines(second), (std::vector<std::string>{"Reward: x 5", "Unlocked: Combat knife",
                                                       "Unlocked: Warehouse level 4"}));
    EXPECT_EQ(raised, (std::vector<int>{0, 1}));
}

TEST_F(LevelUp, WithNothingDueTheScreenPaysNothingAndCloses) {
    struct Case {
        const char* what;
        int experience, nextLevelRewardIndex;
    };
    // At index 1 the next threshold is 200, which 150 misses. Index 4 is one past the last of the
    // four rows, so even 9000 experience finds nothing to claim.
    const Case cases[] = {
        {"below the next threshold", 150, 1},
        {"a negative saved index", 390, -3},
        {"past the table's end", 9000, 4},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        LogCapture log;
        SaveData& save = GameState::saveData();
        save.experience = c.experience;
        save.nextLevelRewardIndex = c.nextLevelRewardIndex;
        const int money = save.money, premium = save.premiumMoney;
        Open();  // closed and gone within its first frame
        // The saved index has to stay as it was, even the negative one: the screen doesn't correct
        // it.
        EXPECT_EQ(save.nextLevelRewardIndex, c.nextLevelRewardIndex);
        EXPECT_EQ(save.money, money);
        EXPECT_EQ(save.premiumMoney, premium);
        EXPECT_TRUE(raised.empty());
        EXPECT_TRUE(GameState::activeViews().empty());
        EXPECT_TRUE(log.Contains("LEVEL: no level reward is due"));
    }
}

TEST_F(LevelUp, TheLevelPanelFollowsTheExperience) {
    LevelPanel* panel = nullptr;
    {
        engine::World::BuildScope build;
        engine::UI::UiBuilder hud = engine::UI::UiBuilder::Canvas("Hud");
        LevelUpTemplate::LevelPanel(hud);
        panel = hud.object().GetComponentInChildren<LevelPanel>();
        // The table is assigned while the build scope is still open, ahead of the first frame.
        panel->levelData = levels;
    }
    Frames();
    EXPECT_EQ(TextOf(panel->level), "1");
    EXPECT_EQ(TextOf(panel->expText), "0/100");
    EXPECT_EQ(panel->levelSlider->fillAmount, 0.0f);

    // No frame runs after this call, so the panel must update within it. 250 lies in the third
    // row, between 200 and 300: 50 of 100 gained, a fill of 0.5 and that row's image.
    GameState::AddExp(250);
    EXPECT_EQ(TextOf(panel->level), "3");
    EXPECT_EQ(TextOf(panel->expText), "50/100");
    EXPECT_FLOAT_EQ(panel->levelSlider->fillAmount, 0.5f);
    EXPECT_EQ(panel->levelImage->sprite->name, "level_3");
}

// The real program, headless: the base screen upgrades buildings with money, one finished at once
// for premium, and one that ends while the game is closed completes at the next start.
#include <gtest/gtest.h>

#include <string>

#include "engine/Json/Json.h"
#include "support/ProgramRun.h"

namespace {

class BaseRun : public ProgramRun {
protected:
    static const engine::Json* Building(const engine::Json& save, int id) {
        for (const engine::Json& building : save["buildings"])
            if (building["definitionId"] == id) return &building;
        return nullptr;
    }
};

// Shipped content: the canteen (id 1) takes 300 s for 500, the waiting area (id 3) 600 s for 600;
// finishing 600 s costs 12 premium.
TEST_F(BaseRun, UpgradesPayFromTheStartMoneyAndFinishForPremiumOrAfterARestart) {
    std::string output;
    int status = RunScript("wait 30\n"
                           "click BaseButton\n"
                           "wait 60\n"
                           "click BuildingButton_Canteen\n"
                           "wait 5\n"
                           "click UpgradeButton\n"
                           "wait 2\n"
                           "click BuildingCloseButton\n"
                           "wait 2\n"
                           "click NextCameraButton\n"
                           "wait 2\n"
                           "click NextCameraButton\n"
                           "wait 60\n"
                           "click BuildingButton_Parking\n"
                           "wait 5\n"
                           "click UpgradeButton\n"
                           "wait 2\n"
                           "click FinishNowButton\n"
                           "wait 5\n"
                           "dump " + D("first.json") + "\n"
                           "quit\n",
                           output, "--seed 2 --time 2026-12-26T10:00:00Z");
    ASSERT_EQ(status, 0) << output;
    engine::Json first = ReadJson(dir / "first.json");
    ASSERT_TRUE(first.is_object()) << output;
    EXPECT_EQ(first["views"], engine::Json::array({"CheckpointHUD", "InfrastructureView(Clone)", "BuildingView(Clone)"}));
    const engine::Json& save = first["save"];
    EXPECT_EQ(save["money"], 10000 - 500 - 600);
    EXPECT_EQ(save["premiumMoney"], 10000 - 12);
    const engine::Json* canteen = Building(save, 1);
    const engine::Json* parking = Building(save, 3);
    ASSERT_TRUE(canteen && parking) << save["buildings"].dump();
    EXPECT_EQ((*canteen)["currentLevel"], 0);
    EXPECT_TRUE((*canteen)["isUpgrading"].get<bool>());
    EXPECT_EQ((*parking)["currentLevel"], 1);  // the timers finished it on the next frame
    EXPECT_FALSE((*parking)["isUpgrading"].get<bool>());

    // Six minutes later the canteen's upgrade has ended while the game was closed.
    output.clear();
    status = RunScript("wait 30\n"
                       "dump " + D("second.json") + "\n"
                       "quit\n",
                       output, "--seed 2 --time 2026-12-26T10:06:00Z");
    ASSERT_EQ(status, 0) << output;
    engine::Json second = ReadJson(dir / "second.json");
    ASSERT_TRUE(second.is_object()) << output;
    canteen = Building(second["save"], 1);
    ASSERT_TRUE(canteen);
    EXPECT_EQ((*canteen)["currentLevel"], 1);
    EXPECT_FALSE((*canteen)["isUpgrading"].get<bool>());
    EXPECT_EQ(second["save"]["money"], 10000 - 500 - 600);
}

}  // namespace

// The real program, headless: a first start waits for the first vehicle, the save hooks write
// the game, and a second start from the same folder loads it.
#include <gtest/gtest.h>

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <string>
#include <sys/wait.h>
#include <unistd.h>

#include "engine/Json/Json.h"
#include "support/ProgramRun.h"

namespace fs = std::filesystem;

namespace {

class HudRun : public ProgramRun {
protected:
    // The first spawn interval of the shipped content is 20 s; the boot takes a few frames more.
    static constexpr int FramesForFirstVehicle = 60 * 20 + 240;

    // A fixed time and seed (one that draws a wanted smuggler for later in the day).
    int Run(const std::string& script, std::string& output) const {
        return RunScript(script, output, "--seed 2 --time 2026-12-26T10:00:00Z");
    }
};

TEST_F(HudRun, FirstStartBringsAVehicleAndASecondStartLoadsTheSavedGame) {
    std::string output;
    int status = Run("wait " + std::to_string(FramesForFirstVehicle) + "\n" +
                         "pause 1\n"
                         "pause 0\n"
                         "dump " + D("first.json") + "\n"
                         "quit\n",
                     output);
    ASSERT_EQ(status, 0) << output;
    engine::Json first = ReadJson(dir / "first.json");
    ASSERT_TRUE(first.is_object()) << output;
    EXPECT_EQ(first["views"], engine::Json::array({"CheckpointHUD", "InHouseAdPanel(Clone)"}));
    const engine::Json& save = first["save"];
    EXPECT_EQ(save["money"], 10000);
    EXPECT_EQ(save["premiumMoney"], 10000);
    EXPECT_EQ(save["energy"], 100);
    EXPECT_FALSE(save["smugglers"].empty()) << save["smugglers"].dump();
    EXPECT_EQ(save["allSmugglersCount"], save["smugglers"].size());
    EXPECT_EQ(save["dailySpawnedCount"], 1);
    ASSERT_EQ(save["npcQueue"].size(), 1u) << save["npcQueue"].dump();
    const engine::Json& traveller = save["npcQueue"][0]["npcData"];
    EXPECT_TRUE(save["npcQueue"][0]["isInit"].get<bool>());
    EXPECT_FALSE(traveller["name"].get<std::string>().empty());
    ASSERT_TRUE(fs::exists(dir / "data" / "save.dat")) << output;

    // Spend some money in the record the next start must load, to tell it from a first start.
    engine::Json saved = ReadJson(dir / "data" / "save.dat");
    ASSERT_TRUE(saved.is_object());
    saved["money"] = 1234;
    std::ofstream(dir / "data" / "save.dat") << saved.dump(2);

    output.clear();
    status = Run("wait 10\n"
                 "dump " + D("second.json") + "\n"
                 "quit\n",
                 output);
    ASSERT_EQ(status, 0) << output;
    engine::Json second = ReadJson(dir / "second.json");
    ASSERT_TRUE(second.is_object()) << output;
    const engine::Json& loaded = second["save"];
    EXPECT_EQ(loaded["money"], 1234);
    EXPECT_EQ(loaded["smugglers"], save["smugglers"]);
    ASSERT_EQ(loaded["npcQueue"].size(), 1u);
    EXPECT_EQ(loaded["npcQueue"][0]["npcData"]["name"], traveller["name"]);
    EXPECT_EQ(loaded["dailySpawnedCount"], 1);
}

TEST_F(HudRun, TheGateOpensForTheArrivedHeadAndARestartKeepsTheCurrentTraveller) {
    std::string output;
    // 45 s: the first vehicle has come and driven up to the gate.
    int status = Run("wait 2700\n"
                     "click OpenGateButton\n"
                     "wait 600\n"
                     "dump " + D("gate.json") + "\n"
                     "quit\n",
                     output);
    ASSERT_EQ(status, 0) << output;
    engine::Json gate = ReadJson(dir / "gate.json");
    ASSERT_TRUE(gate.is_object()) << output;
    const engine::Json& save = gate["save"];
    EXPECT_EQ(save["npcQueue"].size(), 0u);
    ASSERT_TRUE(save["inspectedNpc"].is_object()) << save["inspectedNpc"].dump();
    EXPECT_TRUE(save["inspectedNpc"]["isInit"].get<bool>());

    output.clear();
    status = Run("wait 10\n"
                 "dump " + D("restart.json") + "\n"
                 "quit\n",
                 output);
    ASSERT_EQ(status, 0) << output;
    engine::Json restart = ReadJson(dir / "restart.json");
    ASSERT_TRUE(restart.is_object()) << output;
    EXPECT_EQ(restart["save"]["inspectedNpc"]["npcData"]["name"], save["inspectedNpc"]["npcData"]["name"]);
}

TEST_F(HudRun, TheHudOpensTheSpeedUpPopupAndClosesItAgain) {
    std::string output;
    int status = Run("wait 30\n"
                     "click QueuePanel\n"
                     "wait 2\n"
                     "dump " + D("open.json") + "\n"
                     "click SpeedUpCloseButton\n"
                     "wait 2\n"
                     "dump " + D("closed.json") + "\n"
                     "quit\n",
                     output);
    ASSERT_EQ(status, 0) << output;
    engine::Json open = ReadJson(dir / "open.json");
    EXPECT_EQ(open["views"], engine::Json::array({"CheckpointHUD", "InHouseAdPanel(Clone)", "QueueSpeedUpView(Clone)"})) << output;
    engine::Json closed = ReadJson(dir / "closed.json");
    EXPECT_EQ(closed["views"], engine::Json::array({"CheckpointHUD", "InHouseAdPanel(Clone)"}));
}

}  // namespace

// The real program, headless: a save whose career quest is one inspection from its target, the
// inspection that finishes it, the level-up it brings, the quest board paying the quest's
// reward, and a restart that pays neither again.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>

#include "engine/Json/Json.h"
#include "support/ProgramRun.h"

namespace {

class CareerRun : public ProgramRun {
protected:
    // Seed 5 at this time brings a box truck as the first vehicle (as in the inspection run).
    int Run(const std::string& script, std::string& output) const {
        return RunScript(script, output, "--seed 5 --time 2026-12-26T10:00:00Z");
    }
    static const engine::Json* Record(const engine::Json& save, int id, bool career) {
        for (const auto& record : save["questData"])
            if (record["id"] == id && record["isCareerQuest"] == career) return &record;
        return nullptr;
    }
};

constexpr int InspectTen = 15;   // QuestAny10, the first quest of the first career: reward 500
constexpr int SendTwo = 14;      // QuestSendPrisoners2, a daily no inspection advances
constexpr int FirstLevelMoney = 350, FirstLevelPremium = 5;  // content/levels, row 0

TEST_F(CareerRun, AnInspectionFinishesTheQuestAndTheBoardPaysItOnce) {
    std::string output;
    ASSERT_EQ(Run("wait 30\nquit\n", output), 0) << output;  // a first start writes the save
    engine::Json save = ReadJson(dir / "data" / "save.dat");
    ASSERT_TRUE(save.is_object()) << output;
    ASSERT_EQ(save["currentCareerIndex"], 0);
    ASSERT_TRUE(Record(save, InspectTen, true)) << save["questData"].dump();
    // One inspection short of the target, one experience point short of level 2, and one
    // daily that the inspection leaves open.
    for (auto& record : save["questData"])
        if (record["id"] == InspectTen && record["isCareerQuest"]) record["progress"] = 9;
    engine::Json dailies = engine::Json::array();
    for (const auto& record : save["questData"])
        if (record["isCareerQuest"]) dailies.push_back(record);
    dailies.push_back({{"id", SendTwo}, {"progress", 0}, {"isFinished", false}, {"rewardCollected", false},
                       {"isCareerQuest", false}});
    save["questData"] = dailies;
    save["experience"] = 99;
    std::ofstream(dir / "data" / "save.dat") << save.dump(2);

    output.clear();
    int status = Run("wait 2400\n"
                     "click OpenGateButton\n"
                     "wait 600\n"
                     "click StartInspectionButton\n"
                     "wait 30\n"
                     "click DecideButton\n"
                     "wait 10\n"
                     "click LetInButton\n"
                     "wait 30\n"
                     "dump " + D("result.json") + "\n"
                     "click ResultCloseButton\n"
                     "wait 30\n"
                     "dump " + D("levelup.json") + "\n"
                     "click LevelUpContinueButton\n"
                     "wait 30\n"
                     "dump " + D("inspected.json") + "\n"
                     "click QuestBoardButton\n"
                     "wait 10\n"
                     "click QuestCollectButton\n"
                     "wait 10\n"
                     "dump " + D("collected.json") + "\n"
                     "quit\n",
                     output);
    ASSERT_EQ(status, 0) << output;

    engine::Json result = ReadJson(dir / "result.json");
    ASSERT_TRUE(result.is_object()) << output;
    EXPECT_EQ(result["top"], "InspectionResultView(Clone)");
    engine::Json levelUp = ReadJson(dir / "levelup.json");
    ASSERT_TRUE(levelUp.is_object()) << output;
    EXPECT_EQ(levelUp["top"], "LevelUpView(Clone)");
    engine::Json inspected = ReadJson(dir / "inspected.json");
    ASSERT_TRUE(inspected.is_object()) << output;
    EXPECT_EQ(inspected["top"], "CheckpointHUD");
    const engine::Json& afterInspection = inspected["save"];
    EXPECT_EQ(afterInspection["nextLevelRewardIndex"], 1);
    // Once the inspection was scored, the level's money and premium came on top.
    EXPECT_EQ(afterInspection["money"].get<int>(), result["save"]["money"].get<int>() + FirstLevelMoney);
    EXPECT_EQ(afterInspection["premiumMoney"].get<int>(), result["save"]["premiumMoney"].get<int>() + FirstLevelPremium);
    const engine::Json* quest = Record(afterInspection, InspectTen, true);
    ASSERT_TRUE(quest) << afterInspection["questData"].dump();
    EXPECT_EQ((*quest)["progress"], 10);
    EXPECT_TRUE((*quest)["isFinished"].get<bool>());
    EXPECT_FALSE((*quest)["rewardCollected"].get<bool>());
    EXPECT_EQ((*Record(afterInspection, SendTwo, false))["progress"], 0);

    engine::Json collected = ReadJson(dir / "collected.json");
    ASSERT_TRUE(collected.is_object()) << output;
    EXPECT_EQ(collected["top"], "DailysView(Clone)");
    const engine::Json& paid = collected["save"];
    EXPECT_EQ(paid["money"].get<int>(), afterInspection["money"].get<int>() + 500);
    EXPECT_EQ(paid["premiumMoney"], afterInspection["premiumMoney"]);
    EXPECT_TRUE((*Record(paid, InspectTen, true))["rewardCollected"].get<bool>());
    EXPECT_EQ(paid["currentCareerIndex"], 0);  // the career's other rewards still wait

    // A restart pays neither the level nor the quest again.
    output.clear();
    ASSERT_EQ(Run("wait 30\ndump " + D("restart.json") + "\nquit\n", output), 0) << output;
    engine::Json restart = ReadJson(dir / "restart.json");
    ASSERT_TRUE(restart.is_object()) << output;
    EXPECT_EQ(restart["views"], engine::Json::array({"CheckpointHUD"}));
    EXPECT_EQ(restart["save"]["money"], paid["money"]);
    EXPECT_EQ(restart["save"]["premiumMoney"], paid["premiumMoney"]);
    EXPECT_EQ(restart["save"]["nextLevelRewardIndex"], 1);
    EXPECT_TRUE((*Record(restart["save"], InspectTen, true))["rewardCollected"].get<bool>());
}

}  // namespace

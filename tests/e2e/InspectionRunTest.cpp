// The real program, headless, plays one whole inspection by script: the gate opens, the search
// finds the traveller's contraband, the traveller is arrested, and the result screen closes.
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

class InspectionRun : public ProgramRun {
protected:
    // Seed 5 at this time brings a box truck as the first vehicle, with a bottle of alcohol lying
    // in the open at the tail of its cargo bed.
    int Run(const std::string& script, std::string& output) const {
        return RunScript(script, output, "--seed 5 --time 2026-12-26T10:00:00Z");
    }
};

constexpr int Inmate = 2;      // SlotOccupation::Inmate
constexpr int Contraband = 1;  // SlotOccupation::Contraband
constexpr int Alcohol = 2;     // ContrabandType::Alcohol

bool Cleared(const engine::Json& record) { return record.is_null() || !record.value("isInit", false); }

TEST_F(InspectionRun, FindingTheContrabandAndArrestingPaysAndFillsPrisonAndWarehouse) {
    std::string output;
    // The tap point is the cargo bed's alcohol placement as the cargo-bed camera shows it on the
    // 1080x1920 headless screen (origin bottom left): found once with Camera::WorldToScreenPoint
    // on the placement's position from the settled camera (180 frames), at about (302, 769).
    int status = Run("wait 2400\n"
                     "click OpenGateButton\n"
                     "wait 600\n"
                     "click StartInspectionButton\n"
                     "wait 30\n"
                     "dump " + D("start.json") + "\n"
                     "click VehicleTabButton\n"
                     "wait 30\n"
                     "click OtherToggle\n"
                     "wait 180\n"
                     "tap 302 769\n"
                     "wait 10\n"
                     "dump " + D("found.json") + "\n"
                     "click CollectButton\n"
                     "wait 10\n" +
                     ArrestFromSearch() +
                     "dump " + D("result.json") + "\n"
                     "click ResultCloseButton\n"
                     "wait 60\n"
                     "dump " + D("end.json") + "\n"
                     "quit\n",
                     output);
    ASSERT_EQ(status, 0) << output;

    engine::Json start = ReadJson(dir / "start.json");
    ASSERT_TRUE(start.is_object()) << output;
    EXPECT_EQ(start["top"], "InspectionView(Clone)");
    const engine::Json& before = start["save"];
    ASSERT_TRUE(before["inspectedNpc"].is_object()) << output;
    const engine::Json& carried = before["inspectedNpc"]["npcData"]["contrabandData"];
    ASSERT_EQ(carried.size(), 1u) << carried.dump();
    EXPECT_EQ(carried[0]["name"], "Boot_Alcohol");

    engine::Json found = ReadJson(dir / "found.json");
    ASSERT_TRUE(found.is_object()) << output;
    ASSERT_TRUE(found["save"]["inspectionResult"].is_object()) << output;
    EXPECT_EQ(found["save"]["inspectionResult"]["foundContraband"], engine::Json::array({"Boot_Alcohol"}));

    engine::Json result = ReadJson(dir / "result.json");
    ASSERT_TRUE(result.is_object()) << output;
    EXPECT_EQ(result["top"], "InspectionResultView(Clone)") << output;

    engine::Json end = ReadJson(dir / "end.json");
    ASSERT_TRUE(end.is_object()) << output;
    EXPECT_EQ(end["views"], engine::Json::array({"CheckpointHUD"}));
    const engine::Json& after = end["save"];
    // A right arrest pays money and experience and is counted once, today and overall.
    EXPECT_GT(after["money"].get<long long>(), before["money"].get<long long>());
    EXPECT_GT(after["experience"].get<long long>(), before["experience"].get<long long>());
    EXPECT_EQ(after["finishedInspectionsCount"].get<int>(), before["finishedInspectionsCount"].get<int>() + 1);
    EXPECT_EQ(after["dailyCheckedCount"].get<int>(), before["dailyCheckedCount"].get<int>() + 1);
    // The traveller goes to prison and the collected bottle to the warehouse.
    ASSERT_EQ(after["prisonStorage"].size(), before["prisonStorage"].size() + 1) << after["prisonStorage"].dump();
    EXPECT_EQ(after["prisonStorage"].back()["occupation"], Inmate);
    ASSERT_EQ(after["contrabandStorage"].size(), before["contrabandStorage"].size() + 1);
    EXPECT_EQ(after["contrabandStorage"].back()["occupation"], Contraband);
    EXPECT_EQ(after["contrabandStorage"].back()["contrabandType"], Alcohol);
    // The save writes a cleared record as an uninitialised one.
    EXPECT_TRUE(Cleared(after["inspectedNpc"])) << after["inspectedNpc"].dump();
    EXPECT_TRUE(Cleared(after["inspectionResult"])) << after["inspectionResult"].dump();
}

}  // namespace

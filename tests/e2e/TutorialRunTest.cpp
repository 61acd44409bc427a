// The real program's first start plays the shipped tutorial by script, headless: the arrow's
// copies are pressed, the beam swept over the cabin in rows reveals the first car's bottle, the second car's bottle is
// tapped, and after the last panel the queue spawns on its own. A restart in the middle resumes
// at the start of the sequence that was running.
#include <gtest/gtest.h>

#include <sstream>
#include <string>
#include <vector>

#include "engine/Json/Json.h"
#include "support/ProgramRun.h"

namespace {

constexpr const char* Options = "--headless --seed 3 --time 2026-12-26T10:00:00Z";

class TutorialRun : public ProgramRun {
protected:
    // Continue on the text panel, then press the copy of a control.
    static std::string Next() { return "click TutorialNextButton\nwait 2\n"; }
    static std::string PressCopy(const std::string& control, int wait = 5) {
        return "click " + control + "(Clone)\nwait " + std::to_string(wait) + "\n";
    }

    // The beam swept over the whole headless 1080x1920 view as a player does, not aimed: rows
    // 150/720 of the height apart, back and forth, at 360 px/s of a 720p screen.
    static std::string Sweep() {
        constexpr int Width = 1080, Height = 1920, Gap = Height * 150 / 720, Step = Height * 6 / 720;
        std::string rows;
        bool rightwards = true;
        for (int y = Gap * 2 / 5; y < Height; y += Gap, rightwards = !rightwards) {
            const int from = rightwards ? 0 : Width - 1, to = rightwards ? Width - 1 : 0;
            rows += "drag " + std::to_string(from) + " " + std::to_string(y) + " " + std::to_string(to) + " " +
                    std::to_string(y) + " " + std::to_string(Width / Step) + "\n";
        }
        return rows;
    }

    static std::string Welcome() { return "wait 90\n" + Next() + Next(); }
    // The first car drives up (its panel first), the gate opens, it reaches the inspection point.
    static std::string FirstCar() { return Next() + "wait 1500\n" + Next() + PressCopy("OpenGateButton", 600); }
    // Documents, the misspelt name, the beam over the cabin's door panel, the knife, the decision.
    static std::string FirstInspection() {
        return PressCopy("StartInspectionButton", 30) + Next() + PressCopy("ReportShowButton", 40) + Next() +
               PressCopy("Toggle") + PressCopy("ReportHideButton", 20) + Next() + PressCopy("VehicleTabButton", 30) + PressCopy("InsideToggle", 180) +
               Next() + PressCopy("FlashlightToggle") +
               Sweep() + "wait 5\n" + Next() + PressCopy("ContrabandIndicator(Clone)") +
               PressCopy("ToolButton(Clone)") + PressCopy("ToolButton(Clone)") + PressCopy("ToolButton(Clone)") +
               PressCopy("ToolButton(Clone)") + Next() + PressCopy("CollectButton", 10) + Next() +
               PressCopy("InspectionBackButton", 30) + PressCopy("DecideButton", 10) + PressCopy("ArrestButton", 30) +
               Next() + PressCopy("ResultCloseButton", 60);
    }
    static std::string SecondCar() { return Next() + "wait 1500\n" + PressCopy("OpenGateButton", 600); }
    // The cargo area's bottle lies in the open: one tap on it.
    static std::string SecondInspection() {
        return PressCopy("StartInspectionButton", 30) + Next() + PressCopy("VehicleTabButton", 30) +
               PressCopy("OtherToggle", 180) + Next() + "tap 297 774\nwait 10\n" + PressCopy("CollectButton", 10) +
               Next() + PressCopy("InspectionBackButton", 30) + PressCopy("DecideButton", 10) +
               PressCopy("ArrestButton", 30) + PressCopy("ResultCloseButton", 60);
    }

    RunResult Play(const std::string& script) const {
        const auto file = Write("tutorial.txt", script);
        return RunWithTutorial(std::string(Options) + " " + DataDir() + " --script " + Quoted(file));
    }
    std::vector<std::string> TutorialEvents() const {
        std::vector<std::string> events;
        std::istringstream lines(Read(dir / "data" / "analytics.jsonl"));
        for (std::string line; std::getline(lines, line);) {
            const engine::Json event = engine::TryParseJson(line);
            if (!event.is_object() || !event.contains("event")) continue;
            const std::string id = event["event"].get<std::string>();
            if (id.rfind("Tutorial_", 0) == 0) events.push_back(id);
        }
        return events;
    }
};

TEST_F(TutorialRun, AFirstStartPlaysTheWholeTutorialAndThenTheQueueSpawnsByItself) {
    const RunResult run = Play(Welcome() + FirstCar() + FirstInspection() + SecondCar() + SecondInspection() + Next() +
                               "wait 5\ndump " + D("end.json") + "\nwait 1300\ndump " + D("later.json") + "\nquit\n");
    ASSERT_EQ(run.status, 0) << run.output;

    const engine::Json end = ReadJson(dir / "end.json");
    ASSERT_TRUE(end.is_object()) << run.output;
    const engine::Json& save = end["save"];
    EXPECT_EQ(save["tutorialSequenceIndex"], 6);
    EXPECT_EQ(end["views"], engine::Json::array({"CheckpointHUD"}));
    EXPECT_EQ(save["contrabandStorage"].size(), 2u);  // both bottles in the warehouse
    EXPECT_EQ(save["prisonStorage"].size(), 2u);      // both drivers arrested
    EXPECT_TRUE(save["npcQueue"].empty());
    EXPECT_EQ(ReadJson(dir / "data" / "save.dat")["tutorialSequenceIndex"], 6);  // the finishing save

    const engine::Json later = ReadJson(dir / "later.json");
    ASSERT_TRUE(later.is_object()) << run.output;
    EXPECT_EQ(later["save"]["npcQueue"].size(), 1u) << "the queue spawns on its own after the tutorial";

    EXPECT_EQ(TutorialEvents(), (std::vector<std::string>{"Tutorial_Sequence:0", "Tutorial_Sequence:1", "Tutorial_Sequence:2",
                                                          "Tutorial_Sequence:3", "Tutorial_Sequence:4", "Tutorial_Sequence:5",
                                                          "Tutorial_Finished"}));
}

TEST_F(TutorialRun, ARestartInTheMiddleResumesAtTheStartOfTheRunningSequence) {
    // Quit inside the first inspection, with the report open and the name marked.
    RunResult first = Play(Welcome() + FirstCar() + PressCopy("StartInspectionButton", 30) + Next() +
                           PressCopy("ReportShowButton", 40) + Next() + PressCopy("Toggle") + "quit\n");
    ASSERT_EQ(first.status, 0) << first.output;
    EXPECT_EQ(ReadJson(dir / "data" / "save.dat")["tutorialSequenceIndex"], 2);

    // The car waits at the inspection point again and the sequence starts over with its first step.
    RunResult second = Play("wait 90\ndump " + D("resumed.json") + "\n" + FirstInspection() + "dump " + D("end.json") + "\nquit\n");
    ASSERT_EQ(second.status, 0) << second.output;
    const engine::Json resumed = ReadJson(dir / "resumed.json");
    ASSERT_TRUE(resumed.is_object()) << second.output;
    EXPECT_EQ(resumed["save"]["tutorialSequenceIndex"], 2);
    EXPECT_TRUE(resumed["save"]["inspectedNpc"]["isInit"].get<bool>());
    const engine::Json end = ReadJson(dir / "end.json");
    ASSERT_TRUE(end.is_object()) << second.output;
    EXPECT_EQ(end["save"]["tutorialSequenceIndex"], 3);
}

}  // namespace

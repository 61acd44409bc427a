// The real program plays one whole inspection of a hidden piece by script: the flashlight's beam
// swept over the cabin in rows reveals a bottle inside a car's door, the knife breaks the door's
// trim, the bottle goes to the warehouse, the driver is arrested. Headless for exact timing, and
// once in a window under a virtual display, whose pictures must show the game: there the sedan's
// arrival plays headless and the window carries on from the saved game, where the sedan waits at
// the inspection point.
#include <gtest/gtest.h>

#include <cstdlib>
#include <optional>
#include <string>

#include "engine/Image/Bitmap.h"
#include "engine/Json/Json.h"
#include "support/ProgramRun.h"
#include "support/VirtualDisplay.h"

namespace fs = std::filesystem;

namespace {

constexpr int Contraband = 1;  // SlotOccupation::Contraband
constexpr int Alcohol = 2;     // ContrabandType::Alcohol

// Seed 3 at this time brings a sedan first, with a bottle of alcohol behind the trim of its left
// rear door. The player does not know where: he sweeps the beam over the whole cabin view in rows
// (150/720 of the height apart, at 360 px/s of a 720p screen), on the headless 1080x1920 screen
// and in the 1280x720 window; the knife (the surface's first tool, 25 damage a stroke at level 1)
// breaks the trim in four strokes.
struct Screen {
    std::string sweep;  // drag X1 Y1 X2 Y2 FRAMES, row by row over the whole view
};

Screen Sweeping(int width, int height) {
    const int gap = height * 150 / 720, step = height * 6 / 720;
    Screen screen;
    bool rightwards = true;
    for (int y = gap * 2 / 5; y < height; y += gap, rightwards = !rightwards) {
        const int from = rightwards ? 0 : width - 1, to = rightwards ? width - 1 : 0;
        screen.sweep += "drag " + std::to_string(from) + " " + std::to_string(y) + " " + std::to_string(to) + " " +
                        std::to_string(y) + " " + std::to_string(width / step) + "\n";
    }
    return screen;
}
const Screen Headless = Sweeping(1080, 1920);
const Screen Window = Sweeping(1280, 720);
constexpr const char* Options = "--seed 3 --time 2026-12-26T10:00:00Z";

// An environment variable set for the programs this test starts, restored afterwards.
class ScopedEnv {
public:
    ScopedEnv(const char* name, const std::string& value) : name(name) {
        if (const char* old = std::getenv(name)) previous = old;
        ::setenv(name, value.c_str(), 1);
    }
    ~ScopedEnv() {
        if (previous) ::setenv(name, previous->c_str(), 1);
        else ::unsetenv(name);
    }
    ScopedEnv(const ScopedEnv&) = delete;
    ScopedEnv& operator=(const ScopedEnv&) = delete;

private:
    const char* name;
    std::optional<std::string> previous;
};

class HiddenPieceRun : public ProgramRun {
protected:
    static std::string Arrival() {
        return "wait 2400\n"
               "click OpenGateButton\n"
               "wait 600\n";
    }
    std::string Inspection(const Screen& screen, bool pictures) const {
        auto shot = [&](const char* name) { return pictures ? "screenshot " + D(name) + "\n" : std::string(); };
        return "click StartInspectionButton\n"
               "wait 30\n"
               "dump " + D("start.json") + "\n"
               "click VehicleTabButton\n"
               "wait 30\n"
               "click InsideToggle\n"
               "wait 180\n" +
               shot("cabin.png") +
               "click FlashlightToggle\n"
               "wait 5\n" +
               screen.sweep +
               "wait 5\n" +
               shot("revealed.png") +
               "dump " + D("revealed.json") + "\n"
               "click ContrabandIndicator(Clone)\n"
               "wait 5\n" +
               shot("tools.png") +
               "click ToolButton(Clone)\nwait 5\n"
               "click ToolButton(Clone)\nwait 5\n"
               "click ToolButton(Clone)\nwait 5\n"
               "click ToolButton(Clone)\nwait 5\n" +
               shot("broken.png") +
               "dump " + D("broken.json") + "\n"
               "click CollectButton\n"
               "wait 10\n" +
               ArrestFromSearch() +
               "click ResultCloseButton\n"
               "wait 60\n"
               "dump " + D("end.json") + "\n"
               "quit\n";
    }

    // What every run of the script must leave: the piece revealed by the beam alone, the trim
    // broken by the strokes, the bottle in the warehouse, the inspection closed.
    void ExpectHiddenPieceFoundBrokenAndCollected(const std::string& output) const {
        const engine::Json start = ReadJson(dir / "start.json");
        ASSERT_TRUE(start.is_object()) << output;
        const engine::Json& carried = start["save"]["inspectedNpc"]["npcData"];
        EXPECT_EQ(carried["vehicleName"], "Car_Sedan");
        ASSERT_EQ(carried["contrabandData"].size(), 1u) << carried.dump();
        EXPECT_EQ(carried["contrabandData"][0]["name"], "DoorPanel_Alcohol");

        const engine::Json revealed = ReadJson(dir / "revealed.json");
        ASSERT_TRUE(revealed.is_object()) << output;
        EXPECT_EQ(revealed["save"]["inspectionResult"]["foundContraband"], engine::Json::array({"DoorPanel_Alcohol"}));
        const engine::Json& piece = revealed["save"]["inspectedNpc"]["npcData"]["contrabandData"][0];
        EXPECT_GE(piece["foundPercent"].get<float>(), 1.0f);
        EXPECT_EQ(piece["health"].get<float>(), 100.0f);  // the beam finds, it does not break

        const engine::Json broken = ReadJson(dir / "broken.json");
        ASSERT_TRUE(broken.is_object()) << output;
        const engine::Json& opened = broken["save"]["inspectedNpc"]["npcData"]["contrabandData"][0];
        EXPECT_LE(opened["health"].get<float>(), 0.0f);
        EXPECT_FALSE(opened["wasTakenOut"].get<bool>());

        const engine::Json end = ReadJson(dir / "end.json");
        ASSERT_TRUE(end.is_object()) << output;
        EXPECT_EQ(end["views"], engine::Json::array({"CheckpointHUD"}));
        const engine::Json& before = start["save"];
        const engine::Json& after = end["save"];
        ASSERT_EQ(after["contrabandStorage"].size(), before["contrabandStorage"].size() + 1) << output;
        EXPECT_EQ(after["contrabandStorage"].back()["occupation"], Contraband);
        EXPECT_EQ(after["contrabandStorage"].back()["contrabandType"], Alcohol);
        EXPECT_EQ(after["prisonStorage"].size(), before["prisonStorage"].size() + 1);
        EXPECT_GT(after["money"].get<long long>(), before["money"].get<long long>());
    }

    static void ExpectPicture(const fs::path& png, const std::string& output) {
        engine::Bitmap image;
        std::string error;
        ASSERT_TRUE(engine::ReadPng(png.string(), image, &error)) << error << "\n" << output;
        EXPECT_EQ(image.width, 1280);
        EXPECT_EQ(image.height, 720);
        EXPECT_FALSE(image.IsSingleColor()) << png << " is blank";
    }
};

TEST_F(HiddenPieceRun, TheBeamRevealsTheKnifeBreaksTheCoverAndThePieceIsCollected) {
    std::string output;
    ASSERT_EQ(RunScript(Arrival() + Inspection(Headless, false), output, Options), 0) << output;
    ExpectHiddenPieceFoundBrokenAndCollected(output);
}

TEST_F(HiddenPieceRun, InTheWindowTooWithPicturesOfEachStep) {
    std::string output;
    ASSERT_EQ(RunScript(Arrival() + "quit\n", output, Options), 0) << output;
    testsupport::VirtualDisplay display;
    const std::string error = display.Start();
    ASSERT_TRUE(error.empty()) << error;
    const fs::path script = Write("window.txt", "wait 30\n" + Inspection(Window, true));
    const ScopedEnv screen("DISPLAY", display.Name()), software("LIBGL_ALWAYS_SOFTWARE", "1"), quiet("SDL_AUDIODRIVER", "dummy");
    const RunResult run = Run(std::string(Options) + " " + DataDir() + " --script " + Quoted(script));
    display.Stop();
    ASSERT_EQ(run.status, 0) << run.output;
    ExpectHiddenPieceFoundBrokenAndCollected(run.output);
    for (const char* name : {"cabin.png", "revealed.png", "tools.png", "broken.png"}) ExpectPicture(dir / name, run.output);
}

}  // namespace

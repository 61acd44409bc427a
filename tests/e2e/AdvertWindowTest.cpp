// In the window, the queue speed-up is paid for with our own advert: the popup's speed-up button
// opens the full-screen advert, its countdown runs out, the close button pays the reward, and
// the next vehicle is due half a spawn interval sooner.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "engine/Image/Bitmap.h"
#include "support/ProgramRun.h"
#include "support/VirtualDisplay.h"

namespace fs = std::filesystem;

namespace {

// Gives each test its own virtual display for the length of the run, since the advert is tested in
// a real window and not headless.
class AdvertWindowRun : public ProgramRun {
protected:
    // The base sets up first. A fatal failure here makes gtest skip the test body but still call
    // TearDown, so Stop also runs after a failed Start.
    void SetUp() override {
        ProgramRun::SetUp();
        const std::string error = display.Start();
        ASSERT_TRUE(error.empty()) << error;
    }
    // Undoes SetUp in reverse order.
    void TearDown() override {
        display.Stop();
        ProgramRun::TearDown();
    }
    testsupport::VirtualDisplay display;
};

TEST_F(AdvertWindowRun, WatchingTheAdvertToItsEndBringsTheNextVehicleHalfAnIntervalForward) {
    const fs::path script = Write("advert.txt",
                                  "wait 150\n"
                                  "click QueuePanel\n"
                                  "wait 5\n"
                                  "dump " + D("before.json") + "\n"
                                  "click SpeedUpButton\n"
                                  "wait 30\n"
                                  "screenshot " + D("advert.png") + "\n"
                                  "dump " + D("advert.json") + "\n"
                                  "wait 300\n"
                                  "click AdvertCloseButton\n"
                                  "wait 5\n"
                                  "dump " + D("after.json") + "\n"
                                  "quit\n");
    const std::string environment =
        "DISPLAY=" + display.Name() + " LIBGL_ALWAYS_SOFTWARE=1 LP_NUM_THREADS=2 SDL_AUDIODRIVER=dummy ";
    std::string command = environment + "'" + std::string(CHECKPOINT_BINARY) + "' --skip-tutorial --window 640x360 " + DataDir() +
                          " --seed 5 --time 2026-06-01T10:00:00Z --script " + Quoted(script) + " 2>&1";
    RunResult run;
    FILE* pipe = popen(command.c_str(), "r");
    ASSERT_NE(pipe, nullptr);
    char buffer[4096];
    size_t n = 0;
    while ((n = fread(buffer, 1, sizeof buffer, pipe)) > 0) run.output.append(buffer, n);
    const int raw = pclose(pipe);
    ASSERT_TRUE(WIFEXITED(raw) && WEXITSTATUS(raw) == 0) << run.output;

    const engine::Json before = ReadJson(dir / "before.json");
    const engine::Json advert = ReadJson(dir / "advert.json");
    const engine::Json after = ReadJson(dir / "after.json");
    ASSERT_TRUE(before.is_object() && advert.is_object() && after.is_object()) << run.output;
    EXPECT_EQ(before["top"], "QueueSpeedUpView(Clone)");
    EXPECT_EQ(advert["top"], "AdvertView(Clone)") << run.output;
    EXPECT_NE(after["top"], "AdvertView(Clone)");

    // The first vehicle's interval is the first of the configured ones: 20 s, so 10 s sooner.
    const int64_t due = before["save"]["nextVehicleTimestamp"].get<int64_t>();
    EXPECT_EQ(after["save"]["nextVehicleTimestamp"].get<int64_t>(), due - 10LL * 10'000'000LL) << run.output;
    EXPECT_EQ(after["save"]["dailySpawnedCount"], before["save"]["dailySpawnedCount"]);

    engine::Bitmap shot;
    std::string error;
    ASSERT_TRUE(engine::ReadPng((dir / "advert.png").string(), shot, &error)) << error;
    EXPECT_FALSE(shot.IsSingleColor());
    EXPECT_NE(run.output.find("[ADS] - RewardedVideoAdWatched"), std::string::npos) << run.output;
}

}  // namespace

// The real program, headless: boot, main scene, the settings screen opened by its button.
#include <gtest/gtest.h>

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <sys/wait.h>
#include <unistd.h>

#include "engine/Json/Json.h"
#include "support/ProgramRun.h"

namespace fs = std::filesystem;

namespace {

// Drives the settings screen by script and checks it from two sides: the dumped view stack while
// the screen opens and closes, and the preferences file left after the program quits. Each test
// plays one script to its end and only then reads the files it produced.
class SettingsRun : public ProgramRun {
protected:
    // Hides the base class's Run and passes no options, so unlike the other scripted runs no seed
    // or time is fixed; the checks here must not depend on either.
    int Run(const std::string& script, std::string& output) const { return RunScript(script, output); }
};

TEST_F(SettingsRun, TheSettingsButtonOpensTheSettingsScreenOverTheHud) {
    std::string output;
    int status = Run("wait 30\n"
                     "dump " + D("before.json") + "\n"
                     "click SettingsButton\n"
                     "wait 2\n"
                     "dump " + D("open.json") + "\n"
                     "click SettingsCloseButton\n"
                     "wait 2\n"
                     "dump " + D("closed.json") + "\n"
                     "quit\n",
                     output);
    ASSERT_EQ(status, 0) << output;
    EXPECT_NE(output.find("Authentication status: Success"), std::string::npos) << output;

    engine::Json before = ReadJson(dir / "before.json");
    EXPECT_EQ(before["views"], engine::Json::array({"CheckpointHUD", "InHouseAdPanel(Clone)"}));
    // The top view is the last entry of views, so the settings screen has to appear after the ad
    // panel, and closing it must bring the panel back on top.
    EXPECT_EQ(before["top"], "InHouseAdPanel(Clone)");

    engine::Json open = ReadJson(dir / "open.json");
    EXPECT_EQ(open["views"], engine::Json::array({"CheckpointHUD", "InHouseAdPanel(Clone)", "SettingsView(Clone)"}));
    EXPECT_EQ(open["top"], "SettingsView(Clone)");

    engine::Json closed = ReadJson(dir / "closed.json");
    EXPECT_EQ(closed["views"], engine::Json::array({"CheckpointHUD", "InHouseAdPanel(Clone)"}));
    EXPECT_EQ(closed["top"], "InHouseAdPanel(Clone)");
}

TEST_F(SettingsRun, TurningMusicOffIsStoredAndOpeningTheScreenAgainKeepsIt) {
    std::string output;
    // The screen is opened a second time after the switch was stored: if showing it flipped or
    // rewrote the music value, the file read below would no longer hold 0.
    int status = Run("wait 30\n"
                     "click SettingsButton\n"
                     "wait 2\n"
                     "click MusicToggle\n"
                     "wait 1\n"
                     "click SettingsCloseButton\n"
                     "wait 2\n"
                     "click SettingsButton\n"
                     "wait 2\n"
                     "quit\n",
                     output);
    ASSERT_EQ(status, 0) << output;
    engine::Json prefs = ReadJson(dir / "data" / "prefs.json");
    ASSERT_TRUE(prefs.is_object()) << output;
    // The fallback of -1 keeps a missing key from passing as a stored 0.
    EXPECT_EQ(prefs.value("AudioSystem.MusicVolume", -1), 0) << prefs.dump();
    // Showing the stored switches on the screen (twice) wrote nothing else.
    EXPECT_FALSE(prefs.contains("AudioSystem.SoundVolume")) << prefs.dump();
}

}  // namespace

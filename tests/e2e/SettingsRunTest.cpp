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

namespace fs = std::filesystem;

namespace {

class SettingsRun : public testing::Test {
protected:
    void SetUp() override {
        dir = fs::temp_directory_path() / ("checkpoint-settings-" + std::to_string(::getpid()) + "-" +
                                           testing::UnitTest::GetInstance()->current_test_info()->name());
        fs::remove_all(dir);
        fs::create_directories(dir);
    }
    void TearDown() override { fs::remove_all(dir); }

    // Runs the program on a script; the arguments are our own temporary paths, quoted.
    int Run(const std::string& script, std::string& output) {
        fs::path file = dir / "script.txt";
        std::ofstream(file) << script;
        std::string command = std::string("'") + CHECKPOINT_BINARY + "' --headless --data-dir '" +
                              (dir / "data").string() + "' --script '" + file.string() + "' 2>&1";
        FILE* pipe = popen(command.c_str(), "r");
        if (!pipe) return -1;
        char buffer[4096];
        size_t n = 0;
        while ((n = fread(buffer, 1, sizeof buffer, pipe)) > 0) output.append(buffer, n);
        int raw = pclose(pipe);
        return WIFEXITED(raw) ? WEXITSTATUS(raw) : -1;
    }
    engine::Json ReadJson(const fs::path& p) {
        std::ifstream in(p);
        return engine::Json::parse(in, nullptr, false);
    }
    std::string D(const char* name) { return (dir / name).string(); }

    fs::path dir;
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
    EXPECT_EQ(before["views"], engine::Json::array({"CheckpointHUD"}));
    EXPECT_EQ(before["top"], "CheckpointHUD");

    engine::Json open = ReadJson(dir / "open.json");
    EXPECT_EQ(open["views"], engine::Json::array({"CheckpointHUD", "SettingsView(Clone)"}));
    EXPECT_EQ(open["top"], "SettingsView(Clone)");

    engine::Json closed = ReadJson(dir / "closed.json");
    EXPECT_EQ(closed["views"], engine::Json::array({"CheckpointHUD"}));
    EXPECT_EQ(closed["top"], "CheckpointHUD");
}

TEST_F(SettingsRun, TurningMusicOffIsStoredAndOpeningTheScreenAgainKeepsIt) {
    std::string output;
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
    EXPECT_EQ(prefs.value("AudioSystem.MusicVolume", -1), 0) << prefs.dump();
    // Showing the stored switches on the screen (twice) wrote nothing else.
    EXPECT_FALSE(prefs.contains("AudioSystem.SoundVolume")) << prefs.dump();
}

}  // namespace

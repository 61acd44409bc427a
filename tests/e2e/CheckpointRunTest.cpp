// Runs the real program headless, the way the automation scripts do.
#include <gtest/gtest.h>

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <sys/wait.h>

#include "engine/Json/Json.h"
#include "support/ProgramRun.h"

namespace fs = std::filesystem;

namespace {

using CheckpointRun = ProgramRun;

}  // namespace

TEST_F(CheckpointRun, TenHeadlessFramesExitCleanlyAndCreateTheDataFolder) {
    RunResult r = Run("--headless --frames 10 " + DataDir());
    EXPECT_EQ(r.status, 0) << r.output;
    EXPECT_TRUE(fs::is_directory(dir / "data"));
}

TEST_F(CheckpointRun, ScriptThatWaitsPausesFocusesDumpsAndQuits) {
    fs::path dump = dir / "dump.json";
    fs::path script = Write("run.txt",
                            "# a smoke run\n"
                            "wait 3\n"
                            "\n"
                            "pause 1\n"
                            "pause 0   # back again\n"
                            "focus 0\n"
                            "focus 1\n"
                            "key escape\n"
                            "tap 540 960\n"
                            "drag 100 100 300 100 5\n"
                            "screenshot " + (dir / "shot.png").string() + "\n"
                            "dump " + dump.string() + "\n"
                            "quit\n"
                            "wait 1000000\n");
    RunResult r = Run("--headless --seed 7 --time 2026-12-26T10:00:00Z " + DataDir() + " --script " + Quoted(script));
    ASSERT_EQ(r.status, 0) << r.output;
    engine::Json json = engine::ParseJson(Read(dump));
    ASSERT_TRUE(json.is_object());
    EXPECT_TRUE(json.contains("views"));
    EXPECT_TRUE(json.contains("top"));
    EXPECT_TRUE(json.contains("save"));
}

TEST_F(CheckpointRun, BadScriptsStopWithStatusTwoAndSayWhy) {
    struct Case {
        std::string text;
        std::string message;
    };
    const Case cases[] = {
        {"wait 1\nfly away\n", "line 2: unknown command 'fly'"},
        {"wait soon\n", "line 1: 'wait' needs a whole number of frames"},
        {"tap 10\n", "line 1: 'tap' takes 2 arguments"},
        {"pause 2\n", "line 1: 'pause' takes 0 or 1"},
        {"click NoSuchButton\n", "line 1: no active object named 'NoSuchButton'"},
    };
    for (const Case& c : cases) {
        fs::path script = Write("bad.txt", c.text);
        RunResult r = Run("--headless " + DataDir() + " --script " + Quoted(script));
        EXPECT_EQ(r.status, 2) << c.text;
        EXPECT_NE(r.output.find(c.message), std::string::npos) << r.output;
    }
}

TEST_F(CheckpointRun, MissingScriptFileStopsWithStatusTwo) {
    RunResult r = Run("--headless " + DataDir() + " --script " + Quoted(dir / "absent.txt"));
    EXPECT_EQ(r.status, 2);
    EXPECT_NE(r.output.find("cannot read script file"), std::string::npos) << r.output;
}

TEST_F(CheckpointRun, BadOptionsStopWithStatusTwoAndNameTheOption) {
    const std::pair<std::string, std::string> cases[] = {
        {"--bogus", "--bogus"},
        {"--frames", "--frames needs a value"},
        {"--frames ten", "--frames"},
        {"--frames -3", "--frames"},
        {"--seed x", "--seed"},
        {"--time yesterday", "--time"},
    };
    for (auto& [args, message] : cases) {
        RunResult r = Run("--headless " + DataDir() + " " + args);
        EXPECT_EQ(r.status, 2) << args;
        EXPECT_NE(r.output.find(message), std::string::npos) << r.output;
    }
}

TEST_F(CheckpointRun, HelpListsTheOptionsAndTheScriptCommands) {
    RunResult r = Run("--help");
    EXPECT_EQ(r.status, 0);
    for (const char* word : {"--headless", "--frames", "--data-dir", "--script", "drag X1 Y1 X2 Y2 FRAMES", "quit"})
        EXPECT_NE(r.output.find(word), std::string::npos) << word;
}

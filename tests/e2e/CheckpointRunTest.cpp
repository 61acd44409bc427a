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

// No script is given, so the frame limit alone has to end the run. The data folder must exist
// afterwards.
TEST_F(CheckpointRun, TenHeadlessFramesExitCleanlyAndCreateTheDataFolder) {
    RunResult r = Run("--headless --frames 10 " + DataDir());
    EXPECT_EQ(r.status, 0) << r.output;
    EXPECT_TRUE(fs::is_directory(dir / "data"));
}

// Covers the script format and a range of commands in one run; the last dump proves that the lines
// before it were accepted.
TEST_F(CheckpointRun, ScriptThatWaitsPausesFocusesDumpsAndQuits) {
    fs::path dump = dir / "dump.json";
    // The comment line, the empty line and the comment after a command must all be skipped. The
    // wait after quit would hold the run for a million frames if quit did not stop the script at
    // once.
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
    // Only the presence of the three keys is checked, so the test does not depend on the content
    // of the save.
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
        {"wait 1\nkey nosuchkey\n", "line 2: unknown key 'nosuchkey'"},
        {"key Escape\n", "line 1: unknown key 'Escape'"},
        {"click NoSuchButton\n", "line 1: no active object named 'NoSuchButton'"},
        {"drag 0 0 100 100 100000000\n", "line 1: 'drag' needs a whole number of frames from 1 to 10000"},
        {"drag 0 0 100 100 0\n", "line 1: 'drag' needs a whole number of frames from 1 to 10000"},
        {"wait 1\nwait 4294967297\n", "line 2: 'wait' needs a whole number of frames from 0 to 1000000"},
        {"wait -1\n", "line 1: 'wait' needs a whole number of frames"},
        {"tap nan 5\n", "line 1: 'tap' needs numbers from -100000 to 100000, got 'nan'"},
        {"tap 10 inf\n", "line 1: 'tap' needs numbers from -100000 to 100000, got 'inf'"},
        {"drag 0 1e30 5 5 3\n", "line 1: 'drag' needs numbers from -100000 to 100000, got '1e30'"},
        {"wait 1\nwait 1 # " + std::string(5000, 'x') + "\n", "line 2: longer than 4096 bytes"},
        {std::string(3, ' ') + "\xEF\xBB\xBFquit\n", "unknown command '\xEF\xBB\xBFquit'"},  // a mark only counts first
        {std::string(5 * 1024 * 1024, '\n'), "larger than 4194304 bytes"},
    };
    for (const Case& c : cases) {
        fs::path script = Write("bad.txt", c.text);
        RunResult r = Run("--headless " + DataDir() + " --script " + Quoted(script));
        EXPECT_EQ(r.status, 2) << c.text.substr(0, 60);
        EXPECT_NE(r.output.find(c.message), std::string::npos) << r.output;
    }
    RunResult endless = Run("--headless " + DataDir() + " --script /dev/zero");
    EXPECT_EQ(endless.status, 2);
    EXPECT_NE(endless.output.find("larger than"), std::string::npos) << endless.output;
}

// The three bytes EF BB BF at the very start are skipped; after leading spaces they are part of
// the command word, as a case above shows.
TEST_F(CheckpointRun, ScriptWithAByteOrderMarkRuns) {
    fs::path script = Write("bom.txt", "\xEF\xBB\xBFwait 2\nquit\n");
    RunResult r = Run("--headless " + DataDir() + " --script " + Quoted(script));
    EXPECT_EQ(r.status, 0) << r.output;
}

// The path lies in the test's own folder, where nothing creates it. The status is the same as for
// a bad script, so the message tells the two apart.
TEST_F(CheckpointRun, MissingScriptFileStopsWithStatusTwo) {
    RunResult r = Run("--headless " + DataDir() + " --script " + Quoted(dir / "absent.txt"));
    EXPECT_EQ(r.status, 2);
    EXPECT_NE(r.output.find("cannot read script file"), std::string::npos) << r.output;
}

// Covers an unknown option, a missing value, and values that are no number, negative or no time.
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
        // The arguments go last, so that a bare --frames really has no value after it.
        RunResult r = Run("--headless " + DataDir() + " " + args);
        EXPECT_EQ(r.status, 2) << args;
        EXPECT_NE(r.output.find(message), std::string::npos) << r.output;
    }
}

// Looks for a sample of the options and commands, not the full text, so the wording around them
// can change. Help must end with status 0 without needing --headless or a data folder.
TEST_F(CheckpointRun, HelpListsTheOptionsAndTheScriptCommands) {
    RunResult r = Run("--help");
    EXPECT_EQ(r.status, 0);
    for (const char* word : {"--headless", "--frames", "--data-dir", "--script", "drag X1 Y1 X2 Y2 FRAMES", "quit"})
        EXPECT_NE(r.output.find(word), std::string::npos) << word;
}

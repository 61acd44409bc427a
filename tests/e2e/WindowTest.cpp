// Runs the real program in window mode on a virtual X display and checks what it drew.
#include <gtest/gtest.h>

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>

#include <sys/wait.h>
#include <unistd.h>

#include "engine/Image/Bitmap.h"
#include "engine/Json/Json.h"
#include "support/VirtualDisplay.h"

namespace fs = std::filesystem;

namespace {

class WindowRun : public testing::Test {
protected:
    void SetUp() override {
        dir = fs::temp_directory_path() / ("checkpoint-window-" + std::to_string(::getpid()));
        fs::remove_all(dir);
        fs::create_directories(dir);
        std::string error = display.Start();
        ASSERT_TRUE(error.empty()) << error;
    }
    void TearDown() override {
        display.Stop();
        fs::remove_all(dir);
    }

    fs::path Write(const std::string& name, const std::string& text) {
        fs::path p = dir / name;
        std::ofstream(p) << text;
        return p;
    }
    static std::string Quoted(const fs::path& p) { return "'" + p.string() + "'"; }

    // Output (stdout and stderr) and exit status of one windowed run; the arguments are ours.
    int Run(const std::string& args, std::string& output) {
        const std::string environment =
            "DISPLAY=" + display.Name() + " LIBGL_ALWAYS_SOFTWARE=1 SDL_AUDIODRIVER=dummy ";
        return RunWithoutWindow(args, output, environment);
    }
    // The same without the display: for runs that stop before any window opens, or headless.
    static int RunWithoutWindow(const std::string& args, std::string& output, const std::string& environment = "") {
        // A first start plays as after the tutorial, which has its own runs.
        std::string command = environment + "'" + std::string(CHECKPOINT_BINARY) + "' --skip-tutorial " + args + " 2>&1";
        FILE* pipe = popen(command.c_str(), "r");
        if (!pipe) return -1;
        char buffer[4096];
        size_t n = 0;
        while ((n = fread(buffer, 1, sizeof buffer, pipe)) > 0) output.append(buffer, n);
        int raw = pclose(pipe);
        return WIFEXITED(raw) ? WEXITSTATUS(raw) : -1;
    }

    static engine::Json ReadJson(const fs::path& p) {
        std::ifstream in(p);
        return engine::Json::parse(in, nullptr, false);
    }

    static void ExpectDrawnFrame(const fs::path& png, const std::string& output, int width = 1280, int height = 720) {
        engine::Bitmap image;
        std::string error;
        ASSERT_TRUE(engine::ReadPng(png.string(), image, &error)) << error << "\n" << output;
        EXPECT_EQ(image.width, width);
        EXPECT_EQ(image.height, height);
        EXPECT_FALSE(image.IsSingleColor()) << png << " is blank\n" << output;
    }

    testsupport::VirtualDisplay display;
    fs::path dir;
};

}  // namespace

// The boot scene hands over to the main scene; its HUD's settings button opens the settings view.
TEST_F(WindowRun, ScriptedClickAndScreenshotsShowTheDrawnGame) {
    fs::path before = dir / "before.png";
    fs::path after = dir / "after.png";
    fs::path end = dir / "end.png";
    fs::path dump = dir / "dump.json";
    fs::path script = Write("run.txt",
                            "wait 120\n"
                            "screenshot " + before.string() + "\n"
                            "click SettingsButton\n"
                            "wait 10\n"
                            "screenshot " + after.string() + "\n"
                            "dump " + dump.string() + "\n");
    std::string output;
    int status = Run("--frames 160 --data-dir " + Quoted(dir / "data") + " --script " + Quoted(script) +
                         " --screenshot " + Quoted(end),
                     output);
    ASSERT_EQ(status, 0) << output;
    EXPECT_NE(output.find("back end sdl"), std::string::npos) << output;
    ExpectDrawnFrame(before, output);
    ExpectDrawnFrame(after, output);
    ExpectDrawnFrame(end, output);

    // The click changed what the window shows, and the view stack says why.
    engine::Bitmap a, b;
    ASSERT_TRUE(engine::ReadPng(before.string(), a));
    ASSERT_TRUE(engine::ReadPng(after.string(), b));
    EXPECT_NE(a.rgba, b.rgba);
    std::ifstream in(dump);
    std::string text((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    EXPECT_NE(text.find("\"top\": \"SettingsView(Clone)\""), std::string::npos) << text;
}

// Scripted taps reach the window's input like a mouse click: a tap on the settings button in the
// top right corner opens the settings view (window pixels, origin bottom left).
TEST_F(WindowRun, ScriptedTapPressesTheButtonUnderIt) {
    fs::path dump = dir / "tap.json";
    fs::path script = Write("tap.txt",
                            "wait 120\n"
                            "click PromoCloseButton\n"  // the promotion panel a start after the tutorial shows
                            "wait 5\n"
                            "tap 1167 675\n"
                            "wait 5\n"
                            "dump " + dump.string() + "\n"
                            "quit\n");
    std::string output;
    ASSERT_EQ(Run("--data-dir " + Quoted(dir / "data") + " --script " + Quoted(script), output), 0) << output;
    std::ifstream in(dump);
    std::string text((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    EXPECT_NE(text.find("\"top\": \"SettingsView(Clone)\""), std::string::npos) << text;
}

// A script counts frames: in the window each frame is the headless fixed step, so the same
// script leaves the same game behind (down to the tick the first vehicle is due, which the
// boot sets from the clock a few frames in), and --window sets the size drawn.
TEST_F(WindowRun, AScriptPlaysInTheWindowAsItDoesHeadless) {
    const std::string common = "--seed 5 --time 2026-12-26T10:00:00Z --script ";
    std::string headlessOutput, windowOutput;
    fs::path headlessDump = dir / "headless.json";
    fs::path windowDump = dir / "window.json";
    fs::path shot = dir / "window.png";
    fs::path headlessScript = Write("headless.txt", "wait 300\ndump " + headlessDump.string() + "\nquit\n");
    fs::path windowScript =
        Write("window.txt", "wait 300\ndump " + windowDump.string() + "\nscreenshot " + shot.string() + "\nquit\n");
    ASSERT_EQ(RunWithoutWindow("--headless --data-dir " + Quoted(dir / "headless") + " " + common + Quoted(headlessScript),
                               headlessOutput),
              0)
        << headlessOutput;
    ASSERT_EQ(Run("--window 800x600 --data-dir " + Quoted(dir / "window") + " " + common + Quoted(windowScript),
                  windowOutput),
              0)
        << windowOutput;
    ExpectDrawnFrame(shot, windowOutput, 800, 600);

    const engine::Json headless = ReadJson(headlessDump);
    const engine::Json window = ReadJson(windowDump);
    ASSERT_TRUE(headless.is_object() && window.is_object()) << headlessOutput << windowOutput;
    EXPECT_EQ(window["save"]["nextVehicleTimestamp"], headless["save"]["nextVehicleTimestamp"]);
    EXPECT_EQ(window["save"], headless["save"]);
}

TEST_F(WindowRun, BadWindowSizesStopWithStatusTwoAndSayWhy) {
    const std::pair<const char*, const char*> cases[] = {
        {"--window", "--window needs a value"},
        {"--window 1280", "got '1280'"},
        {"--window 1280x", "got '1280x'"},
        {"--window x720", "got 'x720'"},
        {"--window 0x0", "got '0x0'"},
        {"--window 200x150", "each side from 320 to 16384"},
        {"--window -1280x720", "got '-1280x720'"},
        {"--window 1280x720x2", "got '1280x720x2'"},
        {"--window 99999x720", "got '99999x720'"},
        {"--window wide", "got 'wide'"},
        {"--headless --window 1280x720", "--window and --headless exclude each other"},
    };
    for (const auto& [args, message] : cases) {
        std::string output;
        EXPECT_EQ(RunWithoutWindow(args, output), 2) << args;  // refused before anything starts
        EXPECT_NE(output.find(message), std::string::npos) << args << ": " << output;
    }
}

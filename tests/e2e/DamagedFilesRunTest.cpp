// The program starts over damaged files in its data folder, keeps what they still hold and
// saves again.
#include <filesystem>
#include <set>
#include <string>

#include "support/ProgramRun.h"
#include "support/VirtualDisplay.h"

namespace fs = std::filesystem;

namespace {

class DamagedFilesRun : public ProgramRun {
protected:
    // A short session that saves on the pause.
    RunResult Session() const {
        return Run("--headless --seed 3 --time 2026-06-01T10:00:00Z " + DataDir() + " --script " +
                   Quoted(Write("session.txt", "wait 3\npause 1\npause 0\nquit\n")));
    }
    // The same kind of session in a small window on `display`, a few frames longer: only a drawn
    // frame paints the textures and writes their cache files. The leak checker stays off, as its tracer crashes at exit
    // under the software GL driver.
    RunResult WindowSession(const testsupport::VirtualDisplay& display) const {
        const std::string environment = "export DISPLAY=" + display.Name() +
                                        " LIBGL_ALWAYS_SOFTWARE=1 SDL_AUDIODRIVER=dummy"
                                        " ASAN_OPTIONS=${ASAN_OPTIONS:+$ASAN_OPTIONS:}detect_leaks=0";
        return RunWithTutorial("--skip-tutorial --window 640x360 --seed 3 --time 2026-06-01T10:00:00Z " + DataDir() +
                                   " --script " + Quoted(Write("window.txt", "wait 10\npause 1\npause 0\nquit\n")),
                               environment);
    }
    fs::path Data(const char* name) const { return dir / "data" / name; }
};

}  // namespace

TEST_F(DamagedFilesRun, EveryDamagedFileStartsTheGameAndTheNextSaveWorks) {
    const std::string deep = std::string(100000, '[') + std::string(100000, ']');
    struct Case {
        const char* file;
        std::string text;
        bool saveKept;  // the save's readable parts survive
    };
    const Case cases[] = {
        {"save.dat", deep, false},
        {"save.dat", R"({"money": "12", "experience": 55})", true},
        {"prefs.json", "{\"a\": " + deep + "}", true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.file) + " " + c.text.substr(0, 30));
        fs::remove_all(dir / "data");
        ASSERT_EQ(Session().status, 0);  // a first start and its save
        engine::Json save = ReadJson(Data("save.dat"));
        save["experience"] = 55;
        std::ofstream(Data("save.dat")) << save.dump(2);
        std::ofstream(Data(c.file)) << c.text;

        RunResult damaged = Session();
        EXPECT_EQ(damaged.status, 0) << damaged.output;
        engine::Json after = ReadJson(Data("save.dat"));
        ASSERT_TRUE(after.is_object()) << damaged.output;
        EXPECT_EQ(after["experience"], c.saveKept ? 55 : 0);
        EXPECT_TRUE(after["money"].is_number_integer());
        EXPECT_EQ(Session().status, 0);
    }
}

TEST_F(DamagedFilesRun, ASaveThatCannotBeWrittenIsShownAndTheLastGoodSaveIsKept) {
    ASSERT_EQ(Session().status, 0);
    const std::string good = Read(Data("save.dat"));
    ASSERT_FALSE(good.empty());
    // A file size limit stands in for a full disk: every write past 1 KiB fails.
    RunResult full = RunWithTutorial("--skip-tutorial --headless --seed 3 --time 2026-06-01T10:00:00Z " + DataDir() +
                                         " --script " + Quoted(Write("session.txt", "wait 3\npause 1\npause 0\nquit\n")),
                                     "trap '' XFSZ; ulimit -f 2");
    EXPECT_EQ(full.status, 0) << full.output;
    EXPECT_NE(full.output.find("the player is shown: Progress cannot be saved: the storage is full"), std::string::npos)
        << full.output;
    EXPECT_EQ(Read(Data("save.dat")), good);
    EXPECT_FALSE(fs::exists(Data("save.dat.tmp")));
    RunResult again = Session();
    EXPECT_EQ(again.status, 0);
    EXPECT_EQ(again.output.find("Progress cannot be saved"), std::string::npos) << again.output;
}

TEST_F(DamagedFilesRun, SigtermAndSigintSaveAsQuitDoes) {
    for (const char* signal : {"TERM", "INT"}) {
        SCOPED_TRACE(signal);
        fs::remove_all(dir / "data");
        const std::string log = (dir / "run.log").string();
        fs::remove(log);
        // A first start writes nothing until its first save: only the quit hook can make the file.
        // The signal comes once the main scene is being built.
        const std::string script = Quoted(Write("long.txt", "wait 1000000\n"));
        const std::string command = "'" + std::string(CHECKPOINT_BINARY) + "' --skip-tutorial --headless " + DataDir() +
                                    " --script " + script + " >'" + log + "' 2>&1 & pid=$!; " +
                                    "for i in $(seq 600); do grep -q \"loading 'Main'\" '" + log + "' && break; sleep 0.1; done; " +
                                    "kill -" + signal + " $pid; wait $pid; echo \"status=$?\"";
        FILE* pipe = popen(command.c_str(), "r");
        ASSERT_TRUE(pipe);
        std::string output;
        char buffer[256];
        for (size_t n; (n = fread(buffer, 1, sizeof buffer, pipe)) > 0;) output.append(buffer, n);
        pclose(pipe);
        EXPECT_NE(output.find("status=0"), std::string::npos) << output << Read(log);
        EXPECT_NE(Read(log).find("asked to stop by a signal"), std::string::npos) << Read(log);
        engine::Json save = ReadJson(Data("save.dat"));
        EXPECT_TRUE(save.is_object() && save["money"].is_number_integer()) << Read(log);
    }
}

TEST_F(DamagedFilesRun, LinksInTheDataFolderAreReplacedNeverWrittenThrough) {
    testsupport::VirtualDisplay display;
    const std::string problem = display.Start();
    ASSERT_TRUE(problem.empty()) << problem;
    const RunResult first = WindowSession(display);
    ASSERT_EQ(first.status, 0) << first.output;
    std::set<std::string> textures;
    for (const auto& entry : fs::directory_iterator(dir / "data" / "textures"))
        textures.insert(entry.path().filename().string());
    ASSERT_FALSE(textures.empty());
    const fs::path outside = dir / "outside.txt";
    std::ofstream(outside) << "keep me";
    const fs::path savedOutside = dir / "saved-outside.dat";
    fs::rename(Data("save.dat"), savedOutside);
    const std::string saved = Read(savedOutside);
    // Every temporary name the program writes, and the save itself, planted as links.
    fs::create_symlink(savedOutside, Data("save.dat"));
    for (const char* name : {"save.dat.tmp", "prefs.json.tmp", "leaderboard.json.tmp"})
        fs::create_symlink(outside, Data(name));
    fs::remove_all(dir / "data" / "textures");
    fs::create_directories(dir / "data" / "textures");
    for (const auto& name : textures) fs::create_symlink(outside, dir / "data" / "textures" / (name + ".part"));

    RunResult linked = WindowSession(display);
    EXPECT_EQ(linked.status, 0) << linked.output;
    EXPECT_EQ(Read(outside), "keep me");
    EXPECT_EQ(Read(savedOutside), saved);
    EXPECT_FALSE(fs::is_symlink(Data("save.dat")));
    EXPECT_TRUE(ReadJson(Data("save.dat")).is_object());
    EXPECT_NE(linked.output.find("save.dat is a link to"), std::string::npos) << linked.output;
    for (const auto& name : textures) {
        EXPECT_TRUE(fs::is_regular_file(dir / "data" / "textures" / name)) << name;
        EXPECT_FALSE(fs::exists(fs::symlink_status(dir / "data" / "textures" / (name + ".part")))) << name;
    }
    EXPECT_FALSE(fs::exists(fs::symlink_status(Data("save.dat.tmp"))));
}

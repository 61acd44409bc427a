// The program starts over damaged files in its data folder, keeps what they still hold and
// saves again.
#include <filesystem>
#include <string>

#include "support/ProgramRun.h"

namespace fs = std::filesystem;

namespace {

class DamagedFilesRun : public ProgramRun {
protected:
    // A short session that saves on the pause.
    RunResult Session() const {
        return Run("--headless --seed 3 --time 2026-06-01T10:00:00Z " + DataDir() + " --script " +
                   Quoted(Write("session.txt", "wait 3\npause 1\npause 0\nquit\n")));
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

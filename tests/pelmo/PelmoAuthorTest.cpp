// pelmo_author on a copy of the fixture: painting changes the terrain file, clearing removes
// what a rule painted, and every bad input leaves the file byte for byte as it was.
#include <gtest/gtest.h>

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <functional>
#include <vector>
#include <sstream>
#include <string>
#include <sys/wait.h>
#include <unistd.h>

#include "engine/Json/Json.h"

namespace {

namespace fs = std::filesystem;

// Runs the built pelmo_author program through the shell against private copies of the fixture
// files. Each test gets its own directory, starts the tool with Run, and then reads the terrain
// file back to see what changed on disk. Since the state lives in that file, successive runs
// within a test build on each other.
class PelmoAuthor : public testing::Test {
protected:
    void SetUp() override {
        // The process id and test name keep tests that run side by side out of each other's files.
        dir = fs::temp_directory_path() / ("pelmo-author-" + std::to_string(::getpid()) + "-" +
                                           testing::UnitTest::GetInstance()->current_test_info()->name());
        // A directory left by an earlier process with the same id would make copy_file fail on
        // existing files.
        fs::remove_all(dir);
        fs::create_directories(dir);
        terrain = dir / "terrain.json";
        painter = dir / "painter.json";
        const fs::path fixtures = fs::path(CHECKPOINT_SOURCE_DIR) / "tests/fixtures/pelmo_author";
        fs::copy_file(fixtures / "terrain.json", terrain);
        fs::copy_file(fixtures / "painter.json", painter);
    }
    void TearDown() override { fs::remove_all(dir); }

    struct Result {
        // Stays -1 when the program could not be started or did not exit normally.
        int status = -1;
        std::string output;
    };
    static Result Run(const std::string& args) {
        // The error stream is merged into the output because popen reads only standard output. The
        // arguments go through the shell, so callers must quote paths themselves.
        const std::string command = std::string("'") + PELMO_AUTHOR_BINARY + "' " + args + " 2>&1";
        Result result;
        FILE* pipe = popen(command.c_str(), "r");
        if (!pipe) return result;
        char buffer[4096];
        for (size_t n; (n = fread(buffer, 1, sizeof buffer, pipe)) > 0;) result.output.append(buffer, n);
        const int status = pclose(pipe);
        // pclose returns a wait status, not the exit code, so it has to be unpacked; a run ended
        // by a signal stays at -1.
        result.status = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
        return result;
    }
    static std::string Read(const fs::path& p) {
        // Binary mode keeps every byte as stored, which the unchanged-file comparison relies on.
        std::ifstream in(p, std::ios::binary);
        std::stringstream s;
        s << in.rdbuf();
        return s.str();
    }
    std::string Files() const { return "'" + terrain.string() + "' '" + painter.string() + "'"; }
    engine::Json Terrain() const { return engine::ParseJson(Read(terrain)); }
    static int Sum(const engine::Json& list) {
        int sum = 0;
        for (const auto& v : list) sum += v.get<int>();
        return sum;
    }

    fs::path dir;
    fs::path terrain, painter;
};

TEST_F(PelmoAuthor, PaintFillsDetailsTreesAndMasksOffTheRoadAndClearingTakesThemAway) {
    const Result paint = Run("paint " + Files());
    ASSERT_EQ(paint.status, 0) << paint.output;
    engine::Json t = Terrain();
    const auto& clover = t["detailLayers"][0]["counts"];
    EXPECT_GT(Sum(clover), 1000);
    // Cells are stored row by row, 32 to a row: 14 + 16 * 32 = 526 is column 14 of row 16.
    EXPECT_EQ(clover[14 + 16 * 32].get<int>(), 0);  // the road's texels: splat columns 7 and 8
    EXPECT_GT(t["trees"].size(), 10u);
    int masked = 0;
    // Adds 1 for each cell that allows at least one foliage type, whatever the types are.
    for (const auto& m : t["foliageMasks"]) masked += m.get<int64_t>() != 0;
    EXPECT_GT(masked, 500);
    EXPECT_EQ(t["foliageMasks"][15 + 3 * 32].get<int64_t>(), 0);

    // Rule 1 is the one that painted the clover, so clearing it must bring the whole layer down to
    // zero.
    ASSERT_EQ(Run("clear-layer " + Files() + " 1").status, 0);
    EXPECT_EQ(Sum(Terrain()["detailLayers"][0]["counts"]), 0);
    ASSERT_EQ(Run("clear-splat-foliage " + Files() + " 0").status, 0);
    const engine::Json cleared = Terrain();
    ASSERT_EQ(cleared["trees"].size(), 1u);  // the tree on the road was never painted over
    EXPECT_EQ(cleared["trees"][0]["x"].get<float>(), 0.5f);

    // A rectangle repaints only its own cells.
    ASSERT_EQ(Run("paint " + Files() + " --rect 0 0 0.25 1").status, 0);
    const engine::Json repainted = Terrain();
    const auto& part = repainted["detailLayers"][0]["counts"];
    // The rectangle is a quarter of the width: 0.25 * 32 = 8, so columns 0 to 7 are painted.
    // Column 3 is inside; column 20 keeps the zero left by the clearing above.
    EXPECT_GT(part[3 + 5 * 32].get<int>(), 0);
    EXPECT_EQ(part[20 + 5 * 32].get<int>(), 0);
}

TEST_F(PelmoAuthor, BadInputGivesOneMessageAndStatusTwoAndLeavesTheFileAlone) {
    const std::string before = Read(terrain);
    std::ofstream(dir / "broken.json") << "{\"seed\": 3, ";
    std::ofstream(dir / "wrong.json") << "{\"seed\": \"three\", \"splatMapUpdateDivider\": 4}";
    std::ofstream(dir / "divider.json") << "{\"seed\": 3, \"splatMapUpdateDivider\": 5}";
    std::ofstream(dir / "misspelt.json") << "{\"seed\": 3, \"densityAdjustt\": 2}";
    engine::Json misspelt = Terrain();
    misspelt["trees"] = engine::Json::array({{{"x", 0.5}, {"heightz", 2}}});
    std::ofstream(dir / "misspelt-terrain.json") << misspelt.dump(1);
    const std::string misspeltTerrain = Read(dir / "misspelt-terrain.json");
    const std::string t = "'" + terrain.string() + "' ";
    // Terrains the tool refuses, each a copy of the fixture with one change.
    auto variant = [&](const char* name, const std::function<void(engine::Json&)>& change) {
        engine::Json json = Terrain();
        change(json);
        std::ofstream(dir / name) << json.dump();
        return "'" + (dir / name).string() + "' '" + painter.string() + "'";
    };
    const std::string negativeSize = variant("negative-size.json", [](engine::Json& j) { j["size"][0] = -64; });
    const std::string negativeCount =
        variant("negative-count.json", [](engine::Json& j) { j["detailLayers"][0]["counts"][5] = -3; });
    // Refused on its sides, before its cells are looked at.
    const std::string tooLarge = variant("too-large.json", [](engine::Json& j) { j["detailWidth"] = j["detailHeight"] = 2048; });
    const std::string oversized = variant("oversized.json", [](engine::Json&) {});
    fs::resize_file(dir / "oversized.json", (std::uintmax_t{128} << 20) + 1);  // sparse: nothing is written
    const std::string readOnly = variant("read-only.json", [](engine::Json&) {});
    fs::permissions(dir / "read-only.json", fs::perms::owner_read | fs::perms::group_read | fs::perms::others_read);
    const std::string readOnlyBefore = Read(dir / "read-only.json");
    const std::pair<std::string, std::string> cases[] = {
        {"paint " + negativeSize, "size[0]: must be a number above 0"},
        {"paint " + negativeCount, "detailLayers[0].counts[5]: -3 is below 0"},
        {"paint " + tooLarge, "detailWidth, detailHeight: must be 1..1024"},
        {"paint " + readOnly, "read-only.json: the file is read-only; it is not replaced"},
        {"paint " + oversized, "more than the 128 MiB this tool reads"},
        {"clear-layer " + Files() + " 3", "rule 3 targets index 9"},
        {"clear-layer " + Files() + " 4", "rule 4 out of range"},
        {"clear-layer " + Files() + " -1", "rule -1 out of range"},
        {"clear-layer " + Files() + " two", "not a whole number"},
        {"clear-splat-foliage " + Files() + " 2", "slot 2 out of range"},
        {"paint " + Files() + " --rect 0 0 1", "expected [--rect X Y W H]"},
        {"paint " + t + "'" + (dir / "missing.json").string() + "'", "cannot open"},
        {"paint " + t + "'" + (dir / "broken.json").string() + "'", "broken.json"},
        {"paint " + t + "'" + (dir / "wrong.json").string() + "'", "seed"},
        {"paint " + t + "'" + (dir / "divider.json").string() + "'", "does not divide the terrain's splat map side"},
        {"paint " + t + "'" + (dir / "misspelt.json").string() + "'", "densityAdjustt: unknown field"},
        {"paint '" + (dir / "misspelt-terrain.json").string() + "' '" + painter.string() + "'", "trees[0].heightz: unknown field"},
        {"repaint " + Files(), "unknown operation"},
        {"paint", "expected an operation"},
    };
    for (const auto& [args, message] : cases) {
        const Result r = Run(args);
        EXPECT_EQ(r.status, 2) << args;
        EXPECT_NE(r.output.find(message), std::string::npos) << args << "\n" << r.output;
        EXPECT_EQ(std::count(r.output.begin(), r.output.end(), '\n'), 1) << r.output;
        EXPECT_EQ(Read(terrain), before) << args;
    }
    EXPECT_EQ(Read(dir / "misspelt-terrain.json"), misspeltTerrain);
    EXPECT_FALSE(fs::exists(dir / "terrain.json.tmp"));
    EXPECT_EQ(Read(dir / "read-only.json"), readOnlyBefore);
    const Result help = Run("--help");
    EXPECT_EQ(help.status, 0);
    EXPECT_NE(help.output.find("clear-splat-foliage"), std::string::npos);
}

TEST_F(PelmoAuthor, ALinkedTargetStaysALinkAndNoLinkIsWrittenThrough) {
    const fs::path real = dir / "real" / "terrain.json";
    fs::create_directories(real.parent_path());
    fs::rename(terrain, real);
    fs::create_symlink(real, terrain);
    const fs::path outside = dir / "outside.txt";
    std::ofstream(outside) << "keep me";
    fs::create_symlink(outside, dir / "real" / "terrain.json.tmp");  // a temporary name planted as a link
    const std::string before = Read(real);

    const Result r = Run("paint " + Files());
    EXPECT_EQ(r.status, 0) << r.output;
    EXPECT_TRUE(fs::is_symlink(terrain));
    EXPECT_EQ(fs::read_symlink(terrain), real);
    EXPECT_NE(Read(real), before);
    EXPECT_EQ(Read(outside), "keep me");
    EXPECT_FALSE(fs::exists(fs::symlink_status(dir / "real" / "terrain.json.tmp")));
}

}  // namespace

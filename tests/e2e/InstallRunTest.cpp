// An install into a fresh prefix: the game, pelmo_author and the content land there, and the
// installed game starts headless on the installed content, not on the source tree's.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "support/ProgramRun.h"

namespace fs = std::filesystem;

namespace {

class InstallRun : public ProgramRun {
protected:
    static RunResult Shell(const std::string& command) {
        RunResult result;
        FILE* pipe = popen((command + " 2>&1").c_str(), "r");
        if (!pipe) return result;
        char buffer[4096];
        for (size_t n; (n = fread(buffer, 1, sizeof buffer, pipe)) > 0;) result.output.append(buffer, n);
        const int raw = pclose(pipe);
        result.status = WIFEXITED(raw) ? WEXITSTATUS(raw) : -1;
        return result;
    }
};

TEST_F(InstallRun, TheInstalledGameStartsHeadlessOnTheContentBesideIt) {
    const fs::path build = fs::path(CHECKPOINT_BINARY).parent_path().parent_path().parent_path();
    const fs::path prefix = dir / "prefix";
    const RunResult install = Shell("cmake --install " + Quoted(build) + " --prefix " + Quoted(prefix));
    ASSERT_EQ(install.status, 0) << install.output;
    EXPECT_TRUE(fs::is_regular_file(prefix / "bin" / "pelmo_author"));
    const fs::path content = fs::weakly_canonical(prefix / "share" / "checkpoint" / "content");
    EXPECT_TRUE(fs::is_regular_file(content / "config" / "GameConfig.json"));

    // Started from elsewhere, so nothing is found through the working folder.
    const RunResult run = Shell("cd " + Quoted(dir) + " && " + Quoted(prefix / "bin" / "checkpoint") +
                                " --headless --skip-tutorial --frames 120 " + DataDir());
    EXPECT_EQ(run.status, 0) << run.output;
    EXPECT_NE(run.output.find("content from " + content.string()), std::string::npos) << run.output;
    EXPECT_TRUE(fs::exists(dir / "data" / "save.dat")) << run.output;
}

}  // namespace

#pragma once
// Fixture for end-to-end tests that run the real checkpoint program in a fresh folder.
#include <gtest/gtest.h>

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <sys/wait.h>
#include <unistd.h>

#include "engine/Json/Json.h"

struct RunResult {
    int status = -1;
    std::string output;  // stdout and stderr together
};

class ProgramRun : public testing::Test {
protected:
    void SetUp() override {
        dir = std::filesystem::temp_directory_path() /
              ("checkpoint-run-" + std::to_string(::getpid()) + "-" +
               testing::UnitTest::GetInstance()->current_test_info()->test_suite_name() + "-" +
               testing::UnitTest::GetInstance()->current_test_info()->name());
        std::filesystem::remove_all(dir);
        std::filesystem::create_directories(dir);
    }
    void TearDown() override { std::filesystem::remove_all(dir); }

    std::filesystem::path Write(const std::string& name, const std::string& text) const {
        std::filesystem::path p = dir / name;
        std::ofstream(p) << text;
        return p;
    }
    static std::string Read(const std::filesystem::path& p) {
        std::ifstream in(p);
        std::stringstream s;
        s << in.rdbuf();
        return s.str();
    }
    static engine::Json ReadJson(const std::filesystem::path& p) {
        std::ifstream in(p);
        return engine::TryParseJson(in);
    }
    std::string D(const char* name) const { return (dir / name).string(); }
    static std::string Quoted(const std::filesystem::path& p) { return "'" + p.string() + "'"; }
    std::string DataDir() const { return "--data-dir " + Quoted(dir / "data"); }

    // Runs the program with these arguments; they are ours (paths under the temporary folder,
    // quoted for the shell). A first start plays as after the tutorial, which has its own runs.
    static RunResult Run(const std::string& args) { return RunWithTutorial("--skip-tutorial " + args); }
    // shell: commands run before the program in its shell (limits, signals ignored).
    static RunResult RunWithTutorial(const std::string& args, const std::string& shell = "") {
        std::string command = shell + (shell.empty() ? "" : "; ") + "'" + CHECKPOINT_BINARY + "' " + args + " 2>&1";
        RunResult result;
        FILE* pipe = popen(command.c_str(), "r");
        if (!pipe) return result;
        char buffer[4096];
        size_t n = 0;
        while ((n = fread(buffer, 1, sizeof buffer, pipe)) > 0) result.output.append(buffer, n);
        int raw = pclose(pipe);
        result.status = WIFEXITED(raw) ? WEXITSTATUS(raw) : -1;
        return result;
    }
    // Runs a headless script with the data folder of this test, then any extra options.
    int RunScript(const std::string& script, std::string& output, const std::string& options = "") const {
        const std::filesystem::path file = Write("script.txt", script);
        RunResult result = Run("--headless " + options + " " + DataDir() + " --script " + Quoted(file));
        output += result.output;
        return result.status;
    }

    // Script lines from a search tab to the result screen: back to the documents, decide, arrest.
    static std::string ArrestFromSearch() {
        return "click InspectionBackButton\n"
               "wait 30\n"
               "click DecideButton\n"
               "wait 10\n"
               "click ArrestButton\n"
               "wait 30\n";
    }

    std::filesystem::path dir;
};

// A whole file replaced at once, and never written through a link planted in its way.
#include "engine/Platform/AtomicFile.h"

#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <functional>
#include <sstream>
#include <string>
#include <vector>

#include "engine/Core/Context.h"
#include "engine/Core/Log.h"

namespace fs = std::filesystem;

namespace {

class AtomicFileTest : public testing::Test {
protected:
    void SetUp() override {
        dir = fs::temp_directory_path() / ("atomic-file-" + std::to_string(::getpid()) + "-" +
                                           testing::UnitTest::GetInstance()->current_test_info()->name());
        fs::remove_all(dir);
        fs::create_directories(dir);
        logged = engine::Log::OnMessage().Subscribe(
            [this](engine::LogType, const std::string& line) { lines.push_back(line); });
    }
    void TearDown() override {
        logged.Reset();
        fs::remove_all(dir);
    }
    static std::string Read(const fs::path& path) {
        std::ifstream in(path, std::ios::binary);
        std::stringstream text;
        text << in.rdbuf();
        return text.str();
    }
    bool Logged(const std::string& part) const {
        for (const auto& line : lines)
            if (line.find(part) != std::string::npos) return true;
        return false;
    }

    engine::Context context;
    fs::path dir;
    std::vector<std::string> lines;
    engine::Subscription logged;
};

}  // namespace

TEST_F(AtomicFileTest, WhatStandsInTheWayIsReplacedAndWhatALinkNamesIsLeftAlone) {
    struct Case {
        const char* name;
        std::function<void(const fs::path& file, const fs::path& temporary, const fs::path& outside)> plant;
        const char* logged;  // "" for nothing of note
    };
    const Case cases[] = {
        {"nothing", [](const fs::path&, const fs::path&, const fs::path&) {}, ""},
        {"a stale temporary file", [](const fs::path&, const fs::path& t, const fs::path&) { std::ofstream(t) << "half"; },
         "removed"},
        {"a link as the temporary file",
         [](const fs::path&, const fs::path& t, const fs::path& o) { fs::create_symlink(o, t); }, "removed"},
        {"a dangling link as the temporary file",
         [](const fs::path&, const fs::path& t, const fs::path& o) { fs::create_symlink(o.string() + ".none", t); },
         "removed"},
        {"a link as the file itself", [](const fs::path& f, const fs::path&, const fs::path& o) { fs::create_symlink(o, f); },
         "is a link to"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const fs::path file = dir / "prefs.json";
        const fs::path temporary = engine::AtomicFile::TemporaryPath(file.string());
        const fs::path outside = dir / "outside.txt";
        fs::remove(file);
        fs::remove(temporary);
        std::ofstream(outside) << "keep me";
        c.plant(file, temporary, outside);
        lines.clear();

        std::string cause;
        ASSERT_TRUE(engine::AtomicFile::Write(file.string(), "{}\n", &cause)) << cause;
        EXPECT_EQ(Read(outside), "keep me");
        EXPECT_FALSE(fs::is_symlink(file));
        EXPECT_EQ(Read(file), "{}\n");
        EXPECT_FALSE(fs::exists(fs::symlink_status(temporary)));
        if (*c.logged) {
            EXPECT_TRUE(Logged(c.logged));
        }
    }
}

TEST_F(AtomicFileTest, ANamedTemporaryIsMadeTheSameWay) {
    const fs::path file = dir / "grass.png";
    const fs::path partial = dir / "grass.png.part";
    const fs::path outside = dir / "outside.png";
    std::ofstream(outside) << "keep me";
    fs::create_symlink(outside, partial);
    ASSERT_TRUE(engine::AtomicFile::WriteVia(file.string(), partial.string(), "png"));
    EXPECT_EQ(Read(outside), "keep me");
    EXPECT_EQ(Read(file), "png");
    EXPECT_FALSE(fs::exists(fs::symlink_status(partial)));
}

TEST_F(AtomicFileTest, PartsAreWrittenOneAfterAnotherAsOneFile) {
    const fs::path file = dir / "grass.rgba";
    const std::string body(100000, 'x');
    ASSERT_TRUE(engine::AtomicFile::WriteVia(file.string(), file.string() + ".part", {"RGBA", "", body, "end"}));
    EXPECT_EQ(Read(file), "RGBA" + body + "end");
    ASSERT_TRUE(engine::AtomicFile::WriteVia(file.string(), file.string() + ".part", {}));  // no parts: an empty file
    EXPECT_EQ(Read(file), "");
    EXPECT_FALSE(fs::exists(fs::symlink_status(file.string() + ".part")));
}

TEST_F(AtomicFileTest, AFailureGivesTheReasonAndItsCodeAndLeavesWhatItDidNotMake) {
    const fs::path file = dir / "save.dat";
    const fs::path temporary = engine::AtomicFile::TemporaryPath(file.string());
    std::ofstream(file) << "old";
    fs::create_directories(temporary / "inside");  // no stale file: something we must not remove
    std::string cause;
    std::error_code code;
    EXPECT_FALSE(engine::AtomicFile::Write(file.string(), "new", &cause, &code));
    EXPECT_NE(cause.find(temporary.string()), std::string::npos) << cause;
    EXPECT_TRUE(code == std::errc::is_a_directory || code == std::errc::directory_not_empty) << code.message();
    EXPECT_TRUE(fs::is_directory(temporary / "inside"));
    EXPECT_EQ(Read(file), "old");
}

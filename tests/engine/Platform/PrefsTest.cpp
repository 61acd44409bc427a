#include "engine/Platform/Prefs.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <sstream>

#include "engine/Core/Log.h"
#include "engine/Platform/Application.h"

using namespace engine;
namespace fs = std::filesystem;

namespace {
class PrefsFile : public testing::Test {
protected:
    void SetUp() override {
        // The process id and test name keep tests that run at the same time out of each other's
        // directories.
        dir = fs::temp_directory_path() / ("prefs-test-" + std::to_string(::getpid()) + "-" +
                                           testing::UnitTest::GetInstance()->current_test_info()->name());
        // Clears what an aborted run with the same name may have left.
        fs::remove_all(dir);
        fs::create_directories(dir);
        Application::SetPersistentDataPath(dir.string());
    }
    void TearDown() override { fs::remove_all(dir); }
    // Gives an empty string when the file cannot be opened.
    std::string Read(const fs::path& p) {
        std::ifstream in(p);
        std::stringstream s;
        s << in.rdbuf();
        return s.str();
    }
    fs::path dir;
};
}  // namespace

TEST_F(PrefsFile, ValuesSurviveSaveAndReload) {
    Prefs::SetInt("AudioSystem.MusicVolume", 1);
    Prefs::SetFloat("f", 0.1f);
    Prefs::SetString("s", "text");
    ASSERT_TRUE(Prefs::Save());
    // Without this the checks below could be answered from memory and would prove nothing about
    // the file.
    Prefs::Reload();
    EXPECT_EQ(Prefs::GetInt("AudioSystem.MusicVolume", 5), 1);
    EXPECT_FLOAT_EQ(Prefs::GetFloat("f"), 0.1f);
    EXPECT_EQ(Prefs::GetString("s"), "text");
    EXPECT_TRUE(Prefs::HasKey("s"));
    EXPECT_FALSE(fs::exists(dir / "prefs.json.tmp"));
}

TEST_F(PrefsFile, MissingOrOtherKindReadsTheDefault) {
    Prefs::SetString("s", "1");
    // The text "1" is not converted to a number; a value of another kind counts as absent.
    EXPECT_EQ(Prefs::GetInt("s", 7), 7);
    EXPECT_EQ(Prefs::GetInt("absent", 3), 3);
    EXPECT_FLOAT_EQ(Prefs::GetFloat("s", 2.5f), 2.5f);
    Prefs::DeleteKey("s");
    EXPECT_FALSE(Prefs::HasKey("s"));
}

TEST_F(PrefsFile, AValueBeyondTheRangeOfItsKindReadsTheDefault) {
    std::ofstream(dir / "prefs.json") << R"({"f": 1e300, "g": -1e39, "i": 3000000000, "u": 18446744073709551615, "ok": 0.5})";
    Prefs::Reload();
    EXPECT_FLOAT_EQ(Prefs::GetFloat("f", 2.5f), 2.5f);
    EXPECT_FLOAT_EQ(Prefs::GetFloat("g", 2.5f), 2.5f);
    EXPECT_EQ(Prefs::GetInt("i", 7), 7);
    EXPECT_EQ(Prefs::GetInt("u", 7), 7);
    EXPECT_FLOAT_EQ(Prefs::GetFloat("ok", 2.5f), 0.5f);
}

TEST_F(PrefsFile, CorruptFileIsReportedKeptAndReplacedAtNextSave) {
    // Balanced brackets, but nested 100000 deep, which could exhaust the stack of a parser that
    // recurses per level. It must be reported like broken text.
    const std::string deep = "{\"a\": " + std::string(100000, '[') + std::string(100000, ']') + "}";
    for (const std::string& corrupt : {std::string("{ not json"), deep}) {
        {
            // The temporary stream is closed at the end of the statement, so the file is complete
            // before Prefs reads it.
            std::ofstream(dir / "prefs.json") << corrupt;
        }
        Prefs::Reload();
        int errors = 0;
        // Subscribed after Reload and still expected to see the error, so the file is parsed on
        // the first read, not by Reload itself.
        auto sub = Log::OnMessage().Subscribe([&](LogType t, const std::string&) { errors += t == LogType::Error; });
        EXPECT_EQ(Prefs::GetInt("AudioSystem.SoundVolume", 1), 1);
        EXPECT_EQ(errors, 1);
        EXPECT_EQ(Read(dir / "prefs.json"), corrupt);  // nothing lost until the player changes something
        Prefs::SetInt("AudioSystem.SoundVolume", 0);
        ASSERT_TRUE(Prefs::Save());
        Prefs::Reload();
        // The fallback is 1, so a 0 can only come from the newly saved file.
        EXPECT_EQ(Prefs::GetInt("AudioSystem.SoundVolume", 1), 0);
    }
}

TEST_F(PrefsFile, NonObjectDocumentCountsAsCorrupt) {
    {
        std::ofstream(dir / "prefs.json") << "[1, 2]";
    }
    // The document is valid JSON, but its array positions must not pass for keys.
    EXPECT_FALSE(Prefs::HasKey("0"));
    Prefs::SetInt("a", 1);
    EXPECT_EQ(Prefs::GetInt("a"), 1);
}

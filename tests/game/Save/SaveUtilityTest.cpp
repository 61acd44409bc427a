/*
 * Writes small records through SaveUtility into a folder of their own and reads them back,
 * including files that are missing, old or unreadable. The fixture makes an empty folder for each
 * test, points the application's data path at it and stops the clock, so names built from the time
 * can be predicted. Reading reports success in ok, apart from the data itself.
 */
#include "game/Utility/Save/SaveUtility.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <unistd.h>

#include "engine/Core/Clock.h"
#include "engine/Platform/Application.h"

namespace fs = std::filesystem;

namespace {

struct Record {
    int money = 0;
    int64_t ticks = 0;
    int career = -1;

    // Pairs each key with its field once, for writing and reading alike.
    template <class V>
    void Visit(V& v) {
        v("money", money);
        v("ticks", ticks);
        v("career", career);
    }
};

class SaveUtilityTest : public testing::Test {
protected:
    void SetUp() override {
        engine::Clock::SetFixed(638'700'000'000'000'000);
        // Process id and test name keep parallel runs out of each other's folders.
        dir = fs::temp_directory_path() / ("saveutility-" + std::to_string(::getpid()) + "-" +
                                           testing::UnitTest::GetInstance()->current_test_info()->name());
        fs::remove_all(dir);
        fs::create_directories(dir);
        engine::Application::SetPersistentDataPath(dir.string());
    }
    void TearDown() override { fs::remove_all(dir); }
    fs::path dir;
};

}  // namespace

TEST_F(SaveUtilityTest, PathIsTheDataFolderAndTheName) {
    EXPECT_EQ(SaveUtility::GetPath("save.dat"), dir.string() + "/save.dat");
}

TEST_F(SaveUtilityTest, RoundTripKeepsLongTicksAndMissingKeysKeepFreshValues) {
    // The tick value needs all 64 bits: a double moves in steps of 128 at this size and would
    // return 638712345678901248.
    ASSERT_TRUE(SaveUtility::SaveData("r.dat", Record{42, 638'712'345'678'901'237, 3}));
    EXPECT_TRUE(SaveUtility::FileExists("r.dat"));
    auto back = SaveUtility::GetSavedData<Record>("r.dat");
    ASSERT_TRUE(back.ok);
    EXPECT_EQ(back.data.money, 42);
    EXPECT_EQ(back.data.ticks, 638'712'345'678'901'237);

    // The unnamed stream closes at the end of the statement, so the text is on disk before it is
    // read. It has an unknown key and lacks career, which must keep its -1.
    std::ofstream(dir / "old.dat") << R"({"money": 5, "retired": true})";
    auto old = SaveUtility::GetSavedData<Record>("old.dat");
    ASSERT_TRUE(old.ok);
    EXPECT_EQ(old.data.money, 5);
    EXPECT_EQ(old.data.career, -1);
}

TEST_F(SaveUtilityTest, MissingFileIsNoRecordAndKeepsNothingAside) {
    auto none = SaveUtility::GetSavedData<Record>("none.dat");
    EXPECT_FALSE(none.ok);
    EXPECT_TRUE(fs::is_empty(dir));
    SaveUtility::DeleteSaveFile("none.dat");  // harmless
}

TEST_F(SaveUtilityTest, DeleteRemovesTheFile) {
    ASSERT_TRUE(SaveUtility::SaveData("r.dat", Record{}));
    EXPECT_TRUE(SaveUtility::SaveFileExists("r.dat"));
    SaveUtility::DeleteSaveFile("r.dat");
    EXPECT_FALSE(SaveUtility::FileExists("r.dat"));
}

TEST_F(SaveUtilityTest, NoDataFolderWritesNothing) {
    engine::Application::SetPersistentDataPath("");
    EXPECT_FALSE(SaveUtility::SaveData("r.dat", Record{}));
    EXPECT_FALSE(fs::exists("/r.dat.tmp"));
}

TEST_F(SaveUtilityTest, TwoUnreadableFilesInOneTickKeepBothCopies) {
    std::ofstream(dir / "save.dat") << "first";
    EXPECT_FALSE(SaveUtility::GetSavedData<Record>("save.dat").ok);
    std::ofstream(dir / "save.dat") << "second";
    EXPECT_FALSE(SaveUtility::GetSavedData<Record>("save.dat").ok);
    // With the clock stopped both copies would get the same name, so the second takes the suffix
    // -1.
    EXPECT_TRUE(fs::exists(dir / "save.dat.bad-638700000000000000"));
    EXPECT_TRUE(fs::exists(dir / "save.dat.bad-638700000000000000-1"));
}

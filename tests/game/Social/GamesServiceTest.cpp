// The local games service: answers come on later frames, scores land in the data folder.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <optional>

#include "game/Social/GamesService.h"
#include "engine/Core/Time.h"

namespace {

// Drives the local games service frame by frame and checks when its callbacks run and what ends up
// in the leaderboard file. A test picks the sign-in result and the delay with Configure, makes a
// request and then calls Frame until the answer is due. Requests do not answer inside the call;
// Pump delivers them on a later frame. Scores go to a folder named after the test, which some
// tests fill by hand before the service reads it.
class GamesServiceTest : public testing::Test {
protected:
    void SetUp() override {
        folder = std::filesystem::temp_directory_path() /
                 ("gs-" + std::string(testing::UnitTest::GetInstance()->current_test_info()->name()));
        // Clears what an aborted earlier run may have left, since stored scores would otherwise
        // count as the best ones.
        std::filesystem::remove_all(folder);
        std::filesystem::create_directories(folder);
    }
    void TearDown() override { std::filesystem::remove_all(folder); }

    void Configure(const std::string& result, int frames) {
        GamesServiceSettings settings;
        settings.signInResult = result;
        settings.answerFrames = frames;
        GamesService::Configure(settings, folder.string());
    }
    void Frame() {
        // The frame has to advance before the pump: pumping again within the asking frame delivers
        // nothing.
        engine::Time::BeginFrame(1.0f / 60);
        GamesService::Pump();
    }
    void SignIn() {
        GamesService::Authenticate(nullptr);
        // Five frames are more than the delay of one that the callers configure, so the answer has
        // arrived when this returns.
        for (int i = 0; i < 5; ++i) Frame();
    }

    std::filesystem::path folder;
};

TEST_F(GamesServiceTest, SignInAnswersAfterTheConfiguredFramesAndNotInTheAskingFrame) {
    Configure("Success", 2);
    std::optional<SignInStatus> answer;
    // Opens the frame that the request and the first Pump share. With a delay of 2, that frame and
    // the next stay silent and the second one after the request answers.
    engine::Time::BeginFrame(1.0f / 60);
    GamesService::Authenticate([&](SignInStatus s) { answer = s; });
    GamesService::Pump();  // same frame
    EXPECT_FALSE(answer);
    Frame();
    EXPECT_FALSE(answer);
    Frame();
    ASSERT_TRUE(answer);
    EXPECT_EQ(*answer, SignInStatus::Success);
    EXPECT_TRUE(GamesService::IsSignedIn());
}

TEST_F(GamesServiceTest, FailedSignInLeavesThePlayerSignedOut) {
    Configure("Canceled", 1);
    std::optional<SignInStatus> answer;
    GamesService::Authenticate([&](SignInStatus s) { answer = s; });
    Frame();
    ASSERT_TRUE(answer);
    EXPECT_EQ(*answer, SignInStatus::Canceled);
    EXPECT_FALSE(GamesService::IsSignedIn());
}

TEST_F(GamesServiceTest, NeverMeansNoAnswer) {
    Configure("Never", 1);
    bool answered = false;
    GamesService::Authenticate([&](SignInStatus) { answered = true; });
    // Ten frames are far beyond the configured delay of one, so a late answer would show up here.
    for (int i = 0; i < 10; ++i) Frame();
    EXPECT_FALSE(answered);
}

TEST_F(GamesServiceTest, ScoresKeepTheBestPerBoard) {
    Configure("Success", 1);
    SignIn();
    int stored = 0;
    // Adding the bool counts successes. Both reports are acknowledged, although the second is
    // lower and leaves the stored 120 as it is.
    GamesService::ReportScore(120, "board", [&](bool ok) { stored += ok; });
    GamesService::ReportScore(80, "board", [&](bool ok) { stored += ok; });
    Frame();
    EXPECT_EQ(stored, 2);
    auto entries = GamesService::ReadLeaderboard("board");
    ASSERT_EQ(entries.size(), 1u);
    EXPECT_EQ(entries[0].score, 120);
    EXPECT_TRUE(GamesService::ReadLeaderboard("other").empty());
}

TEST_F(GamesServiceTest, SignedOutScoresAndLeaderboardAreRefused) {
    Configure("Success", 1);
    std::optional<bool> stored;
    std::optional<UIStatus> shown;
    // Nobody has signed in here. Both requests still get an answer on the next frame, a refusal in
    // place of silence.
    GamesService::ReportScore(5, "board", [&](bool ok) { stored = ok; });
    GamesService::ShowLeaderboardUI("board", [&](UIStatus s) { shown = s; });
    Frame();
    EXPECT_EQ(stored, false);
    EXPECT_EQ(shown, UIStatus::NotAuthorized);
}

TEST_F(GamesServiceTest, ShowLeaderboardTellsTheScreen) {
    Configure("Success", 1);
    SignIn();
    std::string shownId;
    // The handler writes to shownId, which is declared earlier and so outlives this local
    // subscription.
    auto sub = GamesService::OnShowLeaderboard().Subscribe([&](const std::string& id) { shownId = id; });
    std::optional<UIStatus> status;
    GamesService::ShowLeaderboardUI("board", [&](UIStatus s) { status = s; });
    Frame();
    EXPECT_EQ(shownId, "board");
    EXPECT_EQ(status, UIStatus::Valid);
}

TEST_F(GamesServiceTest, CorruptLeaderboardFileStartsAnewAndIsKeptAside) {
    Configure("Success", 1);
    SignIn();
    const std::string deep = "{\"board\": " + std::string(100000, '[') + std::string(100000, ']') + "}";
    for (const std::string& corrupt : {std::string("{not json"), deep, std::string("[1, 2]")}) {
        SCOPED_TRACE(corrupt.substr(0, 12));
        for (const auto& entry : std::filesystem::directory_iterator(folder))
            if (entry.path().filename().string().starts_with("leaderboard.json.bad-")) std::filesystem::remove(entry.path());
        std::ofstream(folder / "leaderboard.json") << corrupt;
        GamesService::ReportScore(7, "board", nullptr);
        Frame();
        ASSERT_EQ(GamesService::ReadLeaderboard("board").size(), 1u);
        std::vector<std::filesystem::path> aside;
        for (const auto& entry : std::filesystem::directory_iterator(folder))
            if (entry.path().filename().string().starts_with("leaderboard.json.bad-")) aside.push_back(entry.path());
        ASSERT_EQ(aside.size(), 1u);
        std::ifstream in(aside[0], std::ios::binary);
        EXPECT_EQ(std::string(std::istreambuf_iterator<char>(in), {}), corrupt);
    }
}

}  // namespace

#include "game/UI/Leaderboard/LeaderboardView.h"

namespace {

TEST_F(GamesServiceTest, TheLeaderboardScreenListsTheStoredScoresBestFirst) {
    // The lower score stands first in the file, so the expected order can only come from sorting.
    std::ofstream(folder / "leaderboard.json")
        << R"({"board": [{"player": "Ana", "score": 40}, {"player": "You", "score": 90}]})";
    Configure("Success", 1);
    // There is no sign-in in this test: listing the stored scores works without one.
    EXPECT_EQ(LeaderboardView::ListText("board"), "1. You  90\n2. Ana  40");
    EXPECT_EQ(LeaderboardView::ListText("none"), "{NOT_INITIALIZED}");  // the empty text, untranslated here
}

}  // namespace

// The boot loader: progress shown while the main scene loads, activation once the games service
// answers (or after the time limit).
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "game/LoadingController.h"
#include "game/Social/GamesServicePump.h"
#include "engine/Backends/Headless/HeadlessBackend.h"
#include "engine/Core/Log.h"
#include "engine/Loop/Frame.h"
#include "engine/Platform/Application.h"
#include "engine/Scene/SceneManager.h"
#include "engine/Scene/SceneObject.h"
#include "engine/Scene/World.h"
#include "engine/UI/RectTransform.h"

using engine::SceneObject;

namespace {

// What the boot screen showed in one frame. Text and fill are compared together, so a percentage
// that does not match its bar fails the test.
struct Shown {
    std::string text;
    float fill;
    bool operator==(const Shown&) const = default;
};

class BootLoader : public testing::Test {
protected:
    void SetUp() override {
        folder = std::filesystem::temp_directory_path() /
                 ("boot-" + std::string(testing::UnitTest::GetInstance()->current_test_info()->name()));
        std::filesystem::remove_all(folder);
        std::filesystem::create_directories(folder);
        // Preferences and content share one temporary folder, so the services.json written by
        // Services() is the one the boot reads. Services() must therefore be called before Boot().
        engine::Application::SetPersistentDataPath(folder.string());
        engine::Application::SetContentPath(folder.string());
        engine::Log::SetEchoToStderr(false);
        logSub = engine::Log::OnMessage().Subscribe([this](engine::LogType, const std::string& m) { log.push_back(m); });
        engine::SceneManager::SetPrepareFrames(2);  // 0.45, then 0.9
        // The marker exists only once the main scene has been switched in, which is what InMain()
        // looks for.
        engine::SceneManager::RegisterScene("TestMain", [] { SceneObject::Create("MainMarker"); });
        // The builder runs when the scene is loaded, not here. It wires the loader completely
        // before the loader's first frame and adds the pump that hands out the service's answers
        // while frames run.
        engine::SceneManager::RegisterScene("TestBoot", [this] {
            SceneObject::Create("Service").AddComponent<GamesServicePump>();
            auto& loader = SceneObject::Create("Loader").AddComponent<LoadingController>();
            loader.mainSceneName = "TestMain";
            loader.loadingBar = &SceneObject::Create<engine::UI::RectTransform>(std::string("Bar"))
                                     .AddComponent<engine::UI::Image>();
            loader.loadingText = &SceneObject::Create<engine::UI::RectTransform>(std::string("Percent"))
                                      .AddComponent<engine::UI::Text>();
        });
    }
    void TearDown() override { std::filesystem::remove_all(folder); }

    // Puts the JSON together from pieces, with the result in quotes and the count as a bare
    // number. Services("Success", 6) writes {"gamesService": {"signInResult": "Success",
    // "answerFrames": 6}}.
    void Services(const std::string& result, int frames) {
        std::ofstream(folder / "services.json")
            << R"({"gamesService": {"signInResult": ")" << result << R"(", "answerFrames": )" << frames << "}}";
    }
    void Boot() {
        engine::SceneManager::LoadScene("TestBoot");
        engine::Frame::Run(backend);  // the boot scene switches in at the end of this frame
    }
    // One frame; records what the boot screen showed while it still exists.
    void Frame() {
        engine::Frame::Run(backend);
        // The loader goes away with the boot scene, so nothing is added after the switch and
        // shown.back() stays the last picture of the boot screen.
        if (auto* loader = engine::World::FindObjectOfType<LoadingController>())
            shown.push_back({loader->loadingText->text(), loader->loadingBar->fillAmount});
    }
    bool InMain() { return engine::World::FindObject("MainMarker") != nullptr; }
    bool Logged(const std::string& line) { return std::find(log.begin(), log.end(), line) != log.end(); }

    std::filesystem::path folder;
    engine::HeadlessBackend backend;
    std::vector<std::string> log;
    std::vector<Shown> shown;
    engine::Subscription logSub;
};

TEST(LoadingProgress, HeldLoadProgressShowsAsAFullBarAt90Percent) {
    // Progress is divided by 0.9, the value at which a load waits for its activation: 0.45 gives
    // 0.5 and 0.3 gives 33%. A progress of 1.0 would give about 1.11 and is held at 1.
    EXPECT_EQ(LoadingController::PercentText(LoadingController::ShownProgress(0.45f)), "50%");
    EXPECT_FLOAT_EQ(LoadingController::ShownProgress(0.45f), 0.5f);
    EXPECT_EQ(LoadingController::PercentText(LoadingController::ShownProgress(0.9f)), "100%");
    EXPECT_FLOAT_EQ(LoadingController::ShownProgress(0.9f), 1.0f);
    EXPECT_EQ(LoadingController::PercentText(LoadingController::ShownProgress(1.0f)), "100%");  // never past
    EXPECT_EQ(LoadingController::PercentText(LoadingController::ShownProgress(0.3f)), "33%");
}

TEST_F(BootLoader, ALateAnswerHoldsTheBarFullUntilItComes) {
    Services("Success", 6);
    Boot();
    EXPECT_EQ(engine::Application::targetFrameRate(), LoadingController::TargetFrameRate);
    // The load is ready after three shown frames, but the answer takes six, so five frames are too
    // few for the switch. The bar goes 0%, 50%, 100% and then stays full while the loader waits.
    for (int i = 0; i < 5 && !InMain(); ++i) Frame();
    EXPECT_FALSE(InMain());
    ASSERT_GE(shown.size(), 3u);
    EXPECT_EQ(shown[0], (Shown{"0%", 0.0f}));
    EXPECT_EQ(shown[1], (Shown{"50%", 0.5f}));
    EXPECT_EQ(shown[2], (Shown{"100%", 1.0f}));
    EXPECT_EQ(shown.back(), (Shown{"100%", 1.0f}));
    // Five more frames are an upper limit that leaves room for the answer and the scene switch.
    // The loop ends as soon as the main scene is in.
    for (int i = 0; i < 5 && !InMain(); ++i) Frame();
    EXPECT_TRUE(InMain());
    EXPECT_TRUE(Logged("Authentication status: Success"));
    EXPECT_EQ(engine::World::FindObjectOfType<LoadingController>(), nullptr);
}

TEST_F(BootLoader, AnEarlyAnswerSwitchesAsSoonAsTheLoadIsReady) {
    Services("Success", 1);
    Boot();
    int frames = 0;
    // The limit of ten frames keeps the test from hanging if the switch never comes.
    while (!InMain() && frames < 10) {
        Frame();
        ++frames;
    }
    EXPECT_TRUE(InMain());
    // Showing 0%, 50% and 100% takes three frames, which leaves one for the switch. The answer is
    // already there by then and must not add any waiting.
    EXPECT_LE(frames, 4);
}

TEST_F(BootLoader, AFailedSignInStillStartsTheGameAndLogsTheStatus) {
    Services("InternalError", 2);
    Boot();
    // A failed sign-in is an answer too: the loader goes on when any status arrives and does not
    // wait for the time limit.
    for (int i = 0; i < 10 && !InMain(); ++i) Frame();
    EXPECT_TRUE(InMain());
    EXPECT_TRUE(Logged("Authentication status: InternalError"));
}

TEST_F(BootLoader, AServiceThatNeverAnswersIsGivenTenSeconds) {
    Services("Never", 1);
    Boot();
    for (int i = 0; i < 9 * 60; ++i) Frame();  // nine seconds at the headless 60 frames a second
    EXPECT_FALSE(InMain());
    EXPECT_EQ(shown.back(), (Shown{"100%", 1.0f}));
    // Two more seconds bring the total to about eleven, so the limit of ten lies between the two
    // checks: not yet in the main scene after nine, in it by eleven.
    for (int i = 0; i < 2 * 60 && !InMain(); ++i) Frame();
    EXPECT_TRUE(InMain());
    EXPECT_FALSE(Logged("Authentication status: Success"));
}

}  // namespace

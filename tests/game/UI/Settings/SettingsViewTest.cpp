// The settings screen: switches shown from the preferences, leaderboard and privacy buttons.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "game/Audio/AudioSystem.h"
#include "game/UI/Settings/SettingsView.h"
#include "game/GameState/GameState.h"
#include "game/UI/Settings/SettingsScreen.h"
#include "game/Social/GamesService.h"
#include "engine/Audio/Mixer.h"
#include "engine/Backends/Headless/HeadlessBackend.h"
#include "engine/Core/Log.h"
#include "engine/Loop/Frame.h"
#include "engine/Platform/Application.h"
#include "engine/Platform/LinkOpener.h"
#include "engine/Platform/Prefs.h"
#include "engine/Scene/SceneObject.h"
#include "engine/Scene/World.h"

namespace {

class RecordingOpener final : public engine::LinkOpener {
public:
    explicit RecordingOpener(std::vector<std::string>& opened) : opened(opened) {}
    void Open(const std::string& url) override { opened.push_back(url); }
    std::vector<std::string>& opened;
};

class SettingsScreen : public testing::Test {
protected:
    void SetUp() override {
        folder = std::filesystem::temp_directory_path() /
                 ("settings-" + std::string(testing::UnitTest::GetInstance()->current_test_info()->name()));
        std::filesystem::remove_all(folder);
        std::filesystem::create_directories(folder);
        engine::Application::SetPersistentDataPath(folder.string());
        engine::Application::SetContentPath(CHECKPOINT_SOURCE_DIR "/content");
        engine::Application::SetLinkOpener(std::make_unique<RecordingOpener>(opened));
        engine::Log::SetEchoToStderr(false);
        logSub = engine::Log::OnMessage().Subscribe([this](engine::LogType, const std::string& m) { log.push_back(m); });
        AudioSystem::ConfigureMixer(engine::Mixer::Current().Groups());
        auto& audio = engine::SceneObject::Create("AudioSystem");
        auto& service = audio.AddComponent<AudioSystem>();
        service.mixer = &engine::Mixer::Current().Groups();
    }
    void TearDown() override {
        std::filesystem::remove_all(folder);
    }
    SettingsView& Open() {
        auto* view = engine::Instantiate<SettingsView>(SettingsScreenTemplate());
        engine::Frame::Run(backend);  // first frame: the screen reads the switches
        return *view;
    }
    bool Logged(const std::string& part) {
        return std::any_of(log.begin(), log.end(), [&](const auto& l) { return l.find(part) != std::string::npos; });
    }

    std::filesystem::path folder;
    std::vector<std::string> opened;
    std::vector<std::string> log;
    engine::Subscription logSub;
    engine::HeadlessBackend backend;
};

TEST_F(SettingsScreen, ShowsTheStoredSwitchesWithoutWritingThemBack) {
    engine::Prefs::SetInt(AudioSystem::MUSIC_VOLUME_PREFS, 0);
    engine::Prefs::Save();
    auto* view = engine::Instantiate<SettingsView>(SettingsScreenTemplate());
    int events = 0;
    auto music = view->musicToggle->onValueChanged.Subscribe([&](bool) { ++events; });
    auto sounds = view->soundsToggle->onValueChanged.Subscribe([&](bool) { ++events; });
    engine::Frame::Run(backend);
    EXPECT_FALSE(view->musicToggle->isOn());
    EXPECT_TRUE(view->soundsToggle->isOn());
    EXPECT_EQ(events, 0);
    EXPECT_FALSE(engine::Prefs::IsDirty());
    EXPECT_FALSE(engine::Prefs::HasKey(AudioSystem::SOUND_VOLUME_PREFS));
}

TEST_F(SettingsScreen, ClickingASwitchStoresIt) {
    SettingsView& view = Open();
    view.soundsToggle->Press();
    EXPECT_EQ(engine::Prefs::GetInt(AudioSystem::SOUND_VOLUME_PREFS, 1), 0);
    float db = 0;
    engine::Mixer::Current().Groups().GetFloat(AudioSystem::SOUND_MIXER_GROUP, db);
    EXPECT_EQ(db, AudioSystem::OffDb);
}

TEST_F(SettingsScreen, TheLeaderboardWhileSignedOutOnlyLogs) {
    SettingsView& view = Open();
    view.OpenRanking();
    EXPECT_TRUE(Logged("not signed in"));
    EXPECT_EQ(GamesService::PendingAnswers(), 0u);
}

TEST_F(SettingsScreen, TheLeaderboardWhileSignedInReportsItsStatus) {
    GamesServiceSettings settings;
    settings.answerFrames = 1;
    GamesService::Configure(settings, folder.string());
    GamesService::Authenticate(nullptr);
    SettingsView& view = Open();
    GamesService::Pump();
    ASSERT_TRUE(GamesService::IsSignedIn());
    view.OpenRanking();
    engine::Frame::Run(backend);
    GamesService::Pump();
    EXPECT_TRUE(Logged("Show Leaderbord status: Valid"));
}

TEST_F(SettingsScreen, PrivacyOpensTheConfiguredLinkAndRefusesOthers) {
    SettingsView& view = Open();
    EXPECT_EQ(view.privacyLink, "https://checkpoint-game.example/privacy");
    view.OpenPrivacy();
    view.privacyLink = "file:///etc/passwd";
    view.OpenPrivacy();
    EXPECT_EQ(opened, (std::vector<std::string>{"https://checkpoint-game.example/privacy"}));
}

TEST_F(SettingsScreen, AMissingPrivacyEntryIsAWarningAndAnEmptyLink) {
    std::ofstream(folder / "services.json") << "{}";
    EXPECT_EQ(SettingsView::LoadPrivacyLink((folder / "services.json").string()), "");
    EXPECT_TRUE(Logged("privacy.privacyLink"));
}

}  // namespace

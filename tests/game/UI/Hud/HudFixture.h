#pragma once
// The checkpoint HUD as the main scene builds it, over a save record the test fills, with the
// English texts and a clock that moves one second per frame.
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "game/GameState/Events.h"
#include "game/GameState/GameConfig.h"
#include "game/GameState/GameState.h"
#include "game/Localization/LanguageController.h"
#include "game/UI/Hud/HudTemplate.h"
#include "game/UI/BaseView.h"
#include "game/UI/Hud/VehiclesQueueView.h"
#include "game/Utility/TimeUtility.h"
#include "game/Vehicles/QueueEntry.h"
#include "game/analytics/EventAnalytics.h"
#include "game/analytics/RecordingAnalyticsService.h"
#include "engine/Platform/Backend.h"
#include "engine/Core/Clock.h"
#include "engine/Core/Log.h"
#include "engine/Loop/Frame.h"
#include "engine/Platform/Screen.h"
#include "engine/Scene/SceneObject.h"
#include "engine/Scene/World.h"
#include "engine/UI/Button.h"
#include "engine/UI/Text.h"
#include "support/FixedStepBackend.h"

struct OneSecondBackend : FixedStepBackend {
    OneSecondBackend() : FixedStepBackend(1.0f) {}
};

class HudFixture : public testing::Test {
protected:
    void SetUp() override {
        engine::Log::SetEchoToStderr(false);
        engine::Screen::SetSize(1920, 1080);
        engine::Clock::SetFixed(engine::Clock::FromCivil({2026, 12, 26}, 10));
        ASSERT_TRUE(LanguageController::Init(CHECKPOINT_SOURCE_DIR "/content/localization", "en"));
        EventAnalytics::Init(analytics, AnalyticsSettings{});
        GameConfig& config = GameConfig::Instance();
        config.baseQueueCapacity = 2;
        config.baseQueueDailyLimit = 3;
        config.spawnIntervals = {60.0f};
        config.queueUpgradeAmount = 2;
        config.queueUpgradeCost = 300;
        config.queueUpgradeCostMultiplier = 1.5f;
        GameState::saveData().nextVehicleTimestamp = TimeUtility::AddSecondsToNow(3600.0f);
    }
    void TearDown() override {
        EventAnalytics::Shutdown();
        LanguageController::Shutdown();
        engine::Clock::UseSystemClock();
    }

    VehiclesQueueView& BuildHud(VehicleQueueControler* queue = nullptr) {
        engine::World::BuildScope build;
        HudScreens screens;
        screens.speedUp = HudTemplate::SpeedUpPopup();
        hud = &HudTemplate::Build(screens, queue);
        return *hud;
    }
    void Frames(int n = 1) {
        for (int i = 0; i < n; ++i) engine::Frame::Run(backend);
    }
    static std::shared_ptr<QueueEntry> Waiting() {
        auto entry = std::make_shared<QueueEntry>();
        entry->isInit = true;
        entry->npcData = std::make_shared<NPCData>();
        entry->npcData->vehicleName = "Box";
        return entry;
    }
    static void Queue(int length) {
        auto& queue = GameState::saveData().npcQueue;
        queue.clear();
        for (int i = 0; i < length; ++i) queue.push_back(Waiting());
    }
    static std::string TextOf(const engine::Ref<engine::UI::Text>& label) { return label ? label->text() : "<none>"; }
    static bool Shown(const engine::Ref<engine::UI::Button>& button) {
        return button && button->sceneObject().activeSelf();
    }
    static bool Usable(const engine::Ref<engine::UI::Button>& button) { return button && button->interactable(); }

    OneSecondBackend backend;
    VehiclesQueueView* hud = nullptr;
    std::shared_ptr<RecordingAnalyticsService> analytics = std::make_shared<RecordingAnalyticsService>();
};

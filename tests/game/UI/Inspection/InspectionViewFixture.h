#pragma once
// Shared by the inspection screen tests: the inspection statics of ScreeningFixture, the English
// texts, a headless frame loop, and a traveller standing at the inspection point.
#include <memory>
#include <vector>

#include "game/GameState/GameState.h"
#include "game/Localization/LanguageController.h"
#include "game/Vehicles/QueueEntry.h"
#include "engine/Backends/Headless/HeadlessBackend.h"
#include "engine/Core/Log.h"
#include "engine/Loop/Frame.h"
#include "game/Screening/ScreeningFixture.h"

class InspectionViewFixture : public ScreeningFixture {
protected:
    void SetUp() override {
        ScreeningFixture::SetUp();
        engine::Log::SetEchoToStderr(false);
        LanguageController::Init(CHECKPOINT_SOURCE_DIR "/content/localization", "en");
    }
    void TearDown() override {
        LanguageController::Shutdown();
        ScreeningFixture::TearDown();
    }

    // The traveller goes to the inspection point.
    std::shared_ptr<NPCData> AtInspection(std::shared_ptr<NPCData> npc) {
        auto entry = std::make_shared<QueueEntry>();
        entry->isInit = true;
        entry->npcData = npc;
        GameState::saveData().inspectedNpc = entry;
        return npc;
    }

    void Frames(int count = 1) {
        for (int i = 0; i < count; ++i) engine::Frame::Run(backend);
    }

    engine::HeadlessBackend backend;
};

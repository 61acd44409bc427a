#pragma once
// The real content folder with the scene side the generator reads filled in by hand
// (TravellerSceneSide).
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "game/GameState/GameAssets.h"
#include "game/GameState/GameState.h"
#include "game/NPC/NPCDataGenerator.h"
#include "engine/Core/Clock.h"
#include "engine/Core/Random.h"
#include "engine/Resources/Resources.h"
#include "game/GameState/GameStateFixture.h"
#include "tests/game/NPC/TravellerSceneSide.h"

class TravellerContentFixture : public testing::Test {
protected:
    void SetUp() override {
        engine::Clock::SetFixed(engine::Clock::FromCivil({2026, 6, 15}, 12));
        LoadGameContent(CHECKPOINT_SOURCE_DIR "/content");
        generator = engine::Resources::Load<NPCDataGenerator>("NPCDataGenerator");
        ASSERT_TRUE(generator);
        TravellerSceneSide::FillIn(*generator);
    }
    void TearDown() override {
        engine::Clock::UseSystemClock();
    }

    const VehicleTemplateInfo& VehicleOf(const NPCData& npc) const {
        for (const auto& vehicle : generator->vehicles)
            if (vehicle.name == npc.vehicleName) return vehicle;
        ADD_FAILURE() << "no vehicle " << npc.vehicleName;
        return generator->vehicles.front();
    }

    std::shared_ptr<NPCDataGenerator> generator;
};

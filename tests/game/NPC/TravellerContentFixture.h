/*
 * Gives generator tests a repeatable world: noon on a set day, the loaded content, and small
 * hand-made pools of vehicles and driver parts. SetUp overwrites those pools on the loaded
 * generator, so tests know each name it can pick. VehicleOf then leads from a generated NPC back
 * to the vehicle it was given, by name.
 */
#pragma once
// The real content folder with the scene side the generator reads filled in by hand: a car, a
// truck and a van with placements of every contraband type, and a few driver models.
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

class TravellerContentFixture : public testing::Test {
protected:
    void SetUp() override {
        engine::Clock::SetFixed(engine::Clock::FromCivil({2026, 6, 15}, 12));
        LoadGameContent(CHECKPOINT_SOURCE_DIR "/content");
        generator = engine::Resources::Load<NPCDataGenerator>("NPCDataGenerator");
        // A fatal check, because the lines below write through this pointer.
        ASSERT_TRUE(generator);
        generator->vehicles = {Vehicle("Sedan", VehicleType::Car, 3, 1200), Vehicle("Lorry", VehicleType::Truck, 2, 8000),
                               Vehicle("Van", VehicleType::Both, 4, 2500)};
        generator->npcObjs = {"Driver0", "Driver1", "Driver2"};
        generator->npcHairs = {"Hair0", "Hair1"};
        generator->npcBeards = {"Beard0"};
        generator->npcGlasses = {"Glasses0", "Glasses1"};
    }
    void TearDown() override {
        engine::Clock::UseSystemClock();
    }

    static VehicleTemplateInfo Vehicle(std::string name, VehicleType type, int colors, int weight) {
        VehicleTemplateInfo vehicle;
        vehicle.name = std::move(name);
        vehicle.type = type;
        vehicle.colorCount = colors;
        vehicle.maxWeight = weight;
        // Starts at 1, so the enum's value 0 gets no placement. Type 1 yields Stash_1_0 and
        // Stash_1_1.
        for (int t = 1; t < static_cast<int>(ContrabandType::Count); ++t)
            for (int i = 0; i < 2; ++i)
                vehicle.placements.push_back(
                    {static_cast<ContrabandType>(t), "Stash_" + std::to_string(t) + "_" + std::to_string(i)});
        return vehicle;
    }
    // An unknown name is recorded as a failure, yet a reference must still be returned, so the
    // first vehicle stands in. This needs a non-empty vehicle list.
    const VehicleTemplateInfo& VehicleOf(const NPCData& npc) const {
        for (const auto& vehicle : generator->vehicles)
            if (vehicle.name == npc.vehicleName) return vehicle;
        ADD_FAILURE() << "no vehicle " << npc.vehicleName;
        return generator->vehicles.front();
    }

    std::shared_ptr<NPCDataGenerator> generator;
};

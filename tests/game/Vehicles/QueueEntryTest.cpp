/*
 * Saves a queue entry that points to a live vehicle to JSON and reads it back, showing that the
 * traveller's data survives while the pointer to the scene object is left out.
 */
#include "game/Vehicles/QueueEntry.h"

#include <gtest/gtest.h>

#include "game/Vehicles/VehicleObject.h"
#include "engine/Json/Json.h"
#include "engine/Scene/SceneObject.h"

TEST(QueueEntryJson, TheLiveVehicleIsNeverSavedAndReadsBackEmpty) {
    auto& car = engine::SceneObject::Create("Sedan(Clone)");
    QueueEntry entry;
    entry.isInit = true;
    entry.npcData = std::make_shared<NPCData>();
    entry.npcData->vehicleName = "Sedan";
    entry.vehicleInstance = &car.AddComponent<VehicleObject>();

    engine::Json json = engine::ToJson(entry);
    // The exact count also catches a vehicleInstance key written as null.
    ASSERT_EQ(json.size(), 2u);
    EXPECT_TRUE(json.contains("isInit"));
    EXPECT_TRUE(json.contains("npcData"));

    QueueEntry back;
    engine::FromJson(json, back, "entry");
    EXPECT_TRUE(back.isInit);
    EXPECT_EQ(back.npcData->vehicleName, "Sedan");
    EXPECT_FALSE(back.vehicleInstance);
}

#pragma once
// The scene side of the traveller generator, filled in by hand where the real scene would give
// it: a car, a truck and a van with placements of every contraband type, and a few driver
// models. Shared by the traveller tests and the save benchmark.
#include <string>
#include <utility>

#include "game/NPC/NPCDataGenerator.h"

namespace TravellerSceneSide {

inline VehicleTemplateInfo Vehicle(std::string name, VehicleType type, int colors, int weight) {
    VehicleTemplateInfo vehicle;
    vehicle.name = std::move(name);
    vehicle.type = type;
    vehicle.colorCount = colors;
    vehicle.maxWeight = weight;
    for (int t = 1; t < static_cast<int>(ContrabandType::Count); ++t)
        for (int i = 0; i < 2; ++i)
            vehicle.placements.push_back({static_cast<ContrabandType>(t), "Stash_" + std::to_string(t) + "_" + std::to_string(i)});
    return vehicle;
}

inline void FillIn(NPCDataGenerator& generator) {
    generator.vehicles = {Vehicle("Sedan", VehicleType::Car, 3, 1200), Vehicle("Lorry", VehicleType::Truck, 2, 8000),
                          Vehicle("Van", VehicleType::Both, 4, 2500)};
    generator.npcObjs = {"Driver0", "Driver1", "Driver2"};
    generator.npcHairs = {"Hair0", "Hair1"};
    generator.npcBeards = {"Beard0"};
    generator.npcGlasses = {"Glasses0", "Glasses1"};
}

}  // namespace TravellerSceneSide

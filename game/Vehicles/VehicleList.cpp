/*
 * Looks up vehicle templates by name or picks one at random, optionally leaving one out. Results
 * point into the vehicles list, so they hold only while that list is unchanged.
 */
#include "game/Vehicles/VehicleList.h"

#include "game/Utility/ListExtensions.h"

const engine::Template* VehicleList::GetVehicleWithName(const std::string& name) const {
    for (const engine::Template& vehicle : vehicles)
        if (vehicle.name() == name) return &vehicle;
    return nullptr;
}

const engine::Template* VehicleList::GetRandom() const {
    if (vehicles.empty()) return nullptr;
    return &vehicles[static_cast<size_t>(ListExtensions::GetRandomIndex(vehicles))];
}

const engine::Template* VehicleList::GetRandom(const engine::Template* vehicle) const {
    // -1 means nothing is excluded, as when vehicle is null or not in the list.
    int exclude = -1;
    for (size_t i = 0; i < vehicles.size(); ++i)
        if (vehicle && vehicles[i] == *vehicle) exclude = static_cast<int>(i);
    const size_t others = vehicles.size() - (exclude >= 0 ? 1 : 0);
    // A list holding just the excluded vehicle leaves 1 - 1 = 0 choices, so the result is null.
    if (others == 0) return nullptr;
    return &vehicles[static_cast<size_t>(ListExtensions::GetRandomIndex(vehicles, exclude))];
}

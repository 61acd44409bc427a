/*
 * Takes the inspected traveller and vehicle out of the save once, then answers the screen's
 * questions about cargo, placements and photo from those two references, giving an empty answer
 * where something is absent.
 */
#include "game/Screening/CurrentTraveller.h"

#include "game/Contraband/Contraband.h"
#include "game/GameState/GameState.h"
#include "game/PassportPhotoMaker.h"
#include "game/Vehicles/QueueEntry.h"
#include "game/Vehicles/Vehicle.h"

CurrentTraveller CurrentTraveller::AtInspectionPoint() {
    CurrentTraveller traveller;
    const auto& entry = GameState::saveData().inspectedNpc;
    if (!entry) return traveller;
    traveller.npc = entry->npcData;
    // The cast gives null when the instance is not a Vehicle, so a traveller can be present
    // without one.
    traveller.vehicle = dynamic_cast<Vehicle*>(entry->vehicleInstance.get());
    return traveller;
}

bool CurrentTraveller::HasCargo() const { return npc && !npc->cargoData.empty(); }

std::vector<std::string> CurrentTraveller::VehicleContrabandNames() const {
    std::vector<std::string> names;
    if (!vehicle) return names;
    for (const auto& placement : vehicle->activeContrabands)
        if (placement) names.push_back(placement->name());
    return names;
}

std::shared_ptr<const engine::Texture> CurrentTraveller::Portrait() const {
    if (!vehicle || !vehicle->photoMaker) return nullptr;
    return vehicle->photoMaker->texture;
}

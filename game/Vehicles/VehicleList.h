#pragma once
// VehicleList: the vehicle templates by name. A template's name is the key a traveller stores
// in vehicleName and shows in the VehicleName document field.
#include <string>
#include <vector>

#include "engine/Scene/Template.h"

class VehicleList {
public:
    std::vector<engine::Template> vehicles;

    const engine::Template* GetVehicleWithName(const std::string& name) const;  // exact match; null when none
    const engine::Template* GetRandom() const;                                   // null when empty
    const engine::Template* GetRandom(const engine::Template* vehicle) const;    // another one; null when none
};

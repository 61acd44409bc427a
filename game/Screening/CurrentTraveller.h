#pragma once
// CurrentTraveller: the traveller at the inspection point as the inspection screen hands it to
// its tabs and widgets. The screen reads it from the save once, when it wakes; the tabs and
// widgets show what they are given and read no global.
#include <memory>
#include <string>
#include <vector>

#include "game/Documents/NPCData.h"
#include "engine/Render/Texture.h"
#include "engine/Scene/Ref.h"

class Vehicle;

struct CurrentTraveller {
    std::shared_ptr<NPCData> npc;  // null when nobody stands at the point
    engine::Ref<Vehicle> vehicle;  // the traveller's vehicle in the scene; null without one

    static CurrentTraveller AtInspectionPoint();  // from the save's inspected entry

    bool HasCargo() const;                                   // the traveller carries cargo lines
    std::vector<std::string> VehicleContrabandNames() const;  // the vehicle's placements, by object name
    std::shared_ptr<const engine::Texture> Portrait() const;  // the driver's photo; null without one
};

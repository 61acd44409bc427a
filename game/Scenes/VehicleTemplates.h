#pragma once
// VehicleTemplates: the vehicle templates, two cars and two trucks built from boxes: painted
// body, plates, wheels, a driver seat with the wheel's hand targets, contraband placements in
// visible and hidden places, openable stashes, cargo points on the trucks and the inspection
// cameras of every mode. Their names are the keys travellers store in vehicleName.
#include <vector>

#include "game/NPC/VehicleTemplateInfo.h"
#include "engine/Scene/Template.h"

class VehicleTemplates {
public:
    static constexpr int ContrabandLayer = 9;  // named "Contraband"

    static std::vector<engine::Template> All();
    // What the traveller generator reads of a template: name, colours, type, weight, placements.
    static VehicleTemplateInfo Describe(const engine::Template& vehicle);
    static std::vector<VehicleTemplateInfo> DescribeAll();
};

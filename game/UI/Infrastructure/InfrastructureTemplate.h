#pragma once
// InfrastructureTemplate: the base screen, one button group per base camera.
#include <memory>

#include "engine/Scene/Template.h"

class BuildingsList;

class InfrastructureTemplate {
public:
    // One group per building of the list, in list order: the order of the base cameras.
    static engine::Template Screen(std::shared_ptr<const BuildingsList> buildings);
};

#pragma once
// BaseTemplates: the layouts of the base screen (one button group per base camera), the building
// screen and the tool screen.
#include <memory>

#include "engine/Scene/Template.h"

class BuildingsList;

class BaseTemplates {
public:
    // One group per building of the list, in list order: the order of the base cameras.
    static engine::Template InfrastructureScreen(std::shared_ptr<const BuildingsList> buildings);
    static engine::Template BuildingScreen();
    static engine::Template ItemScreen();
};

#pragma once
// BuildingTemplate: the building screen, its level track, upgrade offer and running upgrade.
#include <memory>

#include "engine/Scene/Template.h"

class BuildingTemplate {
public:
    static engine::Template Screen();
};

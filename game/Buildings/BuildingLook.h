#pragma once
// BuildingLook: what tells the base's buildings apart, shared by the scene's models and the
// building screen's picture so the two match: a wall colour and one feature of its own per
// building (named as in the buildings list, any case).
#include <string>

#include "engine/Render/Color.h"

class BuildingLook {
public:
    enum class Feature { None, Chimney, Barrier, Sign, Flag, RollerDoor, Bars, WideDoor };

    static engine::Color Wall(const std::string& building);
    static Feature FeatureOf(const std::string& building);
    // The building a picture name "bld_<building>_..." shows; empty for another name.
    static std::string BuildingOfPicture(const std::string& picture);
};

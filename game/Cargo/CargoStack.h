#pragma once
// CargoStack: the root of a stack template, the cargo objects of one cargo line under it in
// hierarchy order. Init shows exactly the line's count of objects.
#include <string>

#include "game/Cargo/CargoData.h"
#include "engine/Cameras/VirtualCamera.h"
#include "engine/Scene/Component.h"

class CargoObject;

class CargoStack : public engine::Component {
public:
    // lineIndex is the line's place among the traveller's cargo lines: placements get names
    // unique per traveller, the same on the truck and at the cargo place.
    void Init(const CargoData& data, engine::VirtualCamera* camera, int lineIndex);
    static std::string PlacementName(int lineIndex, int objectIndex, int placementIndex);
};

#pragma once
// Contraband: one placement where a piece of contraband can sit, on a vehicle or inside a cargo
// object. Its scene-object name is its identity in the inspection record. The search drives the
// rest of its life; here are the fields the vehicle and the cargo set up.
#include <memory>
#include <string>

#include "Contraband/ContrabandData.h"
#include "Contraband/ContrabandType.h"
#include "engine/Cameras/VirtualCamera.h"
#include "engine/Scene/Component.h"
#include "engine/Scene/Ref.h"

class Contraband : public engine::Component {
public:
    enum class Visibility : int { Visible = 0, Hidden = 1 };

    std::string placementName;  // text key naming the place
    ContrabandType type = ContrabandType::None;
    Visibility visibility = Visibility::Visible;
    engine::Ref<engine::VirtualCamera> visibleInCamera;  // the camera it can be found from
    std::shared_ptr<ContrabandData> data;                // shared with the traveller record

    void Init(std::shared_ptr<ContrabandData> record) { data = std::move(record); }
};

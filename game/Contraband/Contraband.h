#pragma once
// Contraband: one placement where a piece of contraband can sit, on a vehicle or in a cargo
// object. Its scene-object name is its identity in the inspection's found and all lists.
//
// A visible placement is found by a tap; a hidden one behind its surface is revealed by the
// flashlight, then broken with tools. The search state lives in `data`, the record shared with
// the traveller, so it is saved with him.
#include <memory>
#include <string>

#include "game/Contraband/ContrabandData.h"
#include "game/Contraband/ContrabandSurface.h"
#include "game/Contraband/ContrabandType.h"
#include "engine/Cameras/VirtualCamera.h"
#include "engine/Particles/ParticleSystem.h"
#include "engine/Scene/Component.h"
#include "engine/Scene/Ref.h"
#include "engine/Scene/Template.h"

class Item;

class Contraband : public engine::Component {
public:
    enum class Visibility : int { Visible = 0, Hidden = 1 };

    std::string placementName;  // text key naming the place
    ContrabandType type = ContrabandType::None;
    Visibility visibility = Visibility::Visible;
    engine::Ref<engine::VirtualCamera> visibleInCamera;  // the camera from which it can be found
    engine::Template particlesPrefab;                    // optional, played on every tool hit
    std::shared_ptr<const ContrabandSurface> surface;    // hidden placements only
    std::shared_ptr<ContrabandData> data;                // runtime: set by the vehicle or cargo object
    engine::Ref<engine::ParticleSystem> particles;       // runtime: made on the first hit

    void Init(std::shared_ptr<ContrabandData> record) { data = std::move(record); }

    // One tool hit: health falls by the surface's multiplier for this tool times the level's
    // baseDamage (it may go below 0), the tool wears by the surface's cost. Called through Item::Use.
    void Damage(Item& item);

    bool IsHidden() const { return visibility == Visibility::Hidden; }
};

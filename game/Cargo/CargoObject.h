#pragma once
// CargoObject: one crate, sack or box of a cargo stack. It may hide one piece of the line's
// contraband; it opens once, with its tween, and never closes.
#include <memory>
#include <vector>

#include "game/Contraband/Contraband.h"
#include "game/Tween/SimpleTween2.h"
#include "engine/Scene/Component.h"
#include "engine/Scene/Ref.h"

class CargoObject : public engine::Component {
public:
    SimpleTween2 tween;  // the opening animation
    bool isOpen = false;

    // Shows only the placement of contrabandType when hasContraband, and shares data with them.
    void Init(bool hasContraband, ContrabandType contrabandType, std::shared_ptr<ContrabandData> data);
    bool ToggleOpen();  // false when it cannot open or already is open
    void PlayAnim() { tween.Play(*this); }
    // The placements holding this object's piece, shown or (once taken out) hidden.
    const std::vector<engine::Ref<Contraband>>& HeldContraband() const { return held; }

private:
    std::vector<engine::Ref<Contraband>> held;
};

#pragma once
// BrokenCover: on the cover of hidden placements (a door's trim, an air box, a crate's false
// floor). Once the surface of a piece behind it is broken, the cover shows it: it keeps only a
// part of itself, torn at the side away from `keepTop`, and turns to its broken look, so the
// piece behind shows through.
#include <memory>
#include <vector>

#include "game/Contraband/Contraband.h"
#include "engine/Render/Material.h"
#include "engine/Scene/Component.h"
#include "engine/Scene/Ref.h"

class BrokenCover : public engine::Component {
public:
    std::vector<engine::Ref<Contraband>> behind;  // the placements this cover hides
    std::shared_ptr<engine::Material> brokenMaterial;
    float keep = 0.4f;     // the share of its height (local y) left standing; 0 takes it away
    bool keepTop = true;   // a door's trim hangs from its top; a box keeps its bottom

    bool IsBroken() const { return broken; }

protected:
    void Update() override;

private:
    bool AnyBroken() const;
    void Break();

    bool broken = false;
};

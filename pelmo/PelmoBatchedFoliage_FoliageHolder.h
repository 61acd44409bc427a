#pragma once
// PelmoBatchedFoliage_FoliageHolder: marks a type's object under the run-time root and points back
// to the type's patches holder, so a finished patch can find its holder from its parent.
#include "engine/Scene/Component.h"
#include "engine/Scene/Ref.h"

namespace Korvane::Pelmo {

class PelmoBatchedFoliage_PatchesHolder;

class PelmoBatchedFoliage_FoliageHolder : public engine::Component {
public:
    engine::Ref<PelmoBatchedFoliage_PatchesHolder> PatchesHolder;
};

}  // namespace Korvane::Pelmo

/*
 * Finds a foliage type's mesh through the patch template's mesh filter, or null without a template
 * or filter.
 */
#include "pelmo/PelmoFoliageDefinition.h"

#include "engine/Scene3D/MeshFilter.h"

namespace Korvane::Pelmo {

std::shared_ptr<engine::Mesh> PelmoFoliageDefinition::Mesh() const {
    if (!PatchPrefab.IsValid()) return nullptr;
    auto* filter = PatchPrefab.InspectComponent<engine::MeshFilter>();
    return filter ? filter->mesh : nullptr;
}

}  // namespace Korvane::Pelmo

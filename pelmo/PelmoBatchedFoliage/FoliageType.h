#pragma once
// FoliageType: one entry of the batched-foliage component's type list (its position is the type
// index). Its properties forward to the definition, with fixed answers when it has none, so an
// empty entry places nothing.
#include <glm/vec3.hpp>
#include <memory>
#include <optional>
#include <string>

#include "engine/Scene/Ref.h"
#include "engine/Scene/Template.h"
#include "pelmo/Constants/PatchType.h"
#include "pelmo/MinMax.h"

namespace engine {
class Mesh;
}

namespace Korvane::Pelmo {

class PelmoBatchedFoliage_PatchesHolder;
class PelmoFoliageDefinition;

class FoliageType {
public:
    std::shared_ptr<PelmoFoliageDefinition> Definition;  // may be empty
    engine::Ref<PelmoBatchedFoliage_PatchesHolder> PatchesHolder;  // made on the first patch build
    // Set by the quality level, not stored.
    bool ForceDisableShadows = false;
    float DensityAdjustment = 1;
    float OverrideCullDistance = 0;  // above 0 it replaces CullDistance

    // Whether a definition was set, decided on first use and kept for the entry's life.
    bool IsDefinition() const;
    std::string Name() const;  // "-none-" without a definition
    std::shared_ptr<engine::Mesh> Mesh() const;
    engine::Template PatchPrefab() const;
    engine::Template InstancePrefab() const;
    float MinDistance() const;  // 1 without a definition
    float RotateToNormal() const;
    float ShadowCullDistance() const;
    float CullDistance() const;
    bool RandomRotation() const;
    bool MergeGeometry() const;
    bool UpdateAtRuntime() const;
    bool RuntimeCulling() const;
    int MaxPerPatch() const;
    Korvane::Pelmo::PatchType PatchType() const;
    MinMax ScaleVariation() const;
    glm::vec3 AdditionalRotation() const;
    glm::vec3 AdditionalOffset() const;

private:
    const PelmoFoliageDefinition* Def() const { return IsDefinition() ? Definition.get() : nullptr; }

    mutable std::optional<bool> _IsDefinitionCache;
};

}  // namespace Korvane::Pelmo

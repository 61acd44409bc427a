#pragma once
// PelmoFoliageDefinition: one foliage type's asset: the instance mesh and patch object, spacing,
// orientation, scale, caps, the patch kind and the culling distances.
#include <glm/vec3.hpp>
#include <memory>

#include "engine/Resources/ScriptableObject.h"
#include "engine/Scene/Template.h"
#include "pelmo/Constants/PatchType.h"
#include "pelmo/MinMax.h"

namespace engine {
class Mesh;
}

namespace Korvane::Pelmo {

class PelmoFoliageDefinition : public engine::ScriptableObject {
public:
    // Carries a mesh filter and a mesh renderer; its object is cloned as the patch object.
    engine::Template PatchPrefab;
    engine::Template InstancePrefab;  // when set, one clone per placed instance
    float MinDistance = 0;            // spacing of the sampled cells, world units
    float RotateToNormal = 1;         // 0 upright .. 1 along the terrain normal
    bool RandomRotation = false;
    MinMax ScaleVariation{1, 1};
    glm::vec3 AdditionalRotation{0.0f};  // Euler degrees after the instance rotation
    glm::vec3 AdditionalOffset{0.0f};    // in the patch's frame
    int MaxPerPatch = 32;                // before the density factors
    bool MergeGeometry = false;
    Constants::PatchType PatchType = Constants::PatchType::DynamicPatch;
    bool UpdateAtRuntime = false;
    bool RuntimeCulling = true;
    float ShadowCullDistance = 45;
    float CullDistance = 150;

    std::shared_ptr<engine::Mesh> Mesh() const;  // the patch template's shared mesh; null without one
};

}  // namespace Korvane::Pelmo

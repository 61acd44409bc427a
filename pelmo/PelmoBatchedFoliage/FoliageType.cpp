/*
 * Answers questions about one foliage entry by passing them on to its definition. Each getter goes
 * through Def(), which consults the cached IsDefinition() and then yields the current pointer or
 * null. Null selects the fallback in the same line, so callers need no check of their own.
 */
#include "pelmo/PelmoBatchedFoliage/FoliageType.h"

#include "pelmo/PelmoFoliageDefinition.h"

namespace Korvane::Pelmo {

bool FoliageType::IsDefinition() const {
    // The first call fixes the answer, and a getter counts as one. An entry asked while Definition
    // is still empty keeps giving the fallbacks even if a definition is assigned afterwards.
    if (!_IsDefinitionCache) _IsDefinitionCache = Definition != nullptr;
    return *_IsDefinitionCache;
}

// An entry whose first answer was "a definition" but that lost it later answers as empty.
std::string FoliageType::Name() const { return Def() ? Def()->name : "-none-"; }
std::shared_ptr<engine::Mesh> FoliageType::Mesh() const { return Def() ? Def()->Mesh() : nullptr; }
engine::Template FoliageType::PatchPrefab() const { return Def() ? Def()->PatchPrefab : engine::Template(); }
engine::Template FoliageType::InstancePrefab() const { return Def() ? Def()->InstancePrefab : engine::Template(); }
float FoliageType::MinDistance() const { return Def() ? Def()->MinDistance : 1.0f; }
float FoliageType::RotateToNormal() const { return Def() ? Def()->RotateToNormal : 0.0f; }
float FoliageType::ShadowCullDistance() const { return Def() ? Def()->ShadowCullDistance : 0.0f; }
float FoliageType::CullDistance() const { return Def() ? Def()->CullDistance : 0.0f; }
bool FoliageType::RandomRotation() const { return Def() && Def()->RandomRotation; }
bool FoliageType::MergeGeometry() const { return Def() && Def()->MergeGeometry; }
bool FoliageType::UpdateAtRuntime() const { return Def() && Def()->UpdateAtRuntime; }
bool FoliageType::RuntimeCulling() const { return Def() && Def()->RuntimeCulling; }
int FoliageType::MaxPerPatch() const { return Def() ? Def()->MaxPerPatch : 0; }
// Inside the body the method PatchType hides the enum, but a name before :: is looked up only
// among namespaces and types.
Korvane::Pelmo::PatchType FoliageType::PatchType() const { return Def() ? Def()->PatchType : PatchType::DynamicPatch; }
MinMax FoliageType::ScaleVariation() const { return Def() ? Def()->ScaleVariation : MinMax{}; }
glm::vec3 FoliageType::AdditionalRotation() const { return Def() ? Def()->AdditionalRotation : glm::vec3(0.0f); }
glm::vec3 FoliageType::AdditionalOffset() const { return Def() ? Def()->AdditionalOffset : glm::vec3(0.0f); }

}  // namespace Korvane::Pelmo

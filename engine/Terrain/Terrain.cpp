#include "engine/Terrain/Terrain.h"

#include "engine/Scene/SceneObject.h"
#include "engine/Scene/Transform.h"

namespace engine {

glm::vec2 Terrain::WorldToNormalized(const glm::vec3& worldPosition) const {
    if (!terrainData || terrainData->size.x <= 0 || terrainData->size.z <= 0) return {0, 0};
    glm::vec3 local = worldPosition - sceneObject().transform().position();
    return {local.x / terrainData->size.x, local.z / terrainData->size.z};
}

float Terrain::SampleHeight(const glm::vec3& worldPosition) const {
    if (!terrainData) return 0.0f;
    glm::vec2 uv = WorldToNormalized(worldPosition);
    return terrainData->GetInterpolatedHeight(uv.x, uv.y);
}

}  // namespace engine

#include "engine/Render/FaceCulling.h"

#include <algorithm>
#include <cmath>

#include <glm/geometric.hpp>
#include <glm/matrix.hpp>

namespace engine {

FaceCulling FaceCulling::ForCamera(const glm::mat4& view, const glm::mat4& projection) {
    FaceCulling out;
    out.viewProjection = projection * view;
    const glm::mat4 toWorld = glm::inverse(view);
    out.eye = glm::vec3(toWorld[3]);
    const glm::mat4 toView = glm::inverse(projection);
    for (float x : {-1.0f, 1.0f})
        for (float y : {-1.0f, 1.0f}) {
            const glm::vec4 corner = toView * glm::vec4(x, y, -1.0f, 1.0f);
            if (std::abs(corner.w) > 1e-12f) out.nearReach = std::max(out.nearReach, glm::length(glm::vec3(corner) / corner.w));
        }
    return out;
}

FaceCulling FaceCulling::ForShadow(const ShadowFrustum& frustum) {
    FaceCulling out;
    out.viewProjection = frustum.viewProjection();
    out.shadow = &frustum;
    return out;
}

Faces FaceCulling::For(const Bounds& local, const glm::mat4& model) const {
    const Bounds world = local.Transformed(model);
    if (shadow) {
        if (!(shadow->InMap(world).lo.z >= -1.0f)) return Faces::Both;  // the near plane may cut it open
    } else {
        const glm::vec3 away = glm::abs(eye - world.center) - world.extents;
        if (!(std::max({away.x, away.y, away.z}) > nearReach)) return Faces::Both;
    }
    // The usual projections turn z round, so a draw that keeps its winding has a negative
    // determinant from model to clip space.
    const float determinant = glm::determinant(viewProjection * model);
    if (!std::isfinite(determinant) || determinant == 0.0f) return Faces::Both;
    return determinant < 0.0f ? Faces::Front : Faces::FrontMirrored;
}

}  // namespace engine

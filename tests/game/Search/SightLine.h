#pragma once
// Lines of sight as the player has them: what solid part (each drawn mesh as its turned and
// scaled box; half-clear glass is seen through) lies between the eye and a point, and whether a
// point lies in the part of the screen the search tabs leave free.
#include <algorithm>
#include <cmath>
#include <limits>
#include <optional>
#include <sstream>
#include <string>
#include <vector>

#include <glm/geometric.hpp>
#include <glm/mat4x4.hpp>

#include "engine/Scene/SceneObject.h"
#include "engine/Scene/World.h"
#include "engine/Scene3D/MeshFilter.h"
#include "engine/Scene3D/MeshRenderer.h"

namespace sight {

struct ScreenSize {
    int width, height;
};
// Landscape 16:9 and 4:3, the widest and the narrowest frame the game is played in.
inline const ScreenSize Screens[] = {{1280, 720}, {800, 600}};

// The part of the screen the search tab leaves free: tabs above, buttons below and at the sides.
inline bool InSafeFrame(glm::vec3 screen, ScreenSize size) {
    const auto w = static_cast<float>(size.width), h = static_cast<float>(size.height);
    return screen.z > 0.3f && screen.x > w * 0.1f && screen.x < w * 0.9f && screen.y > h * 0.15f && screen.y < h * 0.85f;
}

// What solid thing a line of sight meets: each drawn mesh as its box, turned and scaled with it.
struct Blocker {
    float distance;
    std::string name;
};

inline bool Solid(const engine::MeshRenderer& renderer) {
    const auto material = renderer.material();
    return !material || material->color().a >= 1.0f;  // half-clear glass is seen through
}

inline std::optional<float> RayHitsBox(const engine::MeshRenderer& renderer, glm::vec3 origin, glm::vec3 direction) {
    const auto* filter = renderer.GetComponent<engine::MeshFilter>();
    if (!filter || !filter->mesh) return std::nullopt;
    const engine::Bounds box = filter->mesh->GetBounds();
    const glm::mat4 toLocal = renderer.transform().worldToLocalMatrix();
    const glm::vec3 o = glm::vec3(toLocal * glm::vec4(origin, 1.0f));
    const glm::vec3 d = glm::vec3(toLocal * glm::vec4(direction, 0.0f));
    // Slabs in the box's own frame; t stays a world distance because direction is unit length.
    float near = 0.0f, far = std::numeric_limits<float>::infinity();
    for (int axis = 0; axis < 3; ++axis) {
        const float lo = box.Min()[axis], hi = box.Max()[axis];
        if (std::abs(d[axis]) < 1e-9f) {
            if (o[axis] < lo || o[axis] > hi) return std::nullopt;
            continue;
        }
        float t0 = (lo - o[axis]) / d[axis], t1 = (hi - o[axis]) / d[axis];
        if (t0 > t1) std::swap(t0, t1);
        near = std::max(near, t0);
        far = std::min(far, t1);
        if (near > far) return std::nullopt;
    }
    return near;
}

inline std::vector<Blocker> BlockersOnLine(glm::vec3 from, glm::vec3 to, const engine::SceneObject& except) {
    std::vector<Blocker> out;
    const glm::vec3 direction = glm::normalize(to - from);
    const float distance = glm::length(to - from);
    for (engine::MeshRenderer* renderer : engine::World::FindObjectsOfType<engine::MeshRenderer>()) {
        if (renderer->sceneObject().IsChildOf(except) || !Solid(*renderer)) continue;  // the piece's own parts
        if (auto t = RayHitsBox(*renderer, from, direction); t && *t < distance) out.push_back({*t, renderer->name()});
    }
    std::sort(out.begin(), out.end(), [](const Blocker& a, const Blocker& b) { return a.distance < b.distance; });
    return out;
}

inline std::string Names(const std::vector<Blocker>& blockers) {
    std::ostringstream text;
    for (const Blocker& b : blockers) text << b.name << " ";
    return text.str();
}

}  // namespace sight

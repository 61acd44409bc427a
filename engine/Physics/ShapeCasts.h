#pragma once
// Ray and swept-sphere tests against primitive shapes in the shape's own frame (centred at the
// origin, axes aligned). Directions are unit vectors, so every t is a distance in metres.
// A cast that starts inside (ray) or overlapping (sphere) the shape reports no hit.
#include <glm/vec3.hpp>

namespace engine::ShapeCasts {

struct Contact {
    float t = 0.0f;            // distance travelled to the first touch
    glm::vec3 point{0.0f};     // touch point on the shape
    glm::vec3 normal{0.0f};    // unit outward normal there
};

bool RayBox(const glm::vec3& origin, const glm::vec3& dir, const glm::vec3& half, Contact& out);
bool RaySphere(const glm::vec3& origin, const glm::vec3& dir, float radius, Contact& out);
bool SphereBox(const glm::vec3& origin, const glm::vec3& dir, float radius, const glm::vec3& half, Contact& out);
bool SphereSphere(const glm::vec3& origin, const glm::vec3& dir, float radius, float targetRadius, Contact& out);

}  // namespace engine::ShapeCasts

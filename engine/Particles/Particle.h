#pragma once
// Particle: one live billboard of a ParticleSystem, in world space.
#include <glm/vec3.hpp>

#include "engine/Render/Color.h"

namespace engine {

struct Particle {
    glm::vec3 position{0.0f};  // world
    glm::vec3 velocity{0.0f};  // world, metres per second
    float age = 0.0f;          // seconds since emission
    float lifetime = 1.0f;     // seconds it lives
    float size = 0.1f;         // metres across
    Color color = Color::White();
};

}  // namespace engine

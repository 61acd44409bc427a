#pragma once
// Bounds: an axis-aligned box by centre and half size.
#include <glm/common.hpp>
#include <glm/mat3x3.hpp>
#include <glm/mat4x4.hpp>
#include <glm/vec3.hpp>

namespace engine {

struct Bounds {
    glm::vec3 center{0.0f};
    glm::vec3 extents{0.0f};  // half the size

    glm::vec3 Min() const { return center - extents; }
    glm::vec3 Max() const { return center + extents; }
    glm::vec3 Size() const { return extents * 2.0f; }
    // The box around this one carried by an affine transform (the box of its eight corners).
    Bounds Transformed(const glm::mat4& m) const {
        const glm::mat3 spread(glm::abs(glm::vec3(m[0])), glm::abs(glm::vec3(m[1])), glm::abs(glm::vec3(m[2])));
        return {glm::vec3(m * glm::vec4(center, 1.0f)), spread * extents};
    }
};

}  // namespace engine

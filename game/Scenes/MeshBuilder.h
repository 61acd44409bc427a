#pragma once
// MeshBuilder: gathers many static parts of one material (fence posts, cones, lamp posts) into a
// single mesh, so the scene draws them in one call instead of one per part.
#include <memory>
#include <string>
#include <vector>

#include <glm/gtc/quaternion.hpp>
#include <glm/mat4x4.hpp>
#include <glm/vec2.hpp>
#include <glm/vec3.hpp>

#include "engine/Render/Mesh.h"

class MeshBuilder {
public:
    // Appends mesh placed by transform (normals follow; a missing uv stream reads as zeros).
    void Add(const engine::Mesh& mesh, const glm::mat4& transform);
    // A box of size around centre, its texture repeating every `tile` metres (0: once per face).
    void AddBox(glm::vec3 centre, glm::vec3 size, float tile = 0.0f, glm::quat rotation = glm::quat(1, 0, 0, 0));
    void AddCylinder(glm::vec3 centre, glm::vec3 size, glm::quat rotation = glm::quat(1, 0, 0, 0));  // x is its axis
    void AddCone(glm::vec3 base, float diameter, float height);  // standing up y

    bool Empty() const { return positions.empty(); }
    std::shared_ptr<engine::Mesh> Build(const std::string& name) const;

private:
    std::vector<glm::vec3> positions;
    std::vector<glm::vec3> normals;
    std::vector<glm::vec2> uvs;
    std::vector<uint32_t> indices;
};

#pragma once
// MeshBuilder: merges transformed copies of one source mesh into a single mesh, so a whole patch
// draws as one object. The source's arrays are read once per distinct mesh; the merged lists
// grow in place and are reused from patch to patch.
#include <memory>
#include <vector>

#include <glm/mat4x4.hpp>
#include <glm/vec2.hpp>
#include <glm/vec3.hpp>
#include <glm/vec4.hpp>

#include "engine/Render/Color.h"

namespace engine {
class Mesh;
}

namespace Korvane::Pelmo {

class MeshBuilder {
public:
    void Reset(const std::shared_ptr<engine::Mesh>& mesh);  // clears; reads the source only when it changed
    void Clear();
    void AddMeshInstance(const glm::mat4& transform, engine::Color colorModifier);
    std::shared_ptr<engine::Mesh> CreateMesh() const;  // a new mesh of the merged data
    std::vector<int> Indices() const;
    int InstanceCount() const { return m_InstanceIndex; }
    size_t VertexCount() const { return m_Vertices.size(); }
    template <class T>
    static bool HasData(const std::vector<T>& array) {
        return !array.empty();
    }

private:
    std::vector<glm::vec3> m_Vertices;
    std::vector<glm::vec3> m_Normals;
    std::vector<glm::vec4> m_Tangents;
    std::vector<int> m_Indices;
    std::vector<glm::vec2> m_UVs, m_UV2s, m_UV3s, m_UV4s;
    std::vector<engine::Color> m_Colors;
    std::weak_ptr<engine::Mesh> m_LastMesh;
    const engine::Mesh* m_LastMeshAddress = nullptr;  // tells a new mesh from a reused one
    int m_InstanceIndex = 0;
    std::vector<glm::vec3> m_LastVertices;
    std::vector<glm::vec3> m_LastNormals;
    std::vector<glm::vec4> m_LastTangents;
    std::vector<int> m_LastIndices;
    std::vector<glm::vec2> m_LastUVs, m_LastUV2s, m_LastUV3s, m_LastUV4s;
    std::vector<engine::Color> m_LastColors;
};

}  // namespace Korvane::Pelmo

#pragma once
// Mesh: triangle geometry for the renderer.
//
// Vertex streams (positions, normals, tangents, uv0-3, colours) are parallel arrays; a stream is
// either empty or as long as the positions. Indices are kept as 32-bit values per sub-mesh; the
// index format says what the GPU gets. A 16-bit mesh holds at most 65,535 vertices: a change
// that would break that is refused with an error naming the fix.
#include <array>
#include <cstdint>
#include <string>
#include <vector>

#include <glm/vec2.hpp>
#include <glm/vec3.hpp>
#include <glm/vec4.hpp>

#include "engine/Render/BlendShape.h"
#include "engine/Render/Bounds.h"
#include "engine/Render/Color.h"
#include "engine/Render/RenderResource.h"

namespace engine {

enum class IndexFormat { UInt16, UInt32 };

class Mesh : public RenderResource {
public:
    static constexpr size_t MaxVertices16 = 65535;
    static constexpr int UvChannels = 4;

    std::string name;

    // --- Vertex streams -------------------------------------------------------------------
    bool SetVertices(std::vector<glm::vec3> positions);  // false (and unchanged) over the 16-bit limit
    void SetNormals(std::vector<glm::vec3> normals);
    void SetTangents(std::vector<glm::vec4> tangents);
    void SetUVs(int channel, std::vector<glm::vec2> uvs);  // channel 0..3; others are ignored
    void SetColors(std::vector<Color> colors);
    const std::vector<glm::vec3>& Vertices() const { return positions; }
    const std::vector<glm::vec3>& Normals() const { return normals; }
    const std::vector<glm::vec4>& Tangents() const { return tangents; }
    const std::vector<glm::vec2>& UVs(int channel = 0) const;
    const std::vector<Color>& Colors() const { return colors; }
    size_t VertexCount() const { return positions.size(); }

    // --- Indices ----------------------------------------------------------------------------
    IndexFormat GetIndexFormat() const { return indexFormat; }
    bool SetIndexFormat(IndexFormat format);  // false when 16-bit cannot address the vertices
    void SetSubMeshCount(int count);          // at least 1
    int SubMeshCount() const { return static_cast<int>(subMeshes.size()); }
    bool SetTriangles(std::vector<uint32_t> indices, int subMesh = 0);  // false on a bad index or count
    const std::vector<uint32_t>& GetTriangles(int subMesh = 0) const;
    size_t IndexCount() const;                // over all sub-meshes

    // --- Blend shapes (weights live with the renderer: BlendShapeWeights.h) -----------------
    // A frame needs one offset per vertex and a weight above the shape's last frame; false
    // (and unchanged) otherwise. New vertices of another count drop every shape.
    bool AddBlendShapeFrame(const std::string& shapeName, float frameWeight, std::vector<glm::vec3> deltaVertices,
                            std::vector<glm::vec3> deltaNormals = {});
    int BlendShapeCount() const { return static_cast<int>(blendShapes.size()); }
    int GetBlendShapeIndex(const std::string& shapeName) const;  // -1 when absent
    const BlendShape* GetBlendShape(int index) const;            // null when out of range
    void ClearBlendShapes();

    // --- Derived data -----------------------------------------------------------------------
    void RecalculateBounds();
    void RecalculateNormals();  // smooth normals from the triangles
    const Bounds& GetBounds() const { return bounds; }
    void Clear();               // drops all vertices and indices, keeps the index format

private:
    template <class T>
    void SetStream(std::vector<T>& stream, std::vector<T> values, const char* what);

    std::vector<glm::vec3> positions;
    std::vector<glm::vec3> normals;
    std::vector<glm::vec4> tangents;
    std::array<std::vector<glm::vec2>, UvChannels> uvs;
    std::vector<Color> colors;
    std::vector<BlendShape> blendShapes;
    std::vector<std::vector<uint32_t>> subMeshes{1};
    IndexFormat indexFormat = IndexFormat::UInt16;
    Bounds bounds;
};

}  // namespace engine

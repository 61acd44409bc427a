/*
 * Holds the vertex streams, index lists and blend shapes of a mesh and keeps their sizes
 * consistent. Vertices come first: every other setter checks its input against the current vertex
 * count. Setters validate before they store, so a refused call logs an error and leaves the mesh
 * as it was, and Touch runs only after a change has been made.
 */
#include "engine/Render/Mesh.h"

#include <algorithm>
#include <glm/geometric.hpp>

#include "engine/Core/Log.h"

namespace engine {
namespace {

// The getters return references, so a bad channel or sub-mesh needs an empty vector that outlives
// the call.
const std::vector<glm::vec2> kNoUvs;
const std::vector<uint32_t> kNoIndices;

}  // namespace

// An empty array is accepted at any vertex count and removes the stream; otherwise there must be
// one value per vertex.
template <class T>
void Mesh::SetStream(std::vector<T>& stream, std::vector<T> values, const char* what) {
    if (!values.empty() && values.size() != positions.size()) {
        Log::Error("MESH: " + name + ": " + what + " count " + std::to_string(values.size()) +
                   " does not match the vertex count " + std::to_string(positions.size()) + "; set the vertices first");
        return;
    }
    stream = std::move(values);
    Touch();
}

bool Mesh::SetVertices(std::vector<glm::vec3> values) {
    if (indexFormat == IndexFormat::UInt16 && values.size() > MaxVertices16) {
        Log::Error("MESH: " + name + ": " + std::to_string(values.size()) +
                   " vertices do not fit 16-bit indices (at most 65535); set IndexFormat::UInt32 first");
        return false;
    }
    positions = std::move(values);
    // Streams of another length no longer describe these vertices.
    auto fit = [this](auto& stream) {
        if (stream.size() != positions.size()) stream.clear();
    };
    // Streams of equal length are kept as they are, so moving the vertices does not recompute the
    // normals; call RecalculateNormals for that.
    fit(normals);
    fit(tangents);
    fit(colors);
    for (auto& uv : uvs) fit(uv);
    // Looking at one frame is enough: AddBlendShapeFrame admits only frames of the current vertex
    // count, and never leaves a shape without a frame, so both front() calls are valid.
    if (!blendShapes.empty() && blendShapes.front().frames.front().deltaVertices.size() != positions.size())
        blendShapes.clear();
    RecalculateBounds();
    Touch();
    return true;
}

void Mesh::SetNormals(std::vector<glm::vec3> values) { SetStream(normals, std::move(values), "normal"); }
void Mesh::SetTangents(std::vector<glm::vec4> values) { SetStream(tangents, std::move(values), "tangent"); }
void Mesh::SetColors(std::vector<Color> values) { SetStream(colors, std::move(values), "colour"); }

void Mesh::SetUVs(int channel, std::vector<glm::vec2> values) {
    if (channel < 0 || channel >= UvChannels) {
        Log::Error("MESH: " + name + ": uv channel " + std::to_string(channel) + " does not exist (0..3)");
        return;
    }
    SetStream(uvs[static_cast<size_t>(channel)], std::move(values), "uv");
}

const std::vector<glm::vec2>& Mesh::UVs(int channel) const {
    if (channel < 0 || channel >= UvChannels) return kNoUvs;
    return uvs[static_cast<size_t>(channel)];
}

// Larger meshes must switch to 32-bit before SetVertices, and can switch back only once the
// vertices fit again.
bool Mesh::SetIndexFormat(IndexFormat format) {
    if (format == IndexFormat::UInt16 && positions.size() > MaxVertices16) {
        Log::Error("MESH: " + name + ": cannot use 16-bit indices with " + std::to_string(positions.size()) +
                   " vertices (at most 65535)");
        return false;
    }
    indexFormat = format;
    Touch();
    return true;
}

void Mesh::SetSubMeshCount(int count) {
    // Sub-meshes below the new count keep their indices, those above are dropped and added ones
    // start empty. A count of 0 or less becomes 1.
    subMeshes.resize(static_cast<size_t>(std::max(count, 1)));
    Touch();
}

bool Mesh::SetTriangles(std::vector<uint32_t> indices, int subMesh) {
    if (subMesh < 0 || subMesh >= SubMeshCount()) {
        Log::Error("MESH: " + name + ": sub-mesh " + std::to_string(subMesh) + " does not exist; call SetSubMeshCount first");
        return false;
    }
    if (indices.size() % 3 != 0) {
        Log::Error("MESH: " + name + ": index count " + std::to_string(indices.size()) + " is not a multiple of 3");
        return false;
    }
    // The whole list is checked before it replaces the old one, so one bad index cannot leave a
    // half-written sub-mesh. With 4 vertices the highest index accepted is 3.
    for (uint32_t index : indices) {
        if (index >= positions.size()) {
            Log::Error("MESH: " + name + ": index " + std::to_string(index) + " is out of range for " +
                       std::to_string(positions.size()) + " vertices");
            return false;
        }
    }
    subMeshes[static_cast<size_t>(subMesh)] = std::move(indices);
    Touch();
    return true;
}

const std::vector<uint32_t>& Mesh::GetTriangles(int subMesh) const {
    if (subMesh < 0 || subMesh >= SubMeshCount()) return kNoIndices;
    return subMeshes[static_cast<size_t>(subMesh)];
}

size_t Mesh::IndexCount() const {
    size_t count = 0;
    for (const auto& indices : subMeshes) count += indices.size();
    return count;
}

void Mesh::RecalculateBounds() {
    if (positions.empty()) {
        bounds = {};
        return;
    }
    // Starting from a real vertex rather than zero keeps the origin out of the box: x values from
    // 2 to 6 give centre 4 and extent 2.
    glm::vec3 lo = positions.front(), hi = positions.front();
    for (const auto& p : positions) {
        lo = glm::min(lo, p);
        hi = glm::max(hi, p);
    }
    bounds.center = (lo + hi) * 0.5f;
    bounds.extents = (hi - lo) * 0.5f;
}

// Sums the face normals at each vertex over all sub-meshes and then normalises, so triangles
// sharing a vertex index are shaded smoothly, even across sub-meshes. Vertices duplicated at one
// position keep separate normals and show a hard edge.
void Mesh::RecalculateNormals() {
    std::vector<glm::vec3> sums(positions.size(), glm::vec3(0.0f));
    for (const auto& indices : subMeshes) {
        for (size_t i = 0; i + 2 < indices.size(); i += 3) {
            const glm::vec3& a = positions[indices[i]];
            const glm::vec3& b = positions[indices[i + 1]];
            const glm::vec3& c = positions[indices[i + 2]];
            // The cross product's length is twice the triangle's area, so large faces pull the
            // shared normal more; normalising here would lose that.
            glm::vec3 n = glm::cross(b - a, c - a);  // area-weighted
            for (size_t k = 0; k < 3; ++k) sums[indices[i + k]] += n;
        }
    }
    for (auto& n : sums) {
        float length = glm::length(n);
        // Vertices no triangle uses, or whose faces cancel out, get straight up instead of a
        // division by nearly zero.
        n = length > 1e-12f ? n / length : glm::vec3(0, 1, 0);
    }
    normals = std::move(sums);
    Touch();
}

// Adds a frame to the named shape, creating the shape on first use. Every check runs before the
// shape is created, so a refusal leaves no empty shape behind.
bool Mesh::AddBlendShapeFrame(const std::string& shapeName, float frameWeight, std::vector<glm::vec3> deltaVertices,
                              std::vector<glm::vec3> deltaNormals) {
    auto refuse = [&](const std::string& why) {
        Log::Error("MESH: " + name + ": blend shape '" + shapeName + "' frame refused: " + why);
        return false;
    };
    if (deltaVertices.size() != positions.size())
        return refuse(std::to_string(deltaVertices.size()) + " offsets for " + std::to_string(positions.size()) +
                      " vertices; set the vertices first");
    if (!deltaNormals.empty() && deltaNormals.size() != positions.size())
        return refuse(std::to_string(deltaNormals.size()) + " normal offsets for " + std::to_string(positions.size()) +
                      " vertices");
    int index = GetBlendShapeIndex(shapeName);
    // Strictly rising weights keep the span between neighbouring frames above zero for blending:
    // after a frame at 50, another 50 is refused and 100 is accepted.
    if (index >= 0 && frameWeight <= blendShapes[static_cast<size_t>(index)].frames.back().weight)
        return refuse("its weight must be above the shape's last frame");
    if (index < 0) {
        blendShapes.push_back({shapeName, {}});
        index = BlendShapeCount() - 1;
    }
    blendShapes[static_cast<size_t>(index)].frames.push_back({frameWeight, std::move(deltaVertices), std::move(deltaNormals)});
    Touch();
    return true;
}

int Mesh::GetBlendShapeIndex(const std::string& shapeName) const {
    for (size_t i = 0; i < blendShapes.size(); ++i)
        if (blendShapes[i].name == shapeName) return static_cast<int>(i);
    return -1;
}

// The pointer refers into the shape vector, so adding a shape or clearing them can invalidate it;
// don't hold it across such calls.
const BlendShape* Mesh::GetBlendShape(int index) const {
    return index >= 0 && index < BlendShapeCount() ? &blendShapes[static_cast<size_t>(index)] : nullptr;
}

void Mesh::ClearBlendShapes() {
    blendShapes.clear();
    Touch();
}

void Mesh::Clear() {
    positions.clear();
    normals.clear();
    tangents.clear();
    colors.clear();
    for (auto& uv : uvs) uv.clear();
    // The lists are emptied but not removed, so the sub-mesh count survives, as do the name and
    // index format.
    for (auto& indices : subMeshes) indices.clear();
    blendShapes.clear();
    bounds = {};
    Touch();
}

}  // namespace engine

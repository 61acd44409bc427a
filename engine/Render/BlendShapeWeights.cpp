/*
 * Keeps a sparse-by-default list of weights and bakes them into copies of a mesh's positions and
 * normals. Apply starts from the mesh's own arrays, adds each non-zero shape through AddShape and
 * AddOffsets, then renormalises once at the end, so contributions from several shapes simply sum
 * and the mesh stays untouched.
 */
#include "engine/Render/BlendShapeWeights.h"

#include <string>

#include <glm/geometric.hpp>

#include "engine/Core/Log.h"
#include "engine/Render/Mesh.h"

namespace engine {
namespace {

// Adds `scale` times one frame's offsets.
void AddOffsets(const BlendShapeFrame& f, float scale, std::vector<glm::vec3>& positions,
                std::vector<glm::vec3>& normals) {
    // Both bounds are tested, so a frame without normal offsets moves positions and leaves the
    // normals alone.
    for (size_t i = 0; i < positions.size() && i < f.deltaVertices.size(); ++i) positions[i] += f.deltaVertices[i] * scale;
    for (size_t i = 0; i < normals.size() && i < f.deltaNormals.size(); ++i) normals[i] += f.deltaNormals[i] * scale;
}

void AddShape(const BlendShape& shape, float weight, std::vector<glm::vec3>& positions,
              std::vector<glm::vec3>& normals) {
    const auto& frames = shape.frames;
    if (frames.empty()) return;
    const BlendShapeFrame& first = frames.front();
    if (weight <= first.weight || frames.size() == 1) {
        // Frames at 100 and weight 25 give scale 0.25; a lone frame also scales past its weight,
        // 150 giving 1.5. A first weight of 0 adds nothing instead of dividing by zero.
        AddOffsets(first, first.weight != 0.0f ? weight / first.weight : 0.0f, positions, normals);
        return;
    }
    size_t k = 1;
    while (k + 1 < frames.size() && weight > frames[k].weight) ++k;
    const BlendShapeFrame& a = frames[k - 1];
    const BlendShapeFrame& b = frames[k];
    float span = b.weight - a.weight;
    // Frames at 50 and 100 with weight 75 give f = 0.5, half of each; weight 120 gives f = 1.4, so
    // the earlier frame counts -0.4.
    float f = span > 0.0f ? (weight - a.weight) / span : 1.0f;  // beyond the last frame it extrapolates
    AddOffsets(a, 1.0f - f, positions, normals);
    AddOffsets(b, f, positions, normals);
}

}  // namespace

void BlendShapeWeights::SetWeight(int index, float weight) {
    if (index < 0) {
        Log::Error("MESH: blend shape " + std::to_string(index) + " does not exist; indices start at 0");
        return;
    }
    auto i = static_cast<size_t>(index);
    // The gap up to a new index is filled with 0, which Apply skips.
    if (i >= weights.size()) weights.resize(i + 1, 0.0f);
    weights[i] = weight;
}

float BlendShapeWeights::GetWeight(int index) const {
    return index >= 0 && static_cast<size_t>(index) < weights.size() ? weights[static_cast<size_t>(index)] : 0.0f;
}

bool BlendShapeWeights::Any() const {
    for (float w : weights)
        if (w != 0.0f) return true;
    return false;
}

void BlendShapeWeights::Apply(const Mesh& mesh, std::vector<glm::vec3>& positions, std::vector<glm::vec3>& normals) const {
    positions = mesh.Vertices();
    normals = mesh.Normals();
    for (size_t s = 0; s < weights.size() && s < static_cast<size_t>(mesh.BlendShapeCount()); ++s)
        if (weights[s] != 0.0f) AddShape(*mesh.GetBlendShape(static_cast<int>(s)), weights[s], positions, normals);
    for (glm::vec3& n : normals) {
        float len = glm::length(n);
        if (len > 0.0f) n /= len;
    }
}

}  // namespace engine

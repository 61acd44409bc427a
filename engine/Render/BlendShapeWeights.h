#pragma once
// BlendShapeWeights: the weights a renderer gives its mesh's blend shapes, by shape index,
// and the mesh's vertices with them applied. Kept apart from the mesh so that several
// renderers can share one mesh at different weights.
#include <vector>

#include <glm/vec3.hpp>

namespace engine {

class Mesh;

class BlendShapeWeights {
public:
    void SetWeight(int index, float weight);  // a negative index is refused with an error
    float GetWeight(int index) const;         // 0 for a shape never set
    bool Any() const;                          // some shape has a non-zero weight

    // The mesh's positions and normals with every weighted shape added; shapes the mesh lacks
    // are skipped. Normals are renormalised; a mesh without normals gives none.
    void Apply(const Mesh& mesh, std::vector<glm::vec3>& positions, std::vector<glm::vec3>& normals) const;

private:
    std::vector<float> weights;
};

}  // namespace engine

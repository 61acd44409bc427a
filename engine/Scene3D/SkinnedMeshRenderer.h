#pragma once
// SkinnedMeshRenderer: a MeshRenderer whose mesh is deformed by its blend shapes at weights of
// its own, 0 to 100 per shape, as the content tools count them. The undeformed mesh is kept as
// sharedMesh; the MeshFilter draws a copy with the weights applied, made on the first change.
#include <memory>

#include "engine/Render/BlendShapeWeights.h"
#include "engine/Render/Mesh.h"
#include "engine/Scene3D/MeshRenderer.h"

namespace engine {

class SkinnedMeshRenderer : public MeshRenderer {
public:
    std::shared_ptr<const Mesh> sharedMesh;  // taken from the MeshFilter when unset

    void SetBlendShapeWeight(int index, float weight);
    float GetBlendShapeWeight(int index) const { return weights.GetWeight(index); }
    const BlendShapeWeights& BlendWeights() const { return weights; }

private:
    void Deform();

    BlendShapeWeights weights;
    std::shared_ptr<Mesh> deformed;
};

}  // namespace engine

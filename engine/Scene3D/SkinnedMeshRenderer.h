#pragma once
// SkinnedMeshRenderer: a MeshRenderer whose mesh is deformed by its blend shapes at weights
// of its own, 0 to 100 per shape, as the content tools count them.
#include "engine/Render/BlendShapeWeights.h"
#include "engine/Scene3D/MeshRenderer.h"

namespace engine {

class SkinnedMeshRenderer : public MeshRenderer {
public:
    void SetBlendShapeWeight(int index, float weight) { weights.SetWeight(index, weight); }
    float GetBlendShapeWeight(int index) const { return weights.GetWeight(index); }
    const BlendShapeWeights& BlendWeights() const { return weights; }

private:
    BlendShapeWeights weights;
};

}  // namespace engine

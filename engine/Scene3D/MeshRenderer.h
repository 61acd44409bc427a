#pragma once
// MeshRenderer: draws its object's MeshFilter mesh, sub-mesh i with material i. With no material
// the whole mesh draws with the lit default; sub-meshes beyond the materials are not drawn.
#include <memory>
#include <vector>

#include "engine/Render/Bounds.h"
#include "engine/Render/Material.h"
#include "engine/Render/MaterialPropertyBlock.h"
#include "engine/Scene/Component.h"

namespace engine {

enum class ShadowCastingMode { Off, On, TwoSided, ShadowsOnly };

class MeshRenderer : public Component {
public:
    std::vector<std::shared_ptr<Material>> materials;
    ShadowCastingMode shadowCastingMode = ShadowCastingMode::On;
    bool receiveShadows = true;

    std::shared_ptr<Material> material() const;  // the first; null when none
    void SetMaterial(std::shared_ptr<Material> material);  // the only one
    Bounds bounds() const;  // world-space box around the mesh; empty at the object without a mesh

    // Values over the shared materials for this renderer alone; null clears them.
    void SetPropertyBlock(std::shared_ptr<const MaterialPropertyBlock> block) { properties = std::move(block); }
    const std::shared_ptr<const MaterialPropertyBlock>& propertyBlock() const { return properties; }
    bool HasPropertyBlock() const { return properties != nullptr; }

private:
    std::shared_ptr<const MaterialPropertyBlock> properties;
};

}  // namespace engine

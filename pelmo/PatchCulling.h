#pragma once
// PatchCulling: on a grass patch root, the renderers of its instances, switched together.
#include <vector>

#include "engine/Scene/Component.h"
#include "engine/Scene/Ref.h"
#include "engine/Scene3D/MeshRenderer.h"

namespace Korvane::Pelmo {

class PatchCulling : public engine::Component {
public:
    std::vector<engine::Ref<engine::MeshRenderer>> DetailPatches;

    void RendererEnabled(bool enabled);  // every renderer that still exists
    void ShadowCastingMode(engine::ShadowCastingMode mode);
    void DestroyPatch();  // its own object; deferred while playing
};

}  // namespace Korvane::Pelmo

#pragma once
// PatchCullData: what a merged holder switches for one patch.
#include "engine/Scene/Ref.h"
#include "engine/Scene3D/MeshRenderer.h"

namespace Korvane::Pelmo {

struct PatchCullData {
    engine::Ref<engine::MeshRenderer> Renderer;
};

}  // namespace Korvane::Pelmo

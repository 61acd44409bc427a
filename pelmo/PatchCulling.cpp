/*
 * Switches drawing and shadows for a patch's renderers, skipping references whose renderer is
 * gone, and removes the patch object itself.
 */
#include "pelmo/PatchCulling.h"

#include "engine/Platform/Application.h"
#include "engine/Scene/World.h"

namespace Korvane::Pelmo {

void PatchCulling::RendererEnabled(bool enabled) {
    for (auto& renderer : DetailPatches)
        if (renderer) renderer->SetEnabled(enabled);
}

void PatchCulling::ShadowCastingMode(engine::ShadowCastingMode mode) {
    for (auto& renderer : DetailPatches)
        if (renderer) renderer->shadowCastingMode = mode;
}

void PatchCulling::DestroyPatch() {
    // Outside play the object goes at once, this component with it.
    if (engine::Application::isPlaying()) engine::World::Destroy(&sceneObject());
    else engine::World::DestroyImmediate(&sceneObject());
}

}  // namespace Korvane::Pelmo

/*
 * Replaces each zero entry in place with the far clip distance, then gives the camera the whole
 * array once, so a later change to either is not passed on here.
 */
#include "pelmo/SetLayerCullDistances.h"

namespace Korvane::Pelmo {

void SetLayerCullDistances::Start() {
    camera = GetComponent<engine::Camera>();
    if (!camera) return;
    for (float& distance : LayerDistances)
        if (distance == 0) distance = camera->farClipPlane;
    camera->layerCullDistances = LayerDistances;
}

}  // namespace Korvane::Pelmo

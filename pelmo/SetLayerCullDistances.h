#pragma once
// SetLayerCullDistances: on a camera, a cull distance per object layer, given to the camera at
// the first frame. 0 means the camera's far clip distance.
#include <array>

#include "engine/Scene/Component.h"
#include "engine/Scene/Ref.h"
#include "engine/Scene3D/Camera.h"

namespace Korvane::Pelmo {

class SetLayerCullDistances : public engine::Component {
public:
    bool ApplyToEditorCamera = false;  // editor tooling only
    std::array<float, engine::Camera::LayerCount> LayerDistances{};

    engine::Camera* Camera() const { return camera.get(); }

protected:
    void Start() override;

private:
    engine::Ref<engine::Camera> camera;
};

}  // namespace Korvane::Pelmo

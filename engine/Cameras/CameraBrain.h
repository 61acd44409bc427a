#pragma once
// CameraBrain: sits on the main camera and moves it to the live virtual camera, the active one
// of highest priority (ties: the earlier one in the hierarchy). A change of live camera blends
// from where the main camera is over blendTime seconds (unscaled, eased in and out); the first
// live camera is cut to.
#include "engine/Cameras/VirtualCamera.h"
#include "engine/Scene/Component.h"
#include "engine/Scene/Ref.h"

namespace engine {

class CameraBrain : public Component {
public:
    float blendTime = 0.8f;  // seconds; 0 cuts

    VirtualCamera* LiveCamera() const { return live.get(); }
    bool IsBlending() const { return blendElapsed < blendTime && blendFromValid; }

    static VirtualCamera* HighestPriority();  // the camera the brain would show now; null when none
    void Refresh(float unscaledDelta);         // one step (LateUpdate calls it with the frame's delta)

protected:
    void LateUpdate() override;

private:
    void Apply(const CameraPose& pose);

    Ref<VirtualCamera> live;
    CameraPose blendFrom;
    bool blendFromValid = false;
    float blendElapsed = 0.0f;
};

}  // namespace engine

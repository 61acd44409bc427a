#pragma once
// CameraController: the one component that decides which virtual camera is live. The chosen
// camera gets priority 20, the one chosen before it 10. Game code switches only through the two
// static operations, which do nothing while no controller is registered.
#include "engine/Cameras/VirtualCamera.h"
#include "engine/Core/Signal.h"
#include "engine/Scene/Component.h"
#include "engine/Scene/Ref.h"

class CameraController : public engine::Component {
public:
    static constexpr int ActiveCamPriority = 20;
    static constexpr int InactiveCamPriority = 10;

    static engine::Signal<engine::VirtualCamera*>& OnCameraChanged();  // the camera that became active
    static CameraController* Instance();                               // null when none is registered

    engine::Ref<engine::VirtualCamera> defaultCamera;  // the overview camera
    engine::Ref<engine::VirtualCamera> activeCamera;   // the one made live last (the default from the first frame)

    static void SetActiveCamera(engine::VirtualCamera* camera);
    static void SetDefaultCamera();
    void SetActiveCamera_(engine::VirtualCamera* camera);

protected:
    void Awake() override;
    void Start() override;

private:
    engine::Ref<engine::Transform> mainCamera;
};

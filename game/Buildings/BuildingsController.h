#pragma once
// BuildingsController: the base view's cameras, one per view of the base, shown in turn.
//
// The camera objects are the children of cameraHolder, inactive ones included, in hierarchy
// order. Showing one goes through the two camera hooks, which the scene builder wires to the
// camera switching.
#include <functional>
#include <vector>

#include "engine/Scene/Component.h"
#include "engine/Scene/Ref.h"
#include "engine/Scene/SceneObject.h"

class BuildingsController : public engine::Component {
public:
    engine::Ref<engine::SceneObject> cameraHolder;
    int cameraIndex = 0;
    std::vector<engine::Ref<engine::SceneObject>> cameras;  // found at creation

    std::function<void(engine::SceneObject& camera)> setActiveCamera;  // camera hooks
    std::function<void()> setDefaultCamera;

    void ShowCameraAtIndex(int index);  // out of range: a warning, nothing shown
    void SwitchCamera(int dir);         // +1 / -1, wrapping at both ends
    void ResetCamera();                 // back to the default camera

protected:
    void Awake() override;

private:
    void ShowCurrent();
};

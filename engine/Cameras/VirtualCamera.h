#pragma once
// VirtualCamera: a candidate view for the main camera. The CameraBrain shows the active virtual
// camera of highest priority and blends when that changes.
//
// Pose: on a dolly track the position is the track's point at pathPosition, else with a follow
// target it is the target's position plus followOffset, else the camera's own position. With a
// look-at target it faces the target, else it keeps its own rotation.
#include <vector>

#include <glm/gtc/quaternion.hpp>
#include <glm/vec3.hpp>

#include "engine/Cameras/DollyTrack.h"
#include "engine/Scene/Component.h"
#include "engine/Scene/Ref.h"

namespace engine {

struct CameraPose {
    glm::vec3 position{0.0f};
    glm::quat rotation{1.0f, 0.0f, 0.0f, 0.0f};
};

class VirtualCamera : public Component {
public:
    int priority = 10;
    Ref<Transform> follow;
    glm::vec3 followOffset{0.0f};
    Ref<Transform> lookAt;
    Ref<DollyTrack> dollyTrack;  // the path follower; none when the camera does not ride a track
    float pathPosition = 0.0f;   // normalized along the track

    bool HasDolly() const { return static_cast<bool>(dollyTrack); }
    CameraPose State() const;

    // Active and enabled ones, in the order they came live: a brain looks at these each frame
    // instead of walking the scene.
    static const std::vector<VirtualCamera*>& Live();

protected:
    void OnEnable() override;
    void OnDisable() override;
};

}  // namespace engine

#include "engine/Cameras/VirtualCamera.h"

#include <glm/geometric.hpp>
#include <glm/gtc/matrix_transform.hpp>

#include "engine/Core/Context.h"
#include "engine/Scene/Transform.h"

namespace engine {
namespace {
struct LiveVirtualCameras {
    std::vector<VirtualCamera*> cameras;
};
std::vector<VirtualCamera*>& LiveList() { return Context::Current().Get<LiveVirtualCameras>().cameras; }
}  // namespace

const std::vector<VirtualCamera*>& VirtualCamera::Live() { return LiveList(); }

void VirtualCamera::OnEnable() { LiveList().push_back(this); }

void VirtualCamera::OnDisable() { std::erase(LiveList(), this); }

CameraPose VirtualCamera::State() const {
    CameraPose pose;
    if (dollyTrack) {
        pose.position = dollyTrack->EvaluatePosition(pathPosition);
    } else if (follow) {
        pose.position = follow->position() + followOffset;
    } else {
        pose.position = transform().position();
    }
    pose.rotation = transform().rotation();
    if (lookAt) {
        glm::vec3 direction = lookAt->position() - pose.position;
        // Too close to the target there is no usable direction to normalize, so the camera keeps
        // its own rotation.
        if (glm::length(direction) > 1e-5f) {
            glm::vec3 up{0.0f, 1.0f, 0.0f};
            // Looking straight up or down makes the direction parallel to the y axis, and their
            // cross product vanishes; the z axis then serves as up so the rotation stays defined.
            if (glm::length(glm::cross(glm::normalize(direction), up)) < 1e-4f) up = {0.0f, 0.0f, 1.0f};
            // Our cameras look along +z.
            pose.rotation = glm::quatLookAtLH(glm::normalize(direction), up);
        }
    }
    return pose;
}

}  // namespace engine

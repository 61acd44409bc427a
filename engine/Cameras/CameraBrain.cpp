#include "engine/Cameras/CameraBrain.h"

#include <algorithm>

#include "engine/Core/Time.h"
#include "engine/Scene/Transform.h"
#include "engine/Scene/World.h"

namespace engine {

VirtualCamera* CameraBrain::HighestPriority() {
    VirtualCamera* best = nullptr;
    int ties = 0;
    for (VirtualCamera* camera : VirtualCamera::Live()) {
        if (!best || camera->priority > best->priority) {
            best = camera;
            ties = 0;
        } else if (camera->priority == best->priority) {
            ++ties;
        }
    }
    if (ties == 0) return best;
    // Equal priorities: the first in hierarchy order wins, as the scene walk finds it.
    best = nullptr;
    World::ForEachComponent<VirtualCamera>([&](VirtualCamera& camera) {
        if (camera.isActiveAndEnabled() && (!best || camera.priority > best->priority)) best = &camera;
    });
    return best;
}

// Unscaled time lets a blend go on while game time is slowed or stopped.
void CameraBrain::LateUpdate() { Refresh(Time::unscaledDeltaTime()); }

void CameraBrain::Refresh(float unscaledDelta) {
    VirtualCamera* target = HighestPriority();
    // With no active camera the transform and the blend state stay as they are.
    if (!target) return;
    if (target != live.get()) {
        // Blend from wherever the main camera is now, also from the middle of another blend.
        blendFromValid = static_cast<bool>(live) && blendTime > 0;
        // Must be captured before Apply moves the transform at the end of this step.
        blendFrom = {transform().position(), transform().rotation()};
        blendElapsed = 0;
        live = target;
    } else {
        blendElapsed += unscaledDelta;
    }
    CameraPose pose = target->State();
    if (IsBlending()) {
        // IsBlending is true only while the elapsed time is below blendTime, so a blendTime of 0
        // does not get here as a divisor.
        float t = std::clamp(blendElapsed / blendTime, 0.0f, 1.0f);
        // Smoothstep starts and ends at zero speed. At 0.2 s of a 0.8 s blend, t is 0.25 and eased
        // is about 0.156. The target pose is evaluated anew each step, so the blend also follows a
        // moving target.
        float eased = t * t * (3 - 2 * t);
        pose.position = blendFrom.position + (pose.position - blendFrom.position) * eased;
        pose.rotation = glm::slerp(blendFrom.rotation, pose.rotation, eased);
    }
    Apply(pose);
}

void CameraBrain::Apply(const CameraPose& pose) {
    transform().SetPosition(pose.position);
    transform().SetRotation(pose.rotation);
}

}  // namespace engine

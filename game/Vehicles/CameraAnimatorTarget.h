#pragma once
// CameraAnimatorTarget: on a virtual camera's object, the vehicle part (door, hood) that opens
// while that camera is current, and the clip played when it opens.
#include <memory>

#include "engine/Animation/Animator.h"
#include "engine/Audio/AudioClip.h"
#include "engine/Scene/Component.h"
#include "engine/Scene/Ref.h"

class CameraAnimatorTarget : public engine::Component {
public:
    engine::Ref<engine::Animator> target;
    std::shared_ptr<const engine::AudioClip> audioClip;  // may be empty
};

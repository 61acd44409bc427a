#pragma once
// AvatarIKGoal: the hands an Animator can steer towards goals.

namespace engine {

enum class AvatarIKGoal { LeftHand = 0, RightHand = 1 };

}  // namespace engine

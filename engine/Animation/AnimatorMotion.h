#pragma once
// AnimatorMotion: one procedural motion an Animator plays by name: a part (a door on its hinge,
// a hood, a lid) moves from wherever it is to an end pose over a duration, at an even pace.
#include <optional>

#include <glm/gtc/quaternion.hpp>
#include <glm/vec3.hpp>

#include "engine/Scene/Ref.h"

namespace engine {

class SceneObject;

struct AnimatorMotion {
    Ref<SceneObject> target;               // the moving part (the animator's own object is allowed)
    glm::quat endRotation{1.0f, 0.0f, 0.0f, 0.0f};  // local rotation at the end
    std::optional<glm::vec3> endPosition;  // local position at the end; none: left where it is
    float duration = 0.5f;                 // scaled seconds; 0 or less: the end pose at once
};

}  // namespace engine

#pragma once
// Animator: plays named procedural motions on triggers and steers hands towards goals.
//
// Each frame, before any other LateUpdate, the animator
//   1. takes the triggers set since its last update, in order: a trigger starts the motion of
//      the same name from the part's present pose (a motion already under way ignores its own
//      trigger; another motion takes over mid-way); a trigger no motion answers is dropped, and
//      so is one whose part is gone (with a warning);
//   2. advances the playing motion by the frame's scaled time;
//   3. puts each bound hand back to its rest pose, raises OnAnimatorIK, where listeners set
//      this frame's goals, and moves each hand towards its goal by the goal's weights. Goals hold
//      for one update: weights fall back to 0 afterwards, so a hand nobody steers keeps its pose.
#include <array>
#include <string>
#include <unordered_map>
#include <vector>

#include <glm/gtc/quaternion.hpp>
#include <glm/vec3.hpp>

#include "engine/Animation/AnimatorMotion.h"
#include "engine/Animation/AvatarIKGoal.h"
#include "engine/Core/Signal.h"
#include "engine/Scene/Component.h"
#include "engine/Scene/Ref.h"

namespace engine {

class Animator : public Component {
public:
    static constexpr int Order = -10000;  // animation settles before other LateUpdates read poses

    // --- Motions and triggers -------------------------------------------------------------
    void AddMotion(const std::string& name, AnimatorMotion motion);  // replaces one of that name
    void SetTrigger(const std::string& name);    // taken at the next animator update
    void ResetTrigger(const std::string& name);  // withdraws it if not taken yet

    // --- State ------------------------------------------------------------------------------
    bool IsPlaying() const { return playing; }                   // a motion is under way
    const std::string& CurrentMotion() const { return current; }  // playing or last played; "" before any
    float NormalizedTime() const;                                 // 0..1 through the current motion

    // --- Hand goals -------------------------------------------------------------------------
    void SetHand(AvatarIKGoal goal, SceneObject* hand);  // the hand's present local pose is its rest pose
    void SetIKPositionWeight(AvatarIKGoal goal, float weight);  // clamped to 0..1
    void SetIKPosition(AvatarIKGoal goal, const glm::vec3& worldPosition);
    void SetIKRotationWeight(AvatarIKGoal goal, float weight);  // clamped to 0..1
    void SetIKRotation(AvatarIKGoal goal, const glm::quat& worldRotation);
    Signal<>& OnAnimatorIK() { return ikPass; }

    int ExecutionOrder() const override { return Order; }

protected:
    void LateUpdate() override;

private:
    struct Playing {
        AnimatorMotion motion;
        Ref<SceneObject> part;
        glm::quat fromRotation{1.0f, 0.0f, 0.0f, 0.0f};
        glm::vec3 fromPosition{0.0f};
        float elapsed = 0.0f;
    };
    struct Hand {
        Ref<SceneObject> object;
        glm::vec3 restPosition{0.0f};
        glm::quat restRotation{1.0f, 0.0f, 0.0f, 0.0f};
        float positionWeight = 0.0f;
        float rotationWeight = 0.0f;
        glm::vec3 goalPosition{0.0f};
        glm::quat goalRotation{1.0f, 0.0f, 0.0f, 0.0f};
    };

    void TakeTriggers();
    void Begin(const std::string& name, const AnimatorMotion& motion);
    void Advance(float dt);
    void SolveHands();
    Hand& HandOf(AvatarIKGoal goal) { return hands[static_cast<size_t>(goal)]; }

    std::unordered_map<std::string, AnimatorMotion> motions;
    std::vector<std::string> pendingTriggers;
    std::string current;
    bool playing = false;
    Playing active;
    std::array<Hand, 2> hands;
    Signal<> ikPass;
};

}  // namespace engine

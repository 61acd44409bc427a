#include "engine/Animation/Animator.h"

#include <algorithm>

#include <glm/common.hpp>

#include "engine/Core/Log.h"
#include "engine/Core/Time.h"
#include "engine/Scene/SceneObject.h"
#include "engine/Scene/Transform.h"

namespace engine {
namespace {

// Summed frame steps land a hair short of a duration; that hair still counts as finished.
constexpr float FinishSlack = 1e-5f;

}  // namespace

void Animator::AddMotion(const std::string& name, AnimatorMotion motion) { motions[name] = std::move(motion); }


void Animator::SetTrigger(const std::string& name) {
    // A name already waiting is not queued twice, so several calls before an update count as one
    // trigger.
    if (std::find(pendingTriggers.begin(), pendingTriggers.end(), name) == pendingTriggers.end())
        pendingTriggers.push_back(name);
}

void Animator::ResetTrigger(const std::string& name) { std::erase(pendingTriggers, name); }

float Animator::NormalizedTime() const {
    if (current.empty()) return 0.0f;
    if (!playing) return 1.0f;
    float d = active.motion.duration;
    return d > 0.0f ? std::clamp(active.elapsed / d, 0.0f, 1.0f) : 1.0f;
}

void Animator::SetHand(AvatarIKGoal goal, SceneObject* hand) {
    Hand& h = HandOf(goal);
    // Weights and goals of the hand bound before are wiped. Null leaves the slot unbound, and
    // SolveHands then moves nothing for it.
    h = Hand{};
    h.object = hand;
    if (hand) {
        h.restPosition = hand->transform().localPosition;
        h.restRotation = hand->transform().localRotation;
    }
}

void Animator::SetIKPositionWeight(AvatarIKGoal goal, float weight) {
    HandOf(goal).positionWeight = std::clamp(weight, 0.0f, 1.0f);
}
void Animator::SetIKPosition(AvatarIKGoal goal, const glm::vec3& worldPosition) {
    HandOf(goal).goalPosition = worldPosition;
}
void Animator::SetIKRotationWeight(AvatarIKGoal goal, float weight) {
    HandOf(goal).rotationWeight = std::clamp(weight, 0.0f, 1.0f);
}
void Animator::SetIKRotation(AvatarIKGoal goal, const glm::quat& worldRotation) {
    HandOf(goal).goalRotation = worldRotation;
}

void Animator::LateUpdate() {
    TakeTriggers();
    Advance(Time::deltaTime());
    SolveHands();
}

void Animator::TakeTriggers() {
    std::vector<std::string> triggers;
    // Names are taken out before the loop, so one that starts nothing is not tried again next
    // frame. If two motions start here, the later replaces the earlier before it has moved.
    triggers.swap(pendingTriggers);
    for (const std::string& name : triggers) {
        auto it = motions.find(name);
        if (it == motions.end()) continue;
        if (playing && current == name) continue;
        Begin(name, it->second);
    }
}

void Animator::Begin(const std::string& name, const AnimatorMotion& motion) {
    SceneObject* part = motion.target.get();
    if (!part) {
        Log::Warning("ANIMATOR: motion '" + name + "' of '" + sceneObject().name() +
                     "' has no part to move (never set or destroyed); trigger dropped");
        return;
    }
    current = name;
    playing = true;
    // The motion is copied, so a later AddMotion under the same name leaves the one under way
    // unchanged.
    active = Playing{motion, part, part->transform().localRotation, part->transform().localPosition, 0.0f};
}

void Animator::Advance(float dt) {
    if (!playing) return;
    SceneObject* part = active.part.get();
    if (!part) {  // the part was destroyed under the motion
        playing = false;
        return;
    }
    active.elapsed += dt;
    float d = active.motion.duration;
    float f = d > 0.0f ? std::clamp(active.elapsed / d, 0.0f, 1.0f) : 1.0f;
    // With a duration of 0.5, an elapsed time of 0.499995 finishes now instead of a frame later.
    if (d > 0.0f && active.elapsed >= d - FinishSlack) f = 1.0f;
    Transform& t = part->transform();
    t.localRotation = f >= 1.0f ? active.motion.endRotation : glm::slerp(active.fromRotation, active.motion.endRotation, f);
    if (active.motion.endPosition)
        t.localPosition = f >= 1.0f ? *active.motion.endPosition : glm::mix(active.fromPosition, *active.motion.endPosition, f);
    if (f >= 1.0f) playing = false;
}

void Animator::SolveHands() {
    // Without this reset each blend would start from last frame's result and creep: from 0 towards
    // 1 at weight 0.5 a hand would reach 0.5, then 0.75, rather than stay at 0.5. Both hands are
    // reset before the signal, so listeners see rest poses.
    for (Hand& h : hands) {
        if (SceneObject* hand = h.object.get()) {
            hand->transform().localPosition = h.restPosition;
            hand->transform().localRotation = h.restRotation;
        }
    }
    ikPass.Raise();
    for (Hand& h : hands) {
        SceneObject* hand = h.object.get();
        if (hand) {
            Transform& t = hand->transform();
            if (h.positionWeight > 0.0f) t.SetPosition(glm::mix(t.position(), h.goalPosition, h.positionWeight));
            if (h.rotationWeight > 0.0f) t.SetRotation(glm::slerp(t.rotation(), h.goalRotation, h.rotationWeight));
        }
        h.positionWeight = 0.0f;
        h.rotationWeight = 0.0f;
    }
}

}  // namespace engine

#pragma once
// MainGateAnimation: swings one gate's barrier up by 90 degrees and back when a vehicle passes.
// Open plays the open tween; its completion plays the close tween, which returns the barrier
// to where it started.
#include <vector>

#include <glm/gtc/quaternion.hpp>

#include "game/Tween/SimpleTween2.h"
#include "engine/Core/Signal.h"
#include "engine/Scene/Component.h"
#include "engine/Scene/Ref.h"
#include "engine/Scene/Transform.h"

class MainGateAnimation : public engine::Component {
public:
    static constexpr float OpenAngle = 90.0f;  // degrees about the barrier's X axis

    std::vector<engine::Ref<engine::Transform>> gateTransforms;  // the first active one moves
    SimpleTween2 openTween;
    SimpleTween2 closeTween;

    void Open();   // no active barrier: nothing happens
    void Close();  // runs by itself when the open tween completes
    void UpdateTransform(float t);         // open tween progress: lifted by t * 90 degrees
    void UpdateTransformReverse(float t);  // close tween progress: lifted by (1 - t) * 90 degrees

    engine::Transform* ActiveGate() const { return activeGate.get(); }

protected:
    void Awake() override;

private:
    bool Swinging() const { return openTween.animInProgress() || closeTween.animInProgress(); }
    void SetLift(float degrees);

    engine::Ref<engine::Transform> activeGate;
    glm::quat startRotation{1.0f, 0.0f, 0.0f, 0.0f};
    engine::Subscription openProgress;
    engine::Subscription closeProgress;
    engine::Subscription openDone;
};

/*
 * Rotates a gate barrier from two tweens that share one active gate and one rest rotation. Open
 * picks the gate and stores its rotation, each progress callback sets the lift from that stored
 * value, and the end of opening starts the closing. Awake must have run first, since it connects
 * the tweens.
 */
#include "game/MainGateAnimation.h"

#include "engine/Scene/SceneObject.h"

void MainGateAnimation::Awake() {
    openProgress = openTween.OnUpdate.Subscribe([this](float t) { UpdateTransform(t); });
    closeProgress = closeTween.OnUpdate.Subscribe([this](float t) { UpdateTransformReverse(t); });
    openDone = openTween.OnComplete.Subscribe([this] { Close(); });
}

void MainGateAnimation::Open() {
    engine::Transform* chosen = nullptr;
    for (const auto& gate : gateTransforms)
        if (gate && gate->sceneObject().activeInHierarchy()) {
            chosen = gate.get();
            break;
        }
    if (!chosen) return;

    // A barrier still swinging keeps the rest pose it started from, so a new opening never
    // starts from mid-swing.
    const bool sameBarrierSwinging = Swinging() && activeGate == chosen;
    if (Swinging() && !sameBarrierSwinging && activeGate) activeGate->SetRotation(startRotation);
    closeTween.Stop();
    openTween.Stop();
    if (!sameBarrierSwinging) {
        activeGate = chosen;
        startRotation = chosen->rotation();
    }
    openTween.Play(*this);
}

void MainGateAnimation::Close() { closeTween.Play(*this); }

void MainGateAnimation::UpdateTransform(float t) { SetLift(t * OpenAngle); }

void MainGateAnimation::UpdateTransformReverse(float t) { SetLift((1.0f - t) * OpenAngle); }

void MainGateAnimation::SetLift(float degrees) {
    if (!activeGate) return;
    // Built on the rest rotation, not the current one, so callbacks do not add up: t = 0.5 gives
    // 45 degrees.
    activeGate->SetRotation(startRotation * glm::angleAxis(glm::radians(degrees), glm::vec3{1.0f, 0.0f, 0.0f}));
}

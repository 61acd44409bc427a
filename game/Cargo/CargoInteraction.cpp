#include "game/Cargo/CargoInteraction.h"

#include <algorithm>

#include <glm/geometric.hpp>

#include "game/GameState/GameConfig.h"
#include "engine/Scene/SceneObject.h"

void CargoInteraction::Begin() {
    if (progress >= 1.0f) return;
    isActive = true;
    inputSubscription = InputSystem::InputEvent().Subscribe([this](const InputEventData& data) { HandleInput(data); });
    if (interactionView.IsValid() && !view)
        view = dynamic_cast<engine::Component*>(engine::Instantiate(interactionView).GetComponent<ICargoProgress>());
    SetViewFill(0.0f);
    canPlaySweepSound = true;
}

void CargoInteraction::End() {
    if (!isActive) return;
    isActive = false;
    inputSubscription = {};
    if (ICargoProgress* popup = Popup()) popup->CloseProgress();
    view = nullptr;
}

void CargoInteraction::HandleInput(const InputEventData& data) {
    if (data.type != InputEventType::Drag) return;
    const float step = glm::length(data.dragDelta) * GameConfig::Instance().heapInteractionMultiplier;
    // The clamp lands on exactly 1 at the top, which the equality test at the end relies on: 0.95
    // plus a step of 0.1 gives 1, not 1.05.
    progress = std::clamp(progress + step, 0.0f, 1.0f);
    if (renderer) renderer->SetBlendShapeWeight(0, progress * 100.0f);
    SetViewFill(progress);
    if (particles && !particles->isPlaying()) particles->Play();

    // One sweep sound per stroke; a new one only after it ended and the finger paused.
    const bool moving = glm::dot(data.dragDelta, data.dragDelta) >= MinDragSqr;
    // Sampled before Play below, so it tells whether an earlier stroke is still sounding.
    const bool audioPlaying = sweepAudio && sweepAudio->isPlaying();
    if (canPlaySweepSound && moving) {
        if (sweepAudio) sweepAudio->Play();
        canPlaySweepSound = false;
    } else {
        canPlaySweepSound = !audioPlaying && !moving;
    }
    if (progress == 1.0f) End();
}

void CargoInteraction::SetViewFill(float fill) const {
    if (ICargoProgress* popup = Popup()) popup->ShowProgress(fill);
}

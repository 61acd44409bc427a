#pragma once
// CargoInteraction: a heap of loose cargo the player sweeps aside by dragging. Progress runs
// from 0 to 1, bends the heap's blend shape 0 from 0 to 100, and is kept for the vehicle's life.
#include "game/Cargo/ICargoProgress.h"
#include "game/InputSystem.h"
#include "engine/AudioComponents/AudioSourceComponent.h"
#include "engine/Core/Signal.h"
#include "engine/Particles/ParticleSystem.h"
#include "engine/Scene/Component.h"
#include "engine/Scene/Ref.h"
#include "engine/Scene/Template.h"
#include "engine/Scene3D/SkinnedMeshRenderer.h"

class CargoInteraction : public engine::Component {
public:
    static constexpr float MinDragSqr = 1e-10f;  // below this the finger rests

    engine::Template interactionView;  // the progress popup: an ICargoProgress
    engine::Ref<engine::SkinnedMeshRenderer> renderer;
    engine::Ref<engine::AudioSourceComponent> sweepAudio;
    engine::Ref<engine::ParticleSystem> particles;  // optional
    float progress = 0.0f;
    bool isActive = false;
    engine::Ref<engine::Component> view;  // the open popup
    bool canPlaySweepSound = false;

    void Begin();  // nothing once swept
    void End();
    void HandleInput(const InputEventData& data);

protected:
    void OnDestroy() override { inputSubscription = {}; }

private:
    ICargoProgress* Popup() const { return dynamic_cast<ICargoProgress*>(view.get()); }
    void SetViewFill(float fill) const;

    engine::Subscription inputSubscription;
};

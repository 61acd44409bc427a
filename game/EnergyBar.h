#pragma once
// EnergyBar: the energy shown on the inspection screen and the auto-check it buys. The
// auto-check costs autoCheckEnergyCost per checklist row, once per traveller; short of energy
// (or already used) the refill screen opens instead and nothing is spent.
#include <memory>

#include "game/Audio/SFXLibrary.h"
#include "game/Screening/CurrentTraveller.h"
#include "engine/Core/Signal.h"
#include "engine/Scene/Component.h"
#include "engine/Scene/Ref.h"
#include "engine/Scene/SceneObject.h"
#include "engine/Scene/Template.h"
#include "engine/UI/Button.h"
#include "engine/UI/Image.h"
#include "engine/UI/Text.h"

class ReportPanel;

class EnergyBar : public engine::Component {
public:
    std::shared_ptr<const SFXLibrary> sfx;
    engine::Ref<engine::UI::Button> useButton;
    engine::Ref<engine::SceneObject> checkObj;    // shown while the auto-check is available
    engine::Ref<engine::SceneObject> checkedObj;  // shown once the traveller was auto-checked
    engine::Ref<engine::UI::Text> costText;
    engine::Ref<engine::UI::Text> currentValue;
    engine::Ref<engine::UI::Image> slider;  // filled by energy / maximum
    engine::Ref<ReportPanel> reportPanel;
    engine::Template checkResultViewPrefab;  // AutoCheckResultView
    engine::Template replenishViewPrefab;    // EnergyReplenishView

    // The traveller the auto-check is for; handed down by the inspection screen when it wakes.
    void Init(const CurrentTraveller& inspected) { traveller = inspected; }
    void RefreshUI();
    void UseEnergy();           // the auto-check button
    void OpenReplenishPanel();  // the refill screen

protected:
    void Awake() override;  // follows every energy change from here on
    void Start() override;

private:
    int Cost() const;
    CurrentTraveller traveller;
    engine::Subscription energyChanged;
};

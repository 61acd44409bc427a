#pragma once
// EnergyReplenishView: the refill popup. Premium currency buys the energy missing to the
// maximum; the free button grants a fixed amount once a rewarded ad is watched (usable only
// while one is loaded). It closes after a refill.
#include "game/UI/BaseView.h"
#include "engine/Scene/Ref.h"
#include "engine/UI/Button.h"
#include "engine/UI/Text.h"

class EnergyReplenishView : public BaseView {
public:
    engine::Ref<engine::UI::Text> currentEnergyText;
    engine::Ref<engine::UI::Text> timerText;
    engine::Ref<engine::UI::Text> adEnergyText;
    engine::Ref<engine::UI::Text> premiumEnergyText;
    engine::Ref<engine::UI::Text> premiumCostText;
    engine::Ref<engine::UI::Button> adButton;

    void ReplenishWithAd();          // shows a rewarded ad
    void CompleteReplenishWithAd();  // its reward
    void ReplenishWithPremium();  // short of premium currency: nothing happens, the view stays

protected:
    void Start() override;   // the offers as they stand when the popup opens
    void Update() override;  // the time until energy is full
};

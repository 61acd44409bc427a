/*
 * Offers two ways to refill energy and closes the popup once either succeeds. Start fills in the
 * offers, while Update keeps only the countdown and the ad button current. The ad's reward arrives
 * through a callback that may outlive the popup; the premium purchase gives its result at once.
 */
#include "game/UI/Inspection/EnergyReplenishView.h"

#include <string>

#include "game/ADS/AdsController.h"
#include "game/Energy/EnergyMeter.h"
#include "game/Energy/EnergyRefill.h"

void EnergyReplenishView::Start() {
    if (currentEnergyText) currentEnergyText->SetText(EnergyMeter::RefillScreenText());
    if (adEnergyText) adEnergyText->SetText(std::to_string(EnergyRefill::AdEnergyAmount()));
    if (premiumCostText) premiumCostText->SetText(std::to_string(EnergyRefill::PremiumCost()));
    if (premiumEnergyText) premiumEnergyText->SetText(std::to_string(EnergyRefill::MissingEnergyShown()));
    if (adButton) adButton->SetInteractable(AdsController::IsRewardedLoaded());
}

void EnergyReplenishView::Update() {
    if (timerText) timerText->SetText(EnergyRefill::TimeUntilFullText());
    // Asked again every frame, since an ad can finish loading while the popup is open.
    if (adButton) adButton->SetInteractable(AdsController::IsRewardedLoaded());
}

void EnergyReplenishView::ReplenishWithAd() {
    if (!AdsController::IsRewardedLoaded()) return;
    // Captured in place of this, so the callback can test whether the view still exists.
    engine::Ref<EnergyReplenishView> self = this;
    // The energy is the player's even when the popup is gone by the time the reward arrives.
    AdsController::ShowRewardedAd(
        [self] {
            if (self) self->CompleteReplenishWithAd();
            else EnergyRefill::ReplenishWithAd();
        },
        nullptr);
}

void EnergyReplenishView::CompleteReplenishWithAd() {
    EnergyRefill::ReplenishWithAd();
    CloseView(false);
}

void EnergyReplenishView::ReplenishWithPremium() {
    if (EnergyRefill::ReplenishWithPremium()) CloseView(false);
}

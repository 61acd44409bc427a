#include "game/UI/Inspection/EnergyReplenishView.h"

#include <string>

#include "game/Energy/EnergyMeter.h"
#include "game/Energy/EnergyRefill.h"

void EnergyReplenishView::Start() {
    if (currentEnergyText) currentEnergyText->SetText(EnergyMeter::RefillScreenText());
    if (adEnergyText) adEnergyText->SetText(std::to_string(EnergyRefill::AdEnergyAmount()));
    if (premiumCostText) premiumCostText->SetText(std::to_string(EnergyRefill::PremiumCost()));
    if (premiumEnergyText) premiumEnergyText->SetText(std::to_string(EnergyRefill::MissingEnergyShown()));
}

void EnergyReplenishView::Update() {
    if (timerText) timerText->SetText(EnergyRefill::TimeUntilFullText());
}

void EnergyReplenishView::ReplenishWithAd() {
    EnergyRefill::ReplenishWithAd();
    CloseView(false);
}

void EnergyReplenishView::ReplenishWithPremium() {
    if (EnergyRefill::ReplenishWithPremium()) CloseView(false);
}

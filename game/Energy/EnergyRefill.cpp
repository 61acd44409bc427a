/*
 * Works out what a refill costs, how much it gives and how long waiting would take, and carries
 * out both kinds of refill. The price, the shown amount and the waiting time all start from
 * MissingEnergy, so they follow the current energy and configuration.
 */
#include "game/Energy/EnergyRefill.h"

#include <algorithm>

#include "game/GameState/GameConfig.h"
#include "game/GameState/GameState.h"
#include "game/Utility/MathUtility.h"
#include "game/Utility/TimeUtility.h"
#include "game/analytics/EventAnalytics.h"

float EnergyRefill::MissingEnergy() {
    // Energy above the maximum (a lowered maximum) is treated as full, never as a negative refill.
    return std::max(0.0f, static_cast<float>(GameConfig::Instance().maxEnergy) - GameState::saveData().energy);
}

int EnergyRefill::MissingEnergyShown() { return MathUtility::RoundToInt(MissingEnergy()); }

int EnergyRefill::PremiumCost() {
    // Priced from the exact missing amount, not the rounded one on show: 2.5 missing at 3 each is
    // 7.5, which rounds to 8.
    const float price = MissingEnergy() * static_cast<float>(GameConfig::Instance().energyReplenishCost);
    return std::max(0, MathUtility::RoundToInt(price));
}

int EnergyRefill::AdEnergyAmount() { return GameConfig::Instance().adReplenishEnergyAmount; }

std::string EnergyRefill::TimeUntilFullText() {
    const float missing = MissingEnergy();
    // Tested before the rate, so full energy shows a zero time even without regeneration.
    if (missing <= 0.0f) return TimeUtility::FormatTimeWithLetters(0.0f);
    const float perSecond = GameState::EnergyPerSecond();
    if (perSecond <= 0.0f) return "-";  // no regeneration: it never fills by itself
    // 6 missing at 0.5 per second gives 12 seconds.
    return TimeUtility::FormatTimeWithLetters(missing / perSecond);
}

bool EnergyRefill::ReplenishWithPremium() {
    // Read before the payment, so the energy granted is fixed before RemovePremium runs.
    const float missing = MissingEnergy();
    if (!GameState::RemovePremium(PremiumCost())) return false;
    GameState::AddEnergy(missing);
    EventAnalytics::EnergyReplenishedPremium();
    return true;
}

void EnergyRefill::ReplenishWithAd() {
    GameState::AddEnergy(static_cast<float>(AdEnergyAmount()));
    EventAnalytics::EnergyReplenishedAd();
}

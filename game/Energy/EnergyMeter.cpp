/*
 * Formats the saved energy against the configured maximum, reading both afresh on each call. The
 * texts use the truncated amount and the fill the exact one: 7.5 of 20 reads as 7 but fills 0.375.
 */
#include "game/Energy/EnergyMeter.h"

#include "game/GameState/GameConfig.h"
#include "game/GameState/GameState.h"
#include "game/Utility/MathUtility.h"

int EnergyMeter::ShownEnergy() { return MathUtility::TruncateToInt(GameState::saveData().energy); }

std::string EnergyMeter::BarText() {
    return std::to_string(ShownEnergy()) + "/" + std::to_string(GameConfig::Instance().maxEnergy);
}

std::string EnergyMeter::RefillScreenText() {
    return std::to_string(ShownEnergy()) + " / " + std::to_string(GameConfig::Instance().maxEnergy);
}

float EnergyMeter::FillAmount() {
    const int maxEnergy = GameConfig::Instance().maxEnergy;
    // Guards the division below; the result has no upper clamp, so 25 of 20 gives 1.25.
    if (maxEnergy <= 0) return 0.0f;
    return GameState::saveData().energy / static_cast<float>(maxEnergy);
}

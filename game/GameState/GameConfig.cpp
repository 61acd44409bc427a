/*
 * Answers balance questions from the configured tables and the saved state: waiting times,
 * rewards, prices and random contraband. Empty tables give fallback values.
 */
#include "game/GameState/GameConfig.h"

#include <algorithm>
#include <cmath>

#include "game/GameState/GameState.h"
#include "game/Utility/MathUtility.h"
#include "engine/Core/Log.h"
#include "engine/Core/Random.h"

float GameConfig::NextSpawnInterval() const {
    float multiplier = GameState::bonusMultipliers().queueSpeedMultiplier;
    if (spawnIntervals.empty()) {
        if (!reportedNoIntervals)
            engine::Log::Error("GameConfig: spawnIntervals is empty; every vehicle waits " +
                               std::to_string(static_cast<int>(FallbackSpawnInterval)) + " seconds");
        // Remembered so that the error is logged once, not for every vehicle.
        reportedNoIntervals = true;
        return FallbackSpawnInterval * multiplier;
    }
    int last = static_cast<int>(spawnIntervals.size()) - 1;
    // With three intervals, the eighth vehicle of the day (count 7) uses index 2, the last.
    int index = std::clamp(GameState::saveData().dailySpawnedCount, 0, last);
    return spawnIntervals[static_cast<size_t>(index)] * multiplier;
}

InspectionReward GameConfig::GetReward(int score) const {
    // The first match wins, so thresholds must ascend: with 50 and 100, a score of 60 gets the
    // second reward.
    for (const auto& reward : inspectionRewards)
        if (reward.scoreThreshold >= score) return reward;
    return InspectionReward{};
}

int GameConfig::GetQueueUpgradeCost() const {
    float bought = static_cast<float>(GameState::saveData().queueUpgradeBoughtCount);
    // With none bought and a positive exponent the power is 0; the floor of 1 keeps the base
    // price.
    float growth = std::max(std::pow(bought, queueUpgradeCostMultiplier), 1.0f);
    return MathUtility::TruncateToInt(growth * static_cast<float>(queueUpgradeCost));
}

int GameConfig::CalculateTimeSkipCost(float seconds) const {
    // Written as a negation so that NaN also costs 0.
    if (!(seconds > 0.0f)) return 0;
    return std::max(0, MathUtility::CeilToInt(timeSkipCostPerSecond * seconds));
}

ContrabandType GameConfig::GetRandomContrabandType() const {
    int sum = 0;
    for (const auto& entry : contrabandTypeChances) sum += entry.chance;
    // With weights 1 and 3, a random value of 0.5 gives 2; taking off 1 leaves 1, then 3 gives -2,
    // so the second type is chosen.
    float draw = engine::Random::Value() * static_cast<float>(sum);
    for (const auto& entry : contrabandTypeChances) {
        draw -= static_cast<float>(entry.chance);
        if (draw < 0.0f) return entry.type;
    }
    return ContrabandType::None;
}

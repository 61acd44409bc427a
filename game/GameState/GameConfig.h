#pragma once
// GameConfig: the game's tuning values, one data asset read as GameConfig::Instance().
// The defaults are those of a newly created asset; the content asset holds the values in use.
#include <cstdint>
#include <string>
#include <vector>

#include "game/Contraband/ContrabandType.h"
#include "game/GameState/ContrabandTypeChance.h"
#include "game/GameState/InspectionReward.h"
#include "game/Utility/MinMax.h"
#include "game/Utility/ScriptableSingleton.h"
#include "game/Utility/TimeUtility.h"

class GameConfig : public ScriptableSingleton<GameConfig> {
public:
    // Used when spawnIntervals is empty, so the queue keeps a rhythm.
    static constexpr float FallbackSpawnInterval = 60.0f;

    std::string leaderboardID;

    // Start Resources
    int startMoney = 10000;
    int startPremium = 10000;

    // Queue
    int baseQueueCapacity = 2;
    int baseQueueDailyLimit = 3;
    std::vector<float> spawnIntervals{FallbackSpawnInterval};  // seconds, by vehicles arrived today

    // Queue upgrade
    int queueUpgradeAmount = 2;
    int queueUpgradeCost = 300;
    float queueUpgradeCostMultiplier = 1.5f;

    // Date and Time
    int gameYear = 1981;

    // NPC
    float oldDriverChance = 0.25f;
    MinMax youngAgeMinMax{25, 44};
    MinMax oldAgeMinMax{45, 60};

    // Contraband
    std::vector<ContrabandTypeChance> contrabandTypeChances;
    std::vector<float> contrabandChances;
    float hiddenContrabandFindTime = 1.0f;

    // Documents
    std::vector<float> documentMismatchChances;

    // Storage
    int maxStorageCapacity = 12;
    int maxPrisonCapacity = 12;
    int baseStorageCapacity = 2;
    int basePrisonCapacity = 2;

    // Transport
    int transportCapacity = 8;
    float itemsTransportTime = 0.0f;
    float smugglerTransportTime = 0.0f;
    float combinedTransportTime = 0.0f;
    int prissonerValue = 200;

    // Cargo
    MinMax cargoTypesRange;
    float cargoContrabandChance = 0.0f;
    int maxStorage = 10;
    int bigCargoChance = 30;  // percent
    float heapInteractionMultiplier = 0.5f;

    // Rewards
    int rewardPerDocumentCheck = 0;
    int penaltyPerDocumentCheck = 0;
    int rewardPerFoundContraband = 0;
    int penaltyPerMissedContraband = 0;
    int wrongDecisionPenalty = -200;
    std::vector<InspectionReward> inspectionRewards;

    // Score Penalties
    int wrongDocumentFieldPenalty = 10;
    int notFoundContrabandPenalty = 15;

    // Time skip
    float timeSkipCostPerSecond = 0.0f;

    // Energy
    int maxEnergy = 0;
    int autoCheckEnergyCost = 1;
    float energyTickDuration = 60.0f;
    float energyRestorePerMinute = 0.0f;
    int energyReplenishCost = 0;
    int adReplenishEnergyAmount = 0;

    // Smuggler
    int maxSmugglers = 3;

    // Daily Quests
    int dailyQuestsCount = 3;
    int dailyQuestReward = 300;

    float NextSpawnInterval() const;         // seconds before the next vehicle
    InspectionReward GetReward(int score) const;  // first tier whose threshold >= score, else all zero
    int GetQueueUpgradeCost() const;         // premium price of the next queue upgrade
    int CalculateTimeSkipCost(float seconds) const;  // premium price of skipping; 0 when nothing is left
    int CalculateTimeSkipCost(int64_t ticks) const { return CalculateTimeSkipCost(TimeUtility::ToSeconds(ticks)); }
    ContrabandType GetRandomContrabandType() const;  // drawn by the integer weights; None when none wins

    template <class V>
    void Visit(V& v) {
        v("leaderboardID", leaderboardID);
        v("startMoney", startMoney);
        v("startPremium", startPremium);
        v("baseQueueCapacity", baseQueueCapacity);
        v("baseQueueDailyLimit", baseQueueDailyLimit);
        v("spawnIntervals", spawnIntervals);
        v("queueUpgradeAmount", queueUpgradeAmount);
        v("queueUpgradeCost", queueUpgradeCost);
        v("queueUpgradeCostMultiplier", queueUpgradeCostMultiplier);
        v("gameYear", gameYear);
        v("oldDriverChance", oldDriverChance);
        v("youngAgeMinMax", youngAgeMinMax);
        v("oldAgeMinMax", oldAgeMinMax);
        v("contrabandTypeChances", contrabandTypeChances);
        v("contrabandChances", contrabandChances);
        v("hiddenContrabandFindTime", hiddenContrabandFindTime);
        v("documentMismatchChances", documentMismatchChances);
        v("maxStorageCapacity", maxStorageCapacity);
        v("maxPrisonCapacity", maxPrisonCapacity);
        v("baseStorageCapacity", baseStorageCapacity);
        v("basePrisonCapacity", basePrisonCapacity);
        v("transportCapacity", transportCapacity);
        v("itemsTransportTime", itemsTransportTime);
        v("smugglerTransportTime", smugglerTransportTime);
        v("combinedTransportTime", combinedTransportTime);
        v("prissonerValue", prissonerValue);
        v("cargoTypesRange", cargoTypesRange);
        v("cargoContrabandChance", cargoContrabandChance);
        v("maxStorage", maxStorage);
        v("bigCargoChance", bigCargoChance);
        v("heapInteractionMultiplier", heapInteractionMultiplier);
        v("rewardPerDocumentCheck", rewardPerDocumentCheck);
        v("penaltyPerDocumentCheck", penaltyPerDocumentCheck);
        v("rewardPerFoundContraband", rewardPerFoundContraband);
        v("penaltyPerMissedContraband", penaltyPerMissedContraband);
        v("wrongDecisionPenalty", wrongDecisionPenalty);
        v("inspectionRewards", inspectionRewards);
        v("wrongDocumentFieldPenalty", wrongDocumentFieldPenalty);
        v("notFoundContrabandPenalty", notFoundContrabandPenalty);
        v("timeSkipCostPerSecond", timeSkipCostPerSecond);
        v("maxEnergy", maxEnergy);
        v("autoCheckEnergyCost", autoCheckEnergyCost);
        v("energyTickDuration", energyTickDuration);
        v("energyRestorePerMinute", energyRestorePerMinute);
        v("energyReplenishCost", energyReplenishCost);
        v("adReplenishEnergyAmount", adReplenishEnergyAmount);
        v("maxSmugglers", maxSmugglers);
        v("dailyQuestsCount", dailyQuestsCount);
        v("dailyQuestReward", dailyQuestReward);
    }

private:
    mutable bool reportedNoIntervals = false;  // the queue asks every frame; say it once
};

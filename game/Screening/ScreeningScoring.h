#pragma once
// ScreeningScoring: the score of a decided inspection, its reward tier and what it pays.
// All money and experience round to the nearest integer with halves to the even one.
#include <utility>

#include "game/GameState/InspectionReward.h"
#include "game/Utility/Save/InspectionResult.h"

class ScreeningScoring {
public:
    // 0 for a wrong decision; 100 for a right let-in; 100 less the row penalty per wrong mark for
    // a right turn-back; 100 less the contraband penalty per missed piece for a right arrest.
    static int CalculateScore(const InspectionResult& result);
    // The tier GameConfig::GetReward gives for the score, and the score.
    static std::pair<InspectionReward, int> CalculateReward(const InspectionResult& result);
    // 1 plus the buildings' reward bonus.
    static float RewardMultiplier();
    // Sets expReward, moneyReward and, for a right let-in or turn-back, rewardPerCheck, from
    // rewardData, the marks counted into the record and the multiplier m.
    static void CalculatePayout(InspectionResult& result, float m);

private:
    static bool IsCorrect(const InspectionResult& result) { return result.playerDecision == result.correctDecision; }
    static int FoundCount(const InspectionResult& result) { return static_cast<int>(result.foundContraband.size()); }
    static int AllCount(const InspectionResult& result) { return static_cast<int>(result.allContraband.size()); }
};

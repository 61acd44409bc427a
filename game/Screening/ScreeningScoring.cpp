/*
 * Works out the score, reward tier and payout of a decided record, without touching the player's
 * balance. The marks must be counted beforehand. The tier from CalculateReward must be stored in
 * rewardData before CalculatePayout, which reads the experience from it.
 */
#include "game/Screening/ScreeningScoring.h"

#include "game/GameState/GameConfig.h"
#include "game/GameState/GameState.h"
#include "game/Utility/MathUtility.h"

int ScreeningScoring::CalculateScore(const InspectionResult& result) {
    if (!IsCorrect(result)) return 0;
    const GameConfig& config = GameConfig::Instance();
    switch (result.playerDecision) {
        case InspectionDecision::TurnBack:
            return 100 - config.wrongDocumentFieldPenalty * result.wrongDocumentChecks;
        case InspectionDecision::Arrest:
            // Found minus all is the negative number of missed pieces: with a penalty of 20 and 1
            // of 3 found, the score is 100 + 20 * (1 - 3) = 60.
            return 100 + config.notFoundContrabandPenalty * (FoundCount(result) - AllCount(result));
        default:
            return 100;
    }
}

std::pair<InspectionReward, int> ScreeningScoring::CalculateReward(const InspectionResult& result) {
    const int score = CalculateScore(result);
    return {GameConfig::Instance().GetReward(score), score};
}

float ScreeningScoring::RewardMultiplier() { return 1.0f + GameState::GetBuildingBonus(BuildingBonusType::Reward); }

void ScreeningScoring::CalculatePayout(InspectionResult& result, float m) {
    const GameConfig& config = GameConfig::Instance();
    // Set before the decision is checked, so a wrong decision also gets the experience of its
    // tier, the one for score 0.
    result.expReward = MathUtility::RoundToInt(m * static_cast<float>(result.rewardData.exp));
    if (!IsCorrect(result)) {
        // A wrong decision costs the configured penalty, untouched by bonuses.
        result.moneyReward = config.wrongDecisionPenalty;
    } else if (result.playerDecision == InspectionDecision::Arrest) {
        const int found = FoundCount(result);
        // With 50 per found piece, 20 per missed one and 2 of 3 found, the bracket is 100 - 20 =
        // 80. The multiplier scales the deduction too, so at 1.5 this pays 120.
        const int bracket = found * config.rewardPerFoundContraband +
                            config.penaltyPerMissedContraband * (found - AllCount(result));
        result.moneyReward = MathUtility::RoundToInt(m * static_cast<float>(bracket));
    } else {
        // The rate is rounded before it is multiplied: 5 * 1.25 gives 6, so 4 right marks pay 24,
        // not 25. The deduction for wrong marks is not scaled.
        result.rewardPerCheck = MathUtility::RoundToInt(m * static_cast<float>(config.rewardPerDocumentCheck));
        result.moneyReward = result.rewardPerCheck * result.correctDocumentChecks -
                             config.penaltyPerDocumentCheck * result.wrongDocumentChecks;
    }
}

#pragma once
// InspectionReward: one reward tier of the inspection score.
#include <string>

#include "engine/Math/Color.h"

enum class InspectionRewardTier : int { Bad = 0, Good = 1, Perfect = 2 };

struct InspectionReward {
    InspectionRewardTier tier = InspectionRewardTier::Bad;
    int scoreThreshold = 0;  // highest score of this tier
    int exp = 0;             // before the reward multiplier
    engine::Color resultTextColor{0, 0, 0, 0};
    std::string resultText;  // text key of the result line
    int rankingScore = 0;

    template <class V>
    void Visit(V& v) {
        v("tier", tier);
        v("scoreThreshold", scoreThreshold);
        v("exp", exp);
        v("resultTextColor", resultTextColor);
        v("resultText", resultText);
        v("rankingScore", rankingScore);
    }
};

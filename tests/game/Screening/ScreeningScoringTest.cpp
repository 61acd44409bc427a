// Score, reward tier and payout of a decided inspection, with the shipped tuning: 20 per right
// mark, 10 per wrong one, 100 per found piece, 50 per missed one, -200 for a wrong decision;
// tiers Bad up to 50 (5 exp), Good up to 90 (15 exp), Perfect up to 100 (30 exp).
#include "game/Screening/ScreeningScoring.h"

#include <gtest/gtest.h>

#include "game/Screening/ScreeningFixture.h"

namespace {

using Decision = InspectionDecision;
using RewardTier = InspectionRewardTier;

// One inspection in short form: the verdicts, the counts of document marks, and the pieces of
// contraband found out of all there were. The counts default to 0, so a case lists only as many as
// matter to it.
struct Decided {
    Decision player, correct;
    int rightMarks = 0, wrongMarks = 0;
    int found = 0, all = 0;
};

InspectionResult Record(const Decided& d) {
    InspectionResult result;
    result.isInit = true;
    result.playerDecision = d.player;
    result.correctDecision = d.correct;
    result.correctDocumentChecks = d.rightMarks;
    result.wrongDocumentChecks = d.wrongMarks;
    // The found pieces take the first names of the full list, so they are a subset of it as long
    // as found does not exceed all. With all = 3 and found = 2, p0 and p1 are found and p2 counts
    // as missed.
    for (int i = 0; i < d.all; ++i) result.allContraband.push_back("p" + std::to_string(i));
    for (int i = 0; i < d.found; ++i) result.foundContraband.push_back("p" + std::to_string(i));
    result.hasContraband = d.all > 0;
    return result;
}

class Scoring : public ScreeningFixture {
protected:
    // The record scored and paid as the decision does it.
    InspectionResult Paid(const Decided& d, float m) {
        InspectionResult result = Record(d);
        // The tier has to be stored before the payout runs, because the experience paid is the
        // tier's exp times m.
        result.rewardData = ScreeningScoring::CalculateReward(result).first;
        ScreeningScoring::CalculatePayout(result, m);
        return result;
    }
};

}  // namespace

// The score starts at 100 and a wrong decision sets it to 0. A right turn-back loses 10 per wrong
// mark: 3 wrong give 70. A right arrest loses 15 per missed piece and ignores the marks: 2 of 3
// found with 2 wrong marks is 100 - 15 = 85. There is no floor: 1 of 8 found is 100 - 7 * 15 = -5,
// which still lands in the lowest tier.
TEST_F(Scoring, ScoreAndTierByDecision) {
    struct Case {
        const char* name;
        Decided decided;
        int score;
        RewardTier tier;
    } cases[] = {
        {"right let-in ignores the marks", {Decision::LetIn, Decision::LetIn, 1, 4}, 100, RewardTier::Perfect},
        {"right turn-back, all marks right", {Decision::TurnBack, Decision::TurnBack, 5, 0}, 100, RewardTier::Perfect},
        {"right turn-back, 3 wrong marks", {Decision::TurnBack, Decision::TurnBack, 2, 3}, 70, RewardTier::Good},
        {"right arrest, all found", {Decision::Arrest, Decision::Arrest, 0, 0, 3, 3}, 100, RewardTier::Perfect},
        {"right arrest, 2 of 3 found", {Decision::Arrest, Decision::Arrest, 0, 2, 2, 3}, 85, RewardTier::Good},
        {"right arrest, 1 of 8 found", {Decision::Arrest, Decision::Arrest, 0, 0, 1, 8}, -5, RewardTier::Bad},
        {"let in a smuggler", {Decision::LetIn, Decision::Arrest, 5, 0, 0, 2}, 0, RewardTier::Bad},
        {"turned back a clean traveller", {Decision::TurnBack, Decision::LetIn, 5, 0}, 0, RewardTier::Bad},
        {"arrested a forger", {Decision::Arrest, Decision::TurnBack, 5, 0}, 0, RewardTier::Bad},
    };
    for (const Case& c : cases) {
        const auto [reward, score] = ScreeningScoring::CalculateReward(Record(c.decided));
        EXPECT_EQ(score, c.score) << c.name;
        EXPECT_EQ(reward.tier, c.tier) << c.name;
    }
}

TEST_F(Scoring, AScoreAboveEveryThresholdGetsTheAllZeroTier) {
    // Removes the last tier, the one that goes up to 100. Good then ends the list at 90, below the
    // score of a right let-in.
    config->inspectionRewards.pop_back();  // nothing reaches 100 any more
    const auto [reward, score] = ScreeningScoring::CalculateReward(Record({Decision::LetIn, Decision::LetIn}));
    EXPECT_EQ(score, 100);
    EXPECT_EQ(reward.exp, 0);
    EXPECT_EQ(reward.rankingScore, 0);
    EXPECT_EQ(reward.resultText, "");
}

// A multiplier raises the pay per right mark but not the deduction per wrong one: 5 right and 1
// wrong at 1.25 pay 5 * 25 - 10 = 115. For an arrest it scales the whole balance, missed pieces
// included: (2 * 100 - 50) * 1.25 = 187.5. The fine for a wrong decision stays at -200, while
// experience is scaled even then: 5 * 1.25 = 6.25 gives 6.
TEST_F(Scoring, PayoutByDecisionAndRewardMultiplier) {
    struct Case {
        const char* name;
        Decided decided;
        float m;
        int money, exp, rewardPerCheck;
    } cases[] = {
        {"right let-in", {Decision::LetIn, Decision::LetIn, 5, 1}, 1.0f, 90, 30, 20},
        {"right turn-back, 3 wrong", {Decision::TurnBack, Decision::TurnBack, 2, 3}, 1.0f, 10, 15, 20},
        {"right turn-back, more wrong than right", {Decision::TurnBack, Decision::TurnBack, 0, 6}, 1.0f, -60, 5, 20},
        {"right arrest, 2 of 3", {Decision::Arrest, Decision::Arrest, 4, 0, 2, 3}, 1.0f, 150, 15, 0},
        {"right arrest, none missed", {Decision::Arrest, Decision::Arrest, 0, 0, 3, 3}, 1.0f, 300, 30, 0},
        {"wrong decision", {Decision::LetIn, Decision::TurnBack, 5, 0}, 1.0f, -200, 5, 0},
        // With a quarter more: 20 -> 25 per mark; 187.5 -> 188 and 37.5 -> 38 (halves to even).
        {"right let-in, bonus", {Decision::LetIn, Decision::LetIn, 5, 1}, 1.25f, 115, 38, 25},
        {"right arrest 2 of 3, bonus", {Decision::Arrest, Decision::Arrest, 0, 0, 2, 3}, 1.25f, 188, 19, 0},
        {"wrong decision, bonus not applied to money", {Decision::Arrest, Decision::LetIn, 0, 0}, 1.25f, -200, 6, 0},
    };
    for (const Case& c : cases) {
        const InspectionResult result = Paid(c.decided, c.m);
        EXPECT_EQ(result.moneyReward, c.money) << c.name;
        EXPECT_EQ(result.expReward, c.exp) << c.name;
        EXPECT_EQ(result.rewardPerCheck, c.rewardPerCheck) << c.name;
    }
}

// Both values are needed to pin the rule down: rounding halves up would turn 12.5 into 13, and
// cutting off the fraction would turn 13.5 into 13.
TEST_F(Scoring, ExperienceHalvesGoToTheEvenInteger) {
    config->inspectionRewards = {Tier(InspectionRewardTier::Perfect, 100, 10, 0)};
    EXPECT_EQ(Paid({Decision::LetIn, Decision::LetIn}, 1.25f).expReward, 12);  // 12.5
    EXPECT_EQ(Paid({Decision::LetIn, Decision::LetIn}, 1.35f).expReward, 14);  // 13.5
}

TEST_F(Scoring, RewardPerCheckKeepsItsValueOutsideLetInAndTurnBack) {
    InspectionResult result = Record({Decision::Arrest, Decision::Arrest, 0, 0, 1, 1});
    // An arbitrary value set beforehand, so the check can tell a field left alone from one reset
    // to 0.
    result.rewardPerCheck = 17;
    ScreeningScoring::CalculatePayout(result, 1.0f);
    EXPECT_EQ(result.rewardPerCheck, 17);
}

TEST_F(Scoring, MultiplierAddsTheRewardBuildingsBonus) {
    EXPECT_FLOAT_EQ(ScreeningScoring::RewardMultiplier(), 1.0f);
    auto definition = std::make_shared<BuildingDefinition>();
    definition->bonusType = BuildingBonusType::Reward;
    definition->levels = {BuildingLevel{}, BuildingLevel{}};
    definition->levels[0].bonusValue = 0.1f;
    definition->levels[1].bonusValue = 0.15f;
    auto building = std::make_shared<Building>();
    building->definition = definition;
    // The level is a zero-based index, and the bonuses of the levels up to and including it add
    // up: 1 + 0.1 + 0.15 = 1.25.
    building->currentLevel = 1;
    GameState::saveData().buildings.push_back(building);
    EXPECT_FLOAT_EQ(ScreeningScoring::RewardMultiplier(), 1.25f);
}

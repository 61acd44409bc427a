// The energy bar's and refill screen's texts, the refill prices and the two refills.
#include "game/Energy/EnergyRefill.h"

#include <gtest/gtest.h>

#include "game/Energy/EnergyMeter.h"
#include "game/Screening/ScreeningFixture.h"

namespace {

// Uses a maximum of 20 and a price of 3 per missing unit of energy, figures on which the expected
// values in the tests rest unless a case overrides them.
class Energy : public ScreeningFixture {
protected:
    void SetUp() override {
        ScreeningFixture::SetUp();
        config->maxEnergy = 20;
        config->energyReplenishCost = 3;
        config->adReplenishEnergyAmount = 6;
        config->energyRestorePerMinute = 6.0f;  // 0.1 per second
    }
};

}  // namespace

TEST_F(Energy, TextsTruncateTheEnergy) {
    // The texts cut 7.9 down to 7 instead of rounding up, while the bar uses the exact value: 7.9
    // / 20 = 0.395. The two texts differ just in the spaces around the slash.
    struct Case {
        float energy;
        const char* bar;
        const char* refill;
        float fill;
    } cases[] = {{7.9f, "7/20", "7 / 20", 0.395f}, {0.0f, "0/20", "0 / 20", 0.0f}, {20.0f, "20/20", "20 / 20", 1.0f}};
    for (const Case& c : cases) {
        GameState::saveData().energy = c.energy;
        EXPECT_EQ(EnergyMeter::BarText(), c.bar);
        EXPECT_EQ(EnergyMeter::RefillScreenText(), c.refill);
        EXPECT_FLOAT_EQ(EnergyMeter::FillAmount(), c.fill);
    }
}

TEST_F(Energy, NoMaximumFillsNothing) {
    // With a maximum of 0 the fraction would be 3 / 0, so the result must be a plain 0 instead.
    config->maxEnergy = 0;
    GameState::saveData().energy = 3.0f;
    EXPECT_FLOAT_EQ(EnergyMeter::FillAmount(), 0.0f);
}

TEST_F(Energy, MissingEnergyAndPremiumPriceRoundHalvesToEven) {
    // The price comes from the exact missing energy, not from the rounded number on display: 12.5
    // missing shows 12 but costs 12.5 * 3 = 37.5, rounded to 38, where 12 * 3 would be 36. A price
    // setting of -2 with 10 missing would give -20 and is held at 0.
    struct Case {
        float energy;
        int replenishCost;
        int shownMissing, price;
    } cases[] = {
        {7.5f, 3, 12, 38},   // 12.5 -> 12, 37.5 -> 38
        {6.5f, 3, 14, 40},   // 13.5 -> 14, 40.5 -> 40
        {20.0f, 3, 0, 0},    // full
        {25.0f, 3, 0, 0},    // above a lowered maximum: full, never a negative refill
        {10.0f, -2, 10, 0},  // a negative price setting never pays the player
    };
    for (const Case& c : cases) {
        GameState::saveData().energy = c.energy;
        config->energyReplenishCost = c.replenishCost;
        EXPECT_EQ(EnergyRefill::MissingEnergyShown(), c.shownMissing) << c.energy;
        EXPECT_EQ(EnergyRefill::PremiumCost(), c.price) << c.energy;
    }
}

TEST_F(Energy, PremiumRefillAddsTheWholeMissingAmount) {
    GameState::saveData().energy = 7.5f;
    // The refill costs 38, so 2 are left. The energy reaches exactly 20 because the unrounded 12.5
    // is added, not the 12 on display.
    GameState::saveData().premiumMoney = 40;
    EXPECT_TRUE(EnergyRefill::ReplenishWithPremium());
    EXPECT_EQ(GameState::saveData().premiumMoney, 2);
    EXPECT_FLOAT_EQ(GameState::saveData().energy, 20.0f);
    EXPECT_EQ(analytics->events, (std::vector<std::string>{"Energy_Replenished:Premium"}));
}

TEST_F(Energy, PremiumRefillWithTheEnergyMultiplierStaysCapped) {
    // Doubling the missing 12.5 would lead to 7.5 + 25 = 32.5, so the cap is what keeps the result
    // at 20.
    GameState::bonusMultipliers().energyMultiplier = 2.0f;
    GameState::saveData().energy = 7.5f;
    GameState::saveData().premiumMoney = 100;
    EXPECT_TRUE(EnergyRefill::ReplenishWithPremium());
    EXPECT_FLOAT_EQ(GameState::saveData().energy, 20.0f);
}

TEST_F(Energy, PremiumRefillWithoutEnoughCurrencyChangesNothing) {
    GameState::saveData().energy = 7.5f;
    // One short of the price of 38. The refusal leaves money and energy alone and sends no event.
    GameState::saveData().premiumMoney = 37;
    EXPECT_FALSE(EnergyRefill::ReplenishWithPremium());
    EXPECT_EQ(GameState::saveData().premiumMoney, 37);
    EXPECT_FLOAT_EQ(GameState::saveData().energy, 7.5f);
    EXPECT_TRUE(analytics->events.empty());
}

TEST_F(Energy, PremiumRefillAtMaximumCostsNothingAndStillSucceeds) {
    GameState::saveData().energy = 20.0f;
    // A price of 0 is affordable with nothing in the purse, so the refill counts as done and its
    // event is still sent.
    GameState::saveData().premiumMoney = 0;
    EXPECT_TRUE(EnergyRefill::ReplenishWithPremium());
    EXPECT_FLOAT_EQ(GameState::saveData().energy, 20.0f);
    EXPECT_EQ(analytics->events, (std::vector<std::string>{"Energy_Replenished:Premium"}));
}

TEST_F(Energy, PremiumRefillAboveMaximumNeitherPaysNorTakesEnergy) {
    GameState::saveData().energy = 25.0f;
    // Missing energy is held at 0 above the maximum, so the price is 0 and no money is added or
    // taken.
    GameState::saveData().premiumMoney = 10;
    EXPECT_TRUE(EnergyRefill::ReplenishWithPremium());
    EXPECT_EQ(GameState::saveData().premiumMoney, 10);
    EXPECT_FLOAT_EQ(GameState::saveData().energy, 20.0f);  // AddEnergy caps at the maximum
}

TEST_F(Energy, FreeRefillGrantsTheFixedAmountAtOnce) {
    // The grant of 6 would give 23, and the cap makes it 20. The second call finds the bar full
    // and still sends its event.
    GameState::saveData().energy = 17.0f;
    EnergyRefill::ReplenishWithAd();
    EXPECT_FLOAT_EQ(GameState::saveData().energy, 20.0f);
    EnergyRefill::ReplenishWithAd();  // no cooldown
    EXPECT_EQ(analytics->events, (std::vector<std::string>{"Energy_Replenished:Ad", "Energy_Replenished:Ad"}));
    EXPECT_EQ(EnergyRefill::AdEnergyAmount(), 6);
}

TEST_F(Energy, TimeUntilFull) {
    // Being full is decided before the rate is looked at: with a rate of 0, energy 20 gives "00s"
    // while 14 gives "-". The rate is set per minute, so 6.0 restores 0.1 a second and the missing
    // 6 take 60 seconds.
    struct Case {
        float energy, restorePerMinute;
        const char* text;
    } cases[] = {
        {14.0f, 6.0f, "01m 00s"},   // 6 missing at 0.1 per second
        {20.0f, 6.0f, "00s"},       // full
        {14.0f, 0.0f, "-"},         // never fills by itself: no division by zero
        {20.0f, 0.0f, "00s"},       // full even without regeneration
        {25.0f, 6.0f, "00s"},       // above the maximum
    };
    for (const Case& c : cases) {
        GameState::saveData().energy = c.energy;
        config->energyRestorePerMinute = c.restorePerMinute;
        // The message carries both inputs, because the same energy appears with different rates.
        EXPECT_EQ(EnergyRefill::TimeUntilFullText(), c.text) << c.energy << " " << c.restorePerMinute;
    }
}

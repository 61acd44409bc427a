#pragma once
// EnergyRefill: the refill screen's offers. Premium currency buys the energy missing to the
// maximum; the free button grants a fixed amount at once. Amounts and prices round to the
// nearest integer with halves to the even one.
#include <string>

class EnergyRefill {
public:
    static float MissingEnergy();       // maxEnergy - energy, never below 0
    static int MissingEnergyShown();    // MissingEnergy rounded
    static int PremiumCost();           // MissingEnergy x energyReplenishCost rounded, never below 0
    static int AdEnergyAmount();        // adReplenishEnergyAmount
    static std::string TimeUntilFullText();  // lettered countdown; "-" when energy never regenerates

    static bool ReplenishWithPremium();  // false and no change when premium currency is short
    static void ReplenishWithAd();       // grants AdEnergyAmount, no advert shown
};

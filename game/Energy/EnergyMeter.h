#pragma once
// EnergyMeter: how the energy bar and the refill screen show the player's energy: the amount
// truncated to a whole number over the maximum.
#include <string>

class EnergyMeter {
public:
    static std::string BarText();           // "7/20"
    static std::string RefillScreenText();  // "7 / 20"
    static float FillAmount();              // energy / maxEnergy; 0 without a maximum
    static int ShownEnergy();               // energy truncated toward zero
};

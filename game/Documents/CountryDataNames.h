#pragma once
// CountryDataNames: traveller names drawn from a country's name pools.
#include <string>

#include "game/Documents/CountryData.h"

class CountryDataNames {
public:
    static std::string GetRandomNameAndSurname(const CountryData& country);  // "First Surname"
};

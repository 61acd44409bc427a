#pragma once
// CountryDataNames: traveller names drawn from a country's name pools.
#include <string>

#include "StandIns/StandInRecords.h"

class CountryDataNames {
public:
    static std::string GetRandomNameAndSurname(const CountryData& country);  // "First Surname"
};

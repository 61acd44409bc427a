#include "Documents/CountryDataNames.h"

#include "Utility/ListExtensions.h"

std::string CountryDataNames::GetRandomNameAndSurname(const CountryData& country) {
    std::string first = ListExtensions::GetRandom(country.firstNames);
    return first + " " + ListExtensions::GetRandom(country.surnames);
}

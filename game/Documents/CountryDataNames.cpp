/*
 * Draws a first name and a surname independently from the country's two pools and joins them with
 * a space.
 */
#include "game/Documents/CountryDataNames.h"

#include "game/Utility/ListExtensions.h"

std::string CountryDataNames::GetRandomNameAndSurname(const CountryData& country) {
    std::string first = ListExtensions::GetRandom(country.firstNames);
    return first + " " + ListExtensions::GetRandom(country.surnames);
}

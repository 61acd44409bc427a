#pragma once
// DocumentBackground: the genuine and the wrong backgrounds of a document kind, optionally per country.
#include <string>
#include <vector>

#include "game/Documents/DocumentBackgroundPair.h"

struct DocumentBackground {
    bool backgroundDependsOnCountry = false;
    std::string realBackground;  // sprite names
    std::vector<std::string> fakeBackgrounds;
    std::vector<DocumentBackgroundPair> countryBackgrounds;

    template <class V>
    void Visit(V& v) {
        v("backgroundDependsOnCountry", backgroundDependsOnCountry);
        v("realBackground", realBackground);
        v("fakeBackgrounds", fakeBackgrounds);
        v("countryBackgrounds", countryBackgrounds);
    }
};

#pragma once
// DocumentBackground: the genuine and the wrong backgrounds of a document kind, optionally per country.
#include <string>
#include <vector>

#include "Documents/CountryData.h"
#include "engine/Resources/AssetRef.h"

struct DocumentBackgroundPair {
    engine::AssetRef<CountryData> country;
    std::string real;  // sprite names
    std::string fake;

    template <class V>
    void Visit(V& v) {
        v("country", country);
        v("real", real);
        v("fake", fake);
    }
};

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

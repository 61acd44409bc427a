#pragma once
// DocumentBackgroundPair: the genuine and the wrong background of a document kind for one country.
#include <string>

#include "game/Documents/CountryData.h"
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

#pragma once
// DocumentBackgroundPicker: which background sprite a document shows, genuine or fake.
#include <string>

#include "game/Documents/DocumentBackground.h"

class DocumentBackgroundPicker {
public:
    using Sprite = std::string;

    // Per country when the background depends on it (none without a pair for the country);
    // otherwise fakeBackgrounds[index] when fake. An index outside fakeBackgrounds shows the
    // genuine background rather than reading past the list.
    static Sprite GetBackgroundWithIndex(const DocumentBackground& background, const CountryData* country, bool fake,
                                         int index);
    // The same with a random fake background.
    static Sprite GetBackground(const DocumentBackground& background, const CountryData* country, bool fake);
};

/*
 * Chooses a background sprite name in two steps: GetBackground draws an index where the shared
 * fake list is used, then GetBackgroundWithIndex turns country, fake flag and index into the name.
 * Passing the same index to the second step again gives the same result.
 */
#include "game/Documents/DocumentBackgroundPicker.h"

#include "game/Utility/ListExtensions.h"

DocumentBackgroundPicker::Sprite DocumentBackgroundPicker::GetBackgroundWithIndex(const DocumentBackground& background,
                                                                                  const CountryData* country,
                                                                                  bool fake, int index) {
    if (background.backgroundDependsOnCountry) {
        // The first pair for the country wins, and index plays no part because a pair holds a
        // single fake.
        for (const DocumentBackgroundPair& pair : background.countryBackgrounds)
            if (pair.country == country) return fake ? pair.fake : pair.real;
        return {};
    }
    // With 3 fakes, index 2 gives the last one, while 3 or -1 falls through to realBackground.
    if (fake && index >= 0 && index < static_cast<int>(background.fakeBackgrounds.size()))
        return background.fakeBackgrounds[static_cast<size_t>(index)];
    return background.realBackground;
}

DocumentBackgroundPicker::Sprite DocumentBackgroundPicker::GetBackground(const DocumentBackground& background,
                                                                         const CountryData* country, bool fake) {
    const bool drawFake = fake && !background.backgroundDependsOnCountry;
    const int index = drawFake ? ListExtensions::GetRandomIndex(background.fakeBackgrounds) : 0;
    return GetBackgroundWithIndex(background, country, fake, index);
}

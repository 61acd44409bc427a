// Which background a document shows.
#include <gtest/gtest.h>

#include <memory>

#include "game/Documents/DocumentBackgroundPicker.h"
#include "engine/Core/Random.h"

// Each call passes nullptr as the country, so this covers the path that ignores countries. The
// flag decides first: with false, index 1 is ignored although it would be a valid fake.
TEST(DocumentBackgroundPicker, FixedBackgroundsByFlagAndIndex) {
    DocumentBackground background;
    background.realBackground = "real";
    background.fakeBackgrounds = {"fake0", "fake1"};
    EXPECT_EQ(DocumentBackgroundPicker::GetBackgroundWithIndex(background, nullptr, false, 1), "real");
    EXPECT_EQ(DocumentBackgroundPicker::GetBackgroundWithIndex(background, nullptr, true, 1), "fake1");
    // Outside the list: the genuine background, never a read past the end.
    EXPECT_EQ(DocumentBackgroundPicker::GetBackgroundWithIndex(background, nullptr, true, 2), "real");
    EXPECT_EQ(DocumentBackgroundPicker::GetBackgroundWithIndex(background, nullptr, true, -1), "real");
}

TEST(DocumentBackgroundPicker, AFakeWithoutFakeBackgroundsShowsTheRealOne) {
    DocumentBackground background;
    background.realBackground = "real";
    // The seed keeps a random draw inside GetBackground repeatable. With no fakes to pick from,
    // both the indexed and the index-free call must fall back to the real background.
    engine::Random::InitState(5);
    EXPECT_EQ(DocumentBackgroundPicker::GetBackgroundWithIndex(background, nullptr, true, 0), "real");
    EXPECT_EQ(DocumentBackgroundPicker::GetBackground(background, nullptr, true), "real");
}

TEST(DocumentBackgroundPicker, CountryBackgroundsUseTheCountrysPair) {
    auto home = std::make_shared<CountryData>();
    auto other = std::make_shared<CountryData>();
    DocumentBackground background;
    background.backgroundDependsOnCountry = true;
    // This value must not surface: once backgroundDependsOnCountry is set, the country entries
    // replace both realBackground and the fake list.
    background.realBackground = "unused";
    background.countryBackgrounds.push_back({engine::AssetRef<CountryData>(home), "homeReal", "homeFake"});
    EXPECT_EQ(DocumentBackgroundPicker::GetBackgroundWithIndex(background, home.get(), false, 0), "homeReal");
    // A country has a single fake, so index 5 is ignored rather than treated as out of range.
    EXPECT_EQ(DocumentBackgroundPicker::GetBackgroundWithIndex(background, home.get(), true, 5), "homeFake");
    EXPECT_EQ(DocumentBackgroundPicker::GetBackgroundWithIndex(background, other.get(), true, 0), "");
}

// The engine's quality level: a clamped index into the named levels, fresh in each context.
#include <gtest/gtest.h>

#include "engine/Core/QualitySettings.h"

using engine::QualitySettings;

TEST(QualitySettings, StartsHighClampsToTheListAndNamesEachLevel) {
    EXPECT_EQ(QualitySettings::GetQualityLevel(), QualitySettings::DefaultLevel);
    struct Case {
        int set, expected;
    };
    for (const Case& c : {Case{0, 0}, Case{1, 1}, Case{-4, 0}, Case{9, 2}}) {
        QualitySettings::SetQualityLevel(c.set);
        EXPECT_EQ(QualitySettings::GetQualityLevel(), c.expected) << "set " << c.set;
    }
    EXPECT_EQ(QualitySettings::LevelName(0), "Low");
    EXPECT_EQ(QualitySettings::LevelName(2), "High");
    EXPECT_EQ(QualitySettings::LevelName(3), "");
}

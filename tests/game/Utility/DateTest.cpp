/*
 * Checks a calendar date whose year is moved into a game era, along with its text, equality, hash
 * and JSON form. A date is built either from explicit ticks and a game year, or from the clock and
 * a replaceable year source. The tests pin the clock, so the expected dates do not depend on the
 * day they run.
 */
#include "game/Utility/Date.h"

#include <gtest/gtest.h>

#include "engine/Core/Clock.h"
#include "engine/Json/Json.h"

TEST(Date, GameDateShiftsTheUtcYear) {
    const int64_t ticks = engine::Clock::FromCivil({2026, 12, 18}, 23, 30, 0);
    // The year comes out two above the game year for 2026 (1981 + 2 = 1983), while month and day
    // pass through unchanged.
    const Date date = Date::FromTicks(ticks, 1981);
    EXPECT_EQ(date.years, 1983);
    EXPECT_EQ(date.months, 12);
    EXPECT_EQ(date.days, 18);
    EXPECT_EQ(date.ToString(), "18-12-1983");
}

TEST(Date, NowUsesTheClockAndTheGameYearSource) {
    engine::Clock::SetFixed(engine::Clock::FromCivil({2026, 12, 18}));
    EXPECT_EQ(Date::Now(), Date(1983, 12, 18));  // default game year 1981
    Date::SetGameYearSource([] { return 2000; });
    EXPECT_EQ(Date::Now(), Date(2002, 12, 18));
    // The source is static state that outlives the test, so passing null here also restores the
    // default for later ones.
    Date::SetGameYearSource(nullptr);
    EXPECT_EQ(Date::Now(), Date(1983, 12, 18));
}

TEST(Date, TextHasNoLeadingZeros) {
    struct Case {
        Date date;
        const char* text;
    } cases[] = {
        {Date(1981, 3, 3), "3-3-1981"},
        {Date(1999, 11, 30), "30-11-1999"},
        {Date(), "0-0-0"},
    };
    for (const auto& c : cases) EXPECT_EQ(c.date.ToString(), c.text);
}

TEST(Date, EqualityComparesAllThreeFields) {
    const Date a(1983, 12, 18);
    const Date b(1983, 12, 18);
    EXPECT_TRUE(a == b);
    EXPECT_TRUE(a.Equals(b));
    EXPECT_EQ(a.GetHashCode(), b.GetHashCode());
    EXPECT_TRUE(a != Date(1984, 12, 18));
    EXPECT_TRUE(a != Date(1983, 11, 18));
    EXPECT_TRUE(a != Date(1983, 12, 17));
    EXPECT_NE(a.GetHashCode(), Date(1983, 12, 17).GetHashCode());
}

TEST(Date, FreshDateIsZeroAndRoundTripsThroughJson) {
    const Date fresh;
    EXPECT_EQ(fresh, Date(0, 0, 0));
    Date read;
    ASSERT_TRUE(engine::Deserialize(engine::Serialize(Date(1983, 12, 18)), read));
    EXPECT_EQ(read, Date(1983, 12, 18));
    EXPECT_EQ(engine::Serialize(Date(1, 2, 3), -1), R"({"years":1,"months":2,"days":3})");
}

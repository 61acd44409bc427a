/*
 * Checks the conversions between seconds and ticks of 100 nanoseconds, progress over a time span,
 * and the countdown texts. Ticks are 64-bit integers while seconds are floats, so much of this is
 * about where precision is lost and which way values round. The clock is fixed where the current
 * time matters.
 */
#include "game/Utility/TimeUtility.h"

#include <gtest/gtest.h>

#include <cmath>

#include "engine/Core/Clock.h"

// AddSeconds multiplies in float, adds 0.5 and truncates, while ToTimestamp multiplies in double
// and truncates. For an hour, floats near 3.6e10 are 4096 apart and 36'000'000'000 lies midway
// between two of them; the tie goes to the even one, 2048 lower.
TEST(TimeUtility, SecondsToTicksRoundDifferently) {
    struct Case {
        float seconds;
        int64_t added, timestamp;
    } cases[] = {
        {1.5f, 15'000'000, 15'000'000},
        {0.0000025f, 25, 24},  // the float product rounds up, the double one truncates
        {0.0f, 0, 0},
        {-1.5f, -14'999'999, -15'000'000},  // +0.5 then truncation toward zero
        // An hour: the float product lands on the nearest float, 2048 ticks short.
        {3600.0f, 35'999'997'952, 36'000'000'000},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(TimeUtility::AddSeconds(1000, c.seconds) - 1000, c.added) << c.seconds;
        EXPECT_EQ(TimeUtility::ToTimestamp(c.seconds), c.timestamp) << c.seconds;
    }
}

TEST(TimeUtility, TicksToSeconds) {
    EXPECT_EQ(TimeUtility::ToSeconds(15'000'000), 1.5f);
    EXPECT_EQ(TimeUtility::ToSecondsInt(15'000'000), 1);
    // The cast drops the fraction toward zero, so -1.5 seconds gives -1 and not -2.
    EXPECT_EQ(TimeUtility::ToSecondsInt(-15'000'000), -1);
}

TEST(TimeUtility, NowAndAddSecondsToNowReadTheClock) {
    engine::Clock::SetFixed(5'000'000'000);
    EXPECT_EQ(TimeUtility::Now(), 5'000'000'000);
    // Two seconds are 20'000'000 ticks, added to the fixed 5'000'000'000.
    EXPECT_EQ(TimeUtility::AddSecondsToNow(2.0f), 5'020'000'000);
}

TEST(TimeUtility, InverseLerpIsUnclampedAndSafeForAnEmptySpan) {
    EXPECT_EQ(TimeUtility::InverseLerp(100, 200, 150), 0.5f);
    // Progress is (now - start) / (end - start), here 200 / 100 = 2. Callers that need a value
    // within 0..1 have to clamp it themselves.
    EXPECT_EQ(TimeUtility::InverseLerp(100, 200, 300), 2.0f);
    EXPECT_EQ(TimeUtility::InverseLerp(100, 200, 50), -0.5f);
    // Start equal to end would divide by zero; it counts as finished.
    EXPECT_EQ(TimeUtility::InverseLerp(100, 100, 100), 1.0f);
    EXPECT_EQ(TimeUtility::InverseLerp(100, 100, 0), 1.0f);
}

// The fraction is dropped before splitting, so 59.999 stays at 59, and the sign is written once in
// front. 3725 splits into 1 * 3600 + 2 * 60 + 5. Hours do not wrap into days. The lettered form
// leaves out hours and minutes that are zero but always ends with seconds, so 360000 gives 100h
// 00s.
TEST(TimeUtility, CountdownTexts) {
    struct Case {
        float seconds;
        const char* clock;
        const char* letters;
    } cases[] = {
        {3725.0f, "01:02:05", "01h 02m 05s"},
        {-59.5f, "-00:00:59", "-59s"},
        {-3.0f, "-00:00:03", "-03s"},
        {360000.0f, "100:00:00", "100h 00s"},
        {3605.0f, "01:00:05", "01h 05s"},
        {65.0f, "00:01:05", "01m 05s"},
        {5.0f, "00:00:05", "05s"},
        {0.0f, "00:00:00", "00s"},
        {59.999f, "00:00:59", "59s"},
        {-3725.0f, "-01:02:05", "-01h 02m 05s"},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(TimeUtility::FormatTime(c.seconds), c.clock) << c.seconds;
        EXPECT_EQ(TimeUtility::FormatTimeWithLetters(c.seconds), c.letters) << c.seconds;
    }
}

TEST(TimeUtility, TickOverloadsFormatTheSameAsSeconds) {
    EXPECT_EQ(TimeUtility::FormatTime(int64_t{37'250'000'000}), "01:02:05");
    EXPECT_EQ(TimeUtility::FormatTimeWithLetters(int64_t{-30'000'000}), "-03s");
    // Whole spans stay whole, however many ticks they hold.
    for (int64_t seconds : {1800, 1830, 3599, 50'399, 86'399})
        EXPECT_EQ(TimeUtility::ToSeconds(seconds * TimeUtility::TicksPerSecond), static_cast<float>(seconds)) << seconds;
    // This is 1800 seconds exactly. A conversion that came out slightly low would be truncated to
    // 1799 and show 29m 59s.
    EXPECT_EQ(TimeUtility::FormatTimeWithLetters(int64_t{18'000'000'000}), "30m 00s");
}

TEST(TimeUtility, LetteredTextIsAFreshCopyOfTheReusedBuilder) {
    // The longer text comes first, so anything left in the builder would show up in the shorter
    // one.
    const std::string first = TimeUtility::FormatTimeWithLetters(65.0f);
    const std::string second = TimeUtility::FormatTimeWithLetters(5.0f);
    EXPECT_EQ(first, "01m 05s");
    EXPECT_EQ(second, "05s");
}

TEST(TimeUtility, NonFiniteDurationsDoNotCrash) {
    EXPECT_EQ(TimeUtility::FormatTime(std::nanf("")), "00:00:00");
    // For infinity the test asks just for some text, not for a particular one.
    EXPECT_FALSE(TimeUtility::FormatTimeWithLetters(INFINITY).empty());
}

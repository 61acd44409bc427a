/*
 * Checks the engine's randomness and time, both of which a test can pin down. Random runs from a
 * seed or a scripted queue, Clock can be fixed at a tick count, and Time takes its frame lengths
 * from BeginFrame. They are reached through static calls, so a test sets the state it relies on
 * before reading it.
 */
#include <gtest/gtest.h>

#include "engine/Core/Clock.h"
#include "engine/Core/Random.h"
#include "engine/Core/Time.h"

using namespace engine;

TEST(Random, IntegerRangeExcludesMaxAndAnswersMinForEmptyRange) {
    Random::InitState(7);
    for (int i = 0; i < 1000; ++i) {
        int v = Random::Range(0, 3);
        ASSERT_GE(v, 0);
        ASSERT_LT(v, 3);
    }
    EXPECT_EQ(Random::Range(5, 5), 5);
    // A reversed range counts as empty and also answers min.
    EXPECT_EQ(Random::Range(5, 2), 5);
}

TEST(Random, SameSeedGivesSameSequence) {
    Random::InitState(42);
    std::vector<int> first;
    for (int i = 0; i < 5; ++i) first.push_back(Random::Range(0, 1000));
    Random::InitState(42);
    for (int i = 0; i < 5; ++i) EXPECT_EQ(Random::Range(0, 1000), first[static_cast<size_t>(i)]);
}

TEST(Random, ScriptedSourceHandsOutQueuedValuesAndRejectsOutOfRange) {
    auto& script = Random::UseScripted();
    script.Ints({2, 0}).Floats({1.0f});
    EXPECT_EQ(Random::Range(0, 3), 2);
    EXPECT_EQ(Random::Range(0, 3), 0);
    EXPECT_FLOAT_EQ(Random::Value(), 1.0f);
    EXPECT_EQ(Random::Range(4, 9), 4);  // empty queue answers min
    script.Ints({9});
    // 9 lies outside 0 to 2, so the script throws and a wrong test setup shows up instead of being
    // clamped.
    EXPECT_THROW(Random::Range(0, 3), std::logic_error);
}

TEST(Clock, CivilDatesAndTicksAgree) {
    EXPECT_EQ(Clock::FromCivil({1970, 1, 1}), Clock::UnixEpochTicks);
    // Ticks count from the first day of year 1.
    EXPECT_EQ(Clock::FromCivil({1, 1, 1}), 0);
    // The last second of a day must still convert back to that day.
    const int64_t t = Clock::FromCivil({2026, 12, 18}, 23, 59, 59);
    auto d = Clock::ToCivilDate(t);
    EXPECT_EQ(d.year, 2026);
    EXPECT_EQ(d.month, 12);
    EXPECT_EQ(d.day, 18);
}

TEST(Clock, ParsesIso8601AndRejectsGarbage) {
    EXPECT_EQ(Clock::ParseIso8601("2026-12-26T10:00:00Z"), Clock::FromCivil({2026, 12, 26}, 10));
    EXPECT_EQ(Clock::ParseIso8601("2026-12-26"), Clock::FromCivil({2026, 12, 26}));
    // 30 February has a month and day that look valid alone, so the parser must check the day
    // against its month.
    for (const char* bad : {"", "2026-13-01", "2026-02-30", "yesterday", "2026-12-26T25:00:00", "2026-12-26Tx"})
        EXPECT_FALSE(Clock::ParseIso8601(bad).has_value()) << bad;
}

TEST(Clock, FixedClockStandsStillUntilAdvanced) {
    Clock::SetFixed(1000);
    EXPECT_EQ(Clock::UtcNow(), 1000);
    Clock::Advance(5);
    EXPECT_EQ(Clock::UtcNow(), 1005);
    // A fixed clock has no time zone offset.
    EXPECT_EQ(Clock::LocalNow(), 1005);
}

TEST(Time, FramesScaleDeltaAndCount) {
    Time::SetTimeScale(0.5f);
    Time::BeginFrame(0.1f);
    EXPECT_FLOAT_EQ(Time::deltaTime(), 0.05f);
    EXPECT_FLOAT_EQ(Time::unscaledDeltaTime(), 0.1f);
    EXPECT_EQ(Time::frameCount(), 1);
}

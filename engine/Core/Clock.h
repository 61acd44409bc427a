#pragma once
// Clock: the wall clock in ticks of 100 ns since 0001-01-01 00:00 UTC.
//
// By default it reads the system clock. A fixed clock (tests, --time) stands still until it is
// advanced; the headless frame loop advances it with game time.
#include <cstdint>
#include <optional>
#include <string_view>

namespace engine {

struct CivilDate {
    int year = 1;
    int month = 1;  // 1..12
    int day = 1;    // 1..31
};

class Clock {
public:
    static constexpr int64_t TicksPerSecond = 10'000'000;
    static constexpr int64_t UnixEpochTicks = 621'355'968'000'000'000;  // 1970-01-01 in ticks

    static int64_t UtcNow();
    static int64_t LocalNow();  // UtcNow shifted by the system's time zone (none when fixed)

    static void SetFixed(int64_t utcTicks);  // stop the clock at this moment
    static void Advance(int64_t ticks);      // moves a fixed clock; no effect on the system clock
    static void UseSystemClock();
    static bool IsFixed();

    static CivilDate ToCivilDate(int64_t ticks);                 // the calendar date of a tick count
    static int64_t FromCivil(CivilDate date, int hour = 0, int minute = 0, int second = 0);
    static std::optional<int64_t> ParseIso8601(std::string_view text);  // "2026-12-26T10:00:00Z", date alone too
};

}  // namespace engine

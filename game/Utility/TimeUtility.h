#pragma once
// TimeUtility: tick timestamps (100 ns since 0001-01-01 UTC), conversions and countdown texts.
#include <cstdint>
#include <string>

class TimeUtility {
public:
    static constexpr int64_t TicksPerSecond = 10'000'000;

    static int64_t Now();                                   // current UTC ticks
    static int64_t AddSeconds(int64_t time, float seconds); // rounds the float product half up
    static int64_t AddSecondsToNow(float seconds);
    static int64_t ToTimestamp(float seconds);              // truncates the double product
    static float ToSeconds(int64_t timestamp);
    static int64_t ToSecondsInt(int64_t timestamp);
    static float InverseLerp(int64_t a, int64_t b, int64_t t);  // unclamped; 1 when a == b (no division by zero)
    static std::string FormatTime(float seconds);           // "hh:mm:ss", "-" when negative
    static std::string FormatTime(int64_t time);
    static std::string FormatTimeWithLetters(float seconds);  // "01h 02m 05s"
    static std::string FormatTimeWithLetters(int64_t time);
};

#include "game/Utility/TimeUtility.h"

#include <cmath>
#include <cstdio>

#include "game/Utility/MathUtility.h"
#include "engine/Core/Clock.h"
#include "engine/Core/Context.h"

namespace {

// The lettered countdown runs every frame per visible timer, so one builder is reused.
struct TimeUtilityState {
    std::string builder;
};

struct Split {
    bool negative = false;
    int hours = 0;
    int minutes = 0;
    int seconds = 0;
};

Split SplitDuration(float seconds) {
    Split split;
    split.negative = seconds < 0.0f;
    const float a = std::fabs(seconds);
    split.hours = MathUtility::TruncateToInt(a / 3600.0f);
    const float rest = a - static_cast<float>(split.hours) * 3600.0f;
    split.minutes = MathUtility::TruncateToInt(rest / 60.0f);
    split.seconds = MathUtility::FloorToInt(rest - static_cast<float>(split.minutes) * 60.0f);
    return split;
}

// "{0:D2}": at least two digits with leading zeros.
void AppendTwoDigits(std::string& out, int value) {
    char buffer[16];
    std::snprintf(buffer, sizeof buffer, "%02d", value);
    out += buffer;
}

}  // namespace

int64_t TimeUtility::Now() { return engine::Clock::UtcNow(); }

int64_t TimeUtility::AddSeconds(int64_t time, float seconds) {
    const float product = seconds * static_cast<float>(TicksPerSecond);  // formed in float on purpose
    return time + MathUtility::TruncateToInt64(static_cast<double>(product) + 0.5);
}

int64_t TimeUtility::AddSecondsToNow(float seconds) { return AddSeconds(Now(), seconds); }

int64_t TimeUtility::ToTimestamp(float seconds) {
    return MathUtility::TruncateToInt64(static_cast<double>(seconds) * static_cast<double>(TicksPerSecond));
}

float TimeUtility::ToSeconds(int64_t timestamp) {
    // Divided in double: a float holds tick counts of whole minutes only roughly, and a span of
    // exactly 30 minutes would read 29m 59s.
    return static_cast<float>(static_cast<double>(timestamp) / static_cast<double>(TicksPerSecond));
}

int64_t TimeUtility::ToSecondsInt(int64_t timestamp) { return timestamp / TicksPerSecond; }

float TimeUtility::InverseLerp(int64_t a, int64_t b, int64_t t) {
    // An empty span counts as done rather than dividing by zero.
    if (a == b) return 1.0f;
    return static_cast<float>(t - a) / static_cast<float>(b - a);
}

std::string TimeUtility::FormatTime(float seconds) {
    const Split split = SplitDuration(seconds);
    std::string text = split.negative ? "-" : "";
    AppendTwoDigits(text, split.hours);
    text += ':';
    AppendTwoDigits(text, split.minutes);
    text += ':';
    AppendTwoDigits(text, split.seconds);
    return text;
}

std::string TimeUtility::FormatTime(int64_t time) { return FormatTime(ToSeconds(time)); }

std::string TimeUtility::FormatTimeWithLetters(float seconds) {
    const Split split = SplitDuration(seconds);
    std::string& builder = engine::Context::Current().Get<TimeUtilityState>().builder;
    builder.clear();
    if (split.negative) builder += '-';
    if (split.hours != 0) {
        AppendTwoDigits(builder, split.hours);
        builder += "h ";
    }
    if (split.minutes != 0) {
        AppendTwoDigits(builder, split.minutes);
        builder += "m ";
    }
    AppendTwoDigits(builder, split.seconds);
    builder += 's';
    return builder;
}

std::string TimeUtility::FormatTimeWithLetters(int64_t time) { return FormatTimeWithLetters(ToSeconds(time)); }

/*
 * Supplies wall-clock time in ticks, from the system or from a fixed value, and converts between
 * ticks and calendar dates. The fixed value lives in the current Context, so each context has its
 * own clock and reading or setting it needs a live one. The date conversions use no such state and
 * work without a context.
 */
#include "engine/Core/Clock.h"

#include <chrono>
#include <cstdio>
#include <ctime>
#include <string>

#include "engine/Core/Context.h"

namespace engine {

namespace {
// An empty value means the system clock is in use.
struct ClockState {
    std::optional<int64_t> fixed;
};
ClockState& State() { return Context::Current().Get<ClockState>(); }

int64_t SystemUtcTicks() {
    using namespace std::chrono;
    // One microsecond is 10 ticks, and the epoch constant moves the origin from 1970 to year 1.
    auto since = duration_cast<microseconds>(system_clock::now().time_since_epoch()).count();
    return Clock::UnixEpochTicks + since * 10;
}

int64_t SystemZoneOffsetTicks() {
    std::time_t now = std::time(nullptr);
    std::tm local{};
    localtime_r(&now, &local);
    // tm_gmtoff is in seconds east of UTC with daylight saving included: one hour ahead is 3600 s,
    // or 36,000,000,000 ticks.
    return static_cast<int64_t>(local.tm_gmtoff) * Clock::TicksPerSecond;
}
}  // namespace

int64_t Clock::UtcNow() {
    const ClockState& state = State();
    return state.fixed ? *state.fixed : SystemUtcTicks();
}

int64_t Clock::LocalNow() {
    const ClockState& state = State();
    // The addition binds tighter than the conditional, so the zone offset applies only to system
    // time and a fixed clock returns its value unshifted.
    return state.fixed ? *state.fixed : SystemUtcTicks() + SystemZoneOffsetTicks();
}

void Clock::SetFixed(int64_t utcTicks) { State().fixed = utcTicks; }

void Clock::Advance(int64_t ticks) {
    ClockState& state = State();
    if (state.fixed) *state.fixed += ticks;
}

void Clock::UseSystemClock() { State().fixed.reset(); }
bool Clock::IsFixed() { return State().fixed.has_value(); }

CivilDate Clock::ToCivilDate(int64_t ticks) {
    using namespace std::chrono;
    // Integer division rounds toward zero, so a negative remainder takes off one more day to round
    // down. One tick before 1970 gives 0 - 1 = -1, which is 1969-12-31.
    const int64_t days = (ticks - UnixEpochTicks) / (TicksPerSecond * 86400) -
                         ((ticks - UnixEpochTicks) % (TicksPerSecond * 86400) < 0 ? 1 : 0);
    year_month_day ymd{sys_days{std::chrono::days{days}}};
    return {static_cast<int>(ymd.year()), static_cast<int>(static_cast<unsigned>(ymd.month())),
            static_cast<int>(static_cast<unsigned>(ymd.day()))};
}

// Does no range checks of its own; the time parts are simply added up, so hour 24 gives the next
// day's midnight. 1970-01-02 at 01:00 is 86400 + 3600 = 90000 seconds after the Unix epoch.
int64_t Clock::FromCivil(CivilDate date, int hour, int minute, int second) {
    using namespace std::chrono;
    year_month_day ymd{year{date.year}, month{static_cast<unsigned>(date.month)},
                       day{static_cast<unsigned>(date.day)}};
    const int64_t days = sys_days{ymd}.time_since_epoch().count();
    const int64_t seconds = days * 86400 + hour * 3600 + minute * 60 + second;
    return UnixEpochTicks + seconds * TicksPerSecond;
}

std::optional<int64_t> Clock::ParseIso8601(std::string_view text) {
    std::string s(text);
    int y = 0, mo = 0, d = 0, h = 0, mi = 0, sec = 0;
    int consumed = 0;
    // Requiring 10 consumed characters enforces the full width: "2026-1-05" yields three numbers
    // but only 9 characters, and is refused.
    if (std::sscanf(s.c_str(), "%4d-%2d-%2d%n", &y, &mo, &d, &consumed) != 3 || consumed != 10) return std::nullopt;
    std::string rest = s.substr(10);
    if (!rest.empty()) {
        int more = 0;
        if (std::sscanf(rest.c_str(), "T%2d:%2d:%2d%n", &h, &mi, &sec, &more) != 3) return std::nullopt;
        rest = rest.substr(static_cast<size_t>(more));
        // Only nothing or a Z may follow the seconds, so fractions and numeric zone offsets are
        // refused. A time without the Z is still read as UTC.
        if (rest != "" && rest != "Z") return std::nullopt;
    }
    if (mo < 1 || mo > 12 || d < 1 || h > 23 || mi > 59 || sec > 59 || y < 1) return std::nullopt;
    using namespace std::chrono;
    year_month_day ymd{year{y}, month{static_cast<unsigned>(mo)}, day{static_cast<unsigned>(d)}};
    // Catches days past the end of their month, such as February 30, with leap years taken into
    // account.
    if (!ymd.ok()) return std::nullopt;
    return FromCivil({y, mo, d}, h, mi, sec);
}

}  // namespace engine
